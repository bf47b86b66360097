/*
 * Shows the imported start list as a table and turns it into a proposed schedule and spoken
 * call-ups. The collection holds only the file's name; the entries live in m_stored, which
 * LoadStored reads from the data folder at the start and again after an import or a removal, and
 * the places and the table are rebuilt from there. The pronunciations go their own way: the text
 * box is the working copy, parsed into m_pronunciations on saving and before a call-up is spoken.
 * Replacing or removing a list and setting the schedule ask first.
 */
#include "app/StartListDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <filesystem>

#include "core/AppPaths.h"
#include "core/UserNotifier.h"
#include "engine/TempWavFile.h"
#include "model/CallUpRecording.h"
#include "model/RecordCollection.h"
#include "platform/PlaySound.h"
#include "speech/CallUpSpeech.h"
#include "speech/SpeakText.h"
#include "speech/SpeechVoices.h"
#include "startlist/StartListReader.h"

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

std::string ClockText(const CHighTime& time) { return time.Format("%H:%M:%S"); }

std::string IntervalText(const CHighTimeSpan& span)
{
    // The value counts 10,000,000 to the second, so 900,000,000 is 90 seconds and gives "1:30".
    // Minutes are not carried into hours (one hour reads "60:00"), and a part of a second is
    // dropped.
    const int64_t seconds = span.GetValue() / 10'000'000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

std::string PronunciationsPath() { return GetAppPaths().dataFolder + "/" + kPronunciationsFileName; }

} // namespace

// Makes and connects the widgets first and loads the data last, because LoadStored writes to the
// labels, buttons, place box and table made here.
CStartListDialog::CStartListDialog(CRecordCollection& collection, ScheduleSetter setSchedule, QWidget* parent)
    : QDialog(parent), m_collection(collection), m_setSchedule(std::move(setSchedule))
{
    setWindowTitle(tr("Start list"));
    setObjectName("startListDialog");
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* import = new QPushButton(tr("&Import..."), this);
    import->setObjectName("import");
    m_remove = new QPushButton(tr("&Remove"), this);
    m_remove->setObjectName("remove");
    m_place = new QComboBox(this);
    m_place->setObjectName("place");
    top->addWidget(import);
    top->addWidget(m_remove);
    top->addStretch();
    top->addWidget(new QLabel(tr("Start place:"), this));
    top->addWidget(m_place);
    layout->addLayout(top);

    m_source = new QLabel(this);
    m_source->setObjectName("source");
    m_source->setWordWrap(true);
    layout->addWidget(m_source);

    m_entries = new QTreeWidget(this);
    m_entries->setObjectName("entries");
    m_entries->setRootIsDecorated(false);
    m_entries->setHeaderLabels({tr("Start"), tr("Bib"), tr("Name"), tr("Class"), tr("Club"), tr("Start place")});
    layout->addWidget(m_entries, 1);

    auto* actions = new QHBoxLayout;
    m_hear = new QPushButton(tr("&Hear call-up"), this);
    m_hear->setObjectName("hear");
    m_schedule = new QPushButton(tr("Set &schedule from list..."), this);
    m_schedule->setObjectName("schedule");
    actions->addWidget(m_hear);
    actions->addWidget(m_schedule);
    actions->addStretch();
    layout->addLayout(actions);

    layout->addWidget(new QLabel(tr("Pronunciations (one \"written<Tab>spoken\" per line):"), this));
    m_spoken = new QPlainTextEdit(this);
    m_spoken->setObjectName("pronunciations");
    // Tab must type a tab character here, since it is what separates the written from the spoken
    // form.
    m_spoken->setTabChangesFocus(false);
    layout->addWidget(m_spoken);
    auto* savePronunciations = new QPushButton(tr("Save &pronunciations"), this);
    savePronunciations->setObjectName("savePronunciations");
    layout->addWidget(savePronunciations, 0, Qt::AlignLeft);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(import, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("Import start list"), QString(),
                                                          tr("Start lists (*.xml *.csv *.txt);;All files (*)"));
        // Cancelling the file dialog gives an empty path.
        if (!path.isEmpty())
            ImportFile(path, CStartListOptions{});
    });
    connect(m_remove, &QPushButton::clicked, this, &CStartListDialog::RemoveList);
    connect(m_place, &QComboBox::currentIndexChanged, this, &CStartListDialog::FillEntries);
    connect(m_hear, &QPushButton::clicked, this, &CStartListDialog::HearCallUp);
    connect(m_schedule, &QPushButton::clicked, this, &CStartListDialog::OfferSchedule);
    connect(savePronunciations, &QPushButton::clicked, this, &CStartListDialog::SavePronunciations);

    // A failed load is not reported; the box shows whatever list m_pronunciations holds after the
    // attempt.
    std::string ignored;
    m_pronunciations.Load(PronunciationsPath(), ignored);
    m_spoken->setPlainText(Text(m_pronunciations.Text()));
    LoadStored();
    resize(760, 560);
}

// No is the default button, so pressing Enter alone agrees to nothing.
bool CStartListDialog::Ask(const QString& question)
{
    return QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

// Brings m_stored and the whole view in line with the file the collection names. Called after each
// change of that name or file, so that the table never shows entries of an earlier list.
void CStartListDialog::LoadStored()
{
    // Emptied first, so that with no file named the count is 0 and the table ends up empty.
    m_stored = CStoredStartList{};
    const std::string name = m_collection.GetStartListFile();
    std::string error;
    if (!name.empty() && !LoadStartList(StartListPath(GetAppPaths().dataFolder, name), m_stored, error))
        ShowMessage(error, NoticeIcon::Warning);
    const size_t count = m_stored.list.Entries().size();
    m_source->setText(name.empty() ? tr("No start list has been imported.")
                                   : tr("Entries: %1. Read from %2").arg(count).arg(Text(m_stored.source)));
    // Remove depends on the name, not on the entries: a list that is named but could not be read
    // can still be removed.
    m_remove->setEnabled(!name.empty());
    m_schedule->setEnabled(count > 0);
    m_hear->setEnabled(count > 0);
    FillPlaces();
}

void CStartListDialog::FillPlaces()
{
    // Clearing and refilling the box changes its current index, which would run FillEntries on a
    // half-filled box. The signals are held back and FillEntries is called once at the end, with
    // "All start places" selected.
    const QSignalBlocker block(m_place);
    m_place->clear();
    m_place->addItem(tr("All start places"), QString());
    for (const std::string& place : m_stored.list.Places())
        m_place->addItem(Text(place), Text(place));
    FillEntries();
}

void CStartListDialog::FillEntries()
{
    // The item data, not the shown text, is the filter: it is empty for "All start places",
    // whatever the translation says.
    const std::string place = m_place->currentData().toString().toStdString();
    m_entries->clear();
    for (const CStartEntry& e : m_stored.list.Entries()) {
        if (!place.empty() && e.place != place)
            continue;
        auto* item = new QTreeWidgetItem(m_entries, {Text(e.timed ? FormatStartTime(e.start) : ""), Text(e.bib),
                                                     Text(e.Name()), Text(e.className), Text(e.club), Text(e.place)});
        // Keeps the entry's index in the full list, because with a place chosen the row number
        // differs: if only entries 4 and 7 match, rows 0 and 1 carry 4 and 7. HearCallUp finds the
        // entry by it, which holds as long as the table is rebuilt whenever m_stored changes.
        item->setData(0, Qt::UserRole, static_cast<qulonglong>(&e - m_stored.list.Entries().data()));
    }
    m_entries->header()->resizeSections(QHeaderView::ResizeToContents);
}

bool CStartListDialog::ImportFile(const QString& path, const CStartListOptions& options)
{
    if (!m_collection.GetStartListFile().empty() &&
        !Ask(tr("Replace the start list (entries: %1) with the one in %2?")
                 .arg(m_stored.list.Entries().size())
                 .arg(path)))
        return false;
    // The new list is read into a local object, so a file that cannot be read or saved leaves
    // m_stored and the view as they were.
    CStoredStartList stored;
    stored.options = options;
    // Made absolute, so the source shown later does not depend on the folder the program was
    // started in.
    stored.source = std::filesystem::absolute(path.toStdString()).string();
    CStartListRead read = ReadStartListFile(stored.source, options);
    if (!read.ok) {
        ShowMessage(read.error + " The start list was not changed.", NoticeIcon::Warning);
        return false;
    }
    stored.list = std::move(read.list);
    // A list already named keeps its file name and is overwritten; only a first import takes the
    // default name.
    const std::string name = m_collection.GetStartListFile().empty() ? kStartListFileName : m_collection.GetStartListFile();
    std::string error;
    if (!SaveStartList(StartListPath(GetAppPaths().dataFolder, name), stored, error)) {
        ShowMessage(error, NoticeIcon::Error, "Error");
        return false;
    }
    // Set only after the file is written, so a failed save does not make the collection name a new
    // file.
    m_collection.SetStartListFile(name);
    for (const std::string& note : read.notes)
        ShowMessage(note, NoticeIcon::Information);
    // Reads the list back from the data folder, so the window shows what was stored rather than
    // what was imported.
    LoadStored();
    return true;
}

void CStartListDialog::RemoveList()
{
    const std::string name = m_collection.GetStartListFile();
    if (name.empty() || !Ask(tr("Remove the start list? Call-ups will have nobody to call.")))
        return;
    // The collection lets go of the name first. A file that cannot be deleted is then merely left
    // over, and its error is ignored.
    m_collection.SetStartListFile("");
    std::error_code ec;
    std::filesystem::remove(StartListPath(GetAppPaths().dataFolder, name), ec);
    LoadStored();
}

void CStartListDialog::OfferSchedule()
{
    const CListSchedule suggested = SuggestSchedule(m_stored.list);
    if (!suggested.found)
        return;
    // Stays empty when the starts are unevenly spaced. That picks the question below and also
    // tells the setter to leave the interval field alone.
    const std::string interval = suggested.evenInterval ? IntervalText(suggested.interval) : "";
    const QString question =
        interval.empty()
            ? tr("Set the first start to %1 and the last start to %2? The starts of the list are not evenly "
                 "spaced, so the interval stays as it is.")
                  .arg(Text(ClockText(suggested.first)), Text(ClockText(suggested.last)))
            : tr("Set the first start to %1, the last start to %2 and the interval to %3?")
                  .arg(Text(ClockText(suggested.first)), Text(ClockText(suggested.last)), Text(interval));
    if (Ask(question))
        m_setSchedule(ClockText(suggested.first), ClockText(suggested.last), interval);
}

// Parses the box into m_pronunciations and writes that to the file. If saving fails, the typed
// text stays in the box, though m_pronunciations already holds the new list.
void CStartListDialog::SavePronunciations()
{
    std::string problems;
    m_pronunciations.Parse(m_spoken->toPlainText().toStdString(), problems);
    std::string error;
    if (!m_pronunciations.Save(PronunciationsPath(), error)) {
        ShowMessage(error, NoticeIcon::Error, "Error");
        return;
    }
    if (!problems.empty())
        ShowMessage(problems, NoticeIcon::Warning);
    // Shows the list as it was parsed, which may differ from what was typed.
    m_spoken->setPlainText(Text(m_pronunciations.Text()));
}

void CStartListDialog::HearCallUp()
{
    // With no row selected, as after the table was refilled, the first row shown is used; an empty
    // table plays nothing.
    const QTreeWidgetItem* item = m_entries->currentItem() ? m_entries->currentItem() : m_entries->topLevelItem(0);
    if (!item)
        return;
    const CStartEntry& entry = m_stored.list.Entries().at(item->data(0, Qt::UserRole).toULongLong());
    // The first call-up message's words, else the English default.
    std::string templateText, language, voiceName;
    for (CRecording* record : m_collection.GetRecordsByName()) {
        if (const auto* callUp = dynamic_cast<const CCallUpRecording*>(record)) {
            templateText = callUp->GetTemplate(), language = callUp->GetLanguage(), voiceName = callUp->GetVoice();
            break;
        }
    }
    // Takes the box's present text, so a pronunciation can be heard before it is saved. Problems
    // in it are not shown here, only on saving.
    std::string problems;
    m_pronunciations.Parse(m_spoken->toPlainText().toStdString(), problems);
    const std::string text = CallUpTextFor(templateText, language, entry, m_pronunciations);
    CSpeechVoice voice;
    std::string error;
    // The folder is declared before the file, so the file object is destroyed first.
    CTempSoundFolder folder;
    CTempWavFile file(folder);
    // Speaking is tried only when a voice was found, so the error shown belongs to the step that
    // failed.
    if (!ChooseSpeechVoice(language, voiceName, voice, error) || !SpeakTextToFile(text, voice, file.GetPath(), error)) {
        ShowMessage(error, NoticeIcon::Warning);
        return;
    }
    // Set before playing, so the spoken words can be read even when playback fails.
    m_hear->setToolTip(Text(text));
    try {
        PlayWaveFile(file.GetPath());
    } catch (const std::exception& e) {
        ShowMessage(e.what(), NoticeIcon::Warning);
    }
}
