/*
 * Lists the WAV files of the custom folder in one of two views and lets the user play or delete
 * them. The constructor creates the controls, and OnInitDialog then sets up the columns and does
 * the first fill. Each fill reads the folder again, picks files by whether their title is a
 * clock-voice name, adds them through AppendRow and ends in Filled. Every row carries its file's
 * path as raw bytes, and playing and deleting work from those, never from the text on display. The
 * buttons follow the selection through UpdateButtons, which looks them up by control id.
 */
#include "ui/MaintenanceDlg.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QShortcut>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "core/AppPaths.h"
#include "core/ClockVoiceWords.h"
#include "core/FileNames.h"
#include "core/TextException.h"
#include "core/TimingText.h"
#include "core/UserNotifier.h"
#include "model/RecordCollection.h"
#include "ui/Question.h"
#include "model/Recording.h"
#include "platform/PlaySound.h"
#include "res/Resources.h"
#include "sound/Wave.h"
#include "ui/DialogUnits.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPathRole = Qt::UserRole; // the file's path, byte for byte

// The recordings of a folder ("*.wav", whatever the case of the ending), in
// name order; none when the folder is missing.
std::vector<fs::path> ListRecordings(const std::string& folder)
{
    std::vector<fs::path> files = ListWaveFiles(folder);
    // Names that differ only in case compare as equal, so their order among themselves is not
    // fixed.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return QString::fromStdString(a.filename().string())
                   .compare(QString::fromStdString(b.filename().string()), Qt::CaseInsensitive)
            < 0;
    });
    return files;
}

// The file name without its ".wav".
QString TitleOf(const fs::path& file)
{
    const QString name = QString::fromStdString(file.filename().string());
    // Cuts four characters without looking at them, so it suits only names that end in ".wav" in
    // some case: "Bell.WAV" gives "Bell".
    return name.left(name.size() - 4);
}

// A message finds its recording whatever the case of the file's name, so a
// recording is in use when a message has its title in any case.
bool IsInUse(const CRecordCollection& collection, const QString& title)
{
    for (int i = 0; i < collection.GetCount(); ++i) {
        if (title.compare(QString::fromStdString(collection.GetAt(i)->GetName()), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// "0:04.2": minutes, seconds and tenths; a file that does not read says why
// in its tooltip and shows "?".
QString LengthOf(const fs::path& file, QString& problem)
{
    double seconds = 0;
    std::string error;
    // problem is written only on failure; AppendRow takes an empty one to mean that the file was
    // read.
    if (!MeasureWave(file.string(), seconds, error)) {
        problem = QString::fromStdString(error);
        return QStringLiteral("?");
    }
    // LengthText is given whole tenths: 4.23 seconds become 42.3 and round to 42.
    return QString::fromStdString(LengthText(std::llround(seconds * 10), true));
}

QString SizeOf(const fs::path& file)
{
    std::error_code error;
    // The error_code overload does not throw, so a file that vanishes after the folder was read
    // shows "?" and the fill goes on.
    const auto bytes = fs::file_size(file, error);
    return error ? QStringLiteral("?") : QLocale().formattedDataSize(static_cast<qint64>(bytes), 1,
                                                                      QLocale::DataSizeTraditionalFormat);
}

} // namespace

// The collection is held by reference and has to outlive the dialog. The folder is copied once, so
// a later change of the application's paths does not reach an open dialog.
CMaintenanceDlg::CMaintenanceDlg(QWidget* parent, const CRecordCollection& collection)
    : QDialog(parent)
    , m_collection(collection)
    , m_strCustomFolder(GetAppPaths().customFolder)
{
    setWindowTitle(tr("Recording Maintenance"));
    SetControlId(this, kIdMaintenanceDlg);
    BuildControls();
    OnInitDialog();
}

QWidget* CMaintenanceDlg::GetDlgItem(int id) const
{
    return FindControl(this, id);
}

void CMaintenanceDlg::BuildControls()
{
    m_list = new QTreeWidget(this);
    SetControlId(m_list, kIdMaintenanceList);
    auto* group = new QGroupBox(tr("Recording Type"), this);
    auto* messages = new QRadioButton(tr("Messages"), group);
    SetControlId(messages, kIdMaintenanceMessages);
    auto* customised = new QRadioButton(tr("Customised Times and Numbers"), group);
    SetControlId(customised, kIdMaintenanceCustomised);
    auto* play = new QPushButton(tr("&Play"), this);
    // A push button in a dialog is auto-default: with the focus on it, it would take Enter.
    // Turning that off here and on Delete keeps Enter with Done.
    play->setAutoDefault(false);
    SetControlId(play, kIdPlayRecording);
    auto* remove = new QPushButton(tr("&Delete"), this);
    remove->setAutoDefault(false);
    SetControlId(remove, kIdMaintenanceDelete);
    auto* doneButton = new QPushButton(tr("D&one"), this);
    doneButton->setDefault(true);
    SetControlId(doneButton, kIdDone);

    messages->setToolTip(tr("List the recordings no message uses"));
    customised->setToolTip(tr("List your own recordings of the hour and number words"));
    remove->setToolTip(tr("Delete the selected recordings' files"));
    play->setToolTip(tr("Play the chosen recording"));
    auto* types = new QVBoxLayout(group);
    types->addWidget(messages);
    types->addWidget(customised);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(play);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    buttons->addWidget(doneButton);
    auto* lower = new QHBoxLayout;
    lower->addWidget(group);
    lower->addStretch(1);
    lower->addLayout(buttons);
    // The list takes the room the dialog gains.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(lower);
    QWidget::setTabOrder(m_list, messages);
    QWidget::setTabOrder(messages, customised);
    QWidget::setTabOrder(customised, play);
    QWidget::setTabOrder(play, remove);
    QWidget::setTabOrder(remove, doneButton);

    m_type = new QButtonGroup(this);
    // The button ids are the enum's values, which lets OnInitDialog turn m_nType straight into a
    // button.
    m_type->addButton(messages, kMessages);
    m_type->addButton(customised, kCustomised);
    // clicked comes from the user, not from setChecked, so checking the first button in
    // OnInitDialog does not fill the list a second time.
    connect(messages, &QRadioButton::clicked, this, &CMaintenanceDlg::FillWithUnused);
    connect(customised, &QRadioButton::clicked, this, &CMaintenanceDlg::FillWithCustomised);
    connect(remove, &QPushButton::clicked, this, &CMaintenanceDlg::OnDelete);
    connect(play, &QPushButton::clicked, this, &CMaintenanceDlg::OnPlay);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CMaintenanceDlg::UpdateButtons);
    // Delete in the list does what the button does, question and all.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, m_list);
    // Works only while the list itself has the focus, so the key does nothing from the other
    // controls.
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &CMaintenanceDlg::OnDelete);
    // Done closes with the Rejected result, but that undoes nothing: deleted files are gone by
    // then.
    connect(doneButton, &QPushButton::clicked, this, &QDialog::reject);
}

void CMaintenanceDlg::OnInitDialog()
{
    // Image 0 is icon 130, image 1 icon 133, as in the message list.
    const QList<QIcon> icons = MessageIcons();
    // value gives an empty icon when the index is past the end, where [] would be out of bounds.
    m_imageList = {icons.value(0), icons.value(2)};
    m_list->setIconSize(QSize(16, 16));

    m_list->setColumnCount(4);
    m_list->setHeaderLabels({tr("Name"), tr("Length"), tr("Size"), tr("File")});
    m_list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_list->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_list->header()->setStretchLastSection(true);
    m_list->setColumnWidth(kName, QFontMetrics(m_list->font()).horizontalAdvance(QStringLiteral("A long recording")));
    // A whole path keeps its folder's start and the file's name in sight.
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setMinimumWidth(QFontMetrics(m_list->font()).averageCharWidth() * 70);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);

    // Opens on the unused recordings and moves to the customised ones only when the first list is
    // empty and the second is not. With both empty it stays on Messages.
    m_nType = kMessages;
    FillWithUnused();
    if (m_list->topLevelItemCount() == 0) {
        FillWithCustomised();
        if (m_list->topLevelItemCount() > 0)
            m_nType = kCustomised;
    }
    m_type->button(m_nType)->setChecked(true);
}

// The lengths and sizes take the room they need; a new list has no selection.
void CMaintenanceDlg::Filled()
{
    for (int column : {kLength, kSize})
        m_list->resizeColumnToContents(column);
    // Called directly because a fill need not change the selection: on the first one nothing was
    // selected before either, so no signal would come to disable the buttons.
    UpdateButtons();
}

void CMaintenanceDlg::UpdateButtons()
{
    const int selected = static_cast<int>(m_list->selectedItems().size());
    // The result is used without a null check, so both buttons must have their ids before the
    // first fill; hence BuildControls runs ahead of OnInitDialog.
    GetDlgItem(kIdPlayRecording)->setEnabled(selected == 1);
    GetDlgItem(kIdMaintenanceDelete)->setEnabled(selected >= 1);
}

void CMaintenanceDlg::AppendRow(const QString& name, const fs::path& file)
{
    QString problem;
    const QString path = QString::fromStdString(file.string());
    auto* item = new QTreeWidgetItem({name, LengthOf(file, problem), SizeOf(file), path});
    // Stored as bytes because a file name that is not valid text in the expected encoding would
    // not survive the way to QString and back, and the wrong path would be played or deleted.
    item->setData(kFile, kPathRole, QByteArray::fromStdString(file.string()));
    item->setToolTip(kFile, path);
    if (!problem.isEmpty())
        item->setToolTip(kLength, problem);
    for (int column : {kLength, kSize})
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    item->setIcon(kName, m_imageList.value(1));
    m_list->addTopLevelItem(item);
}

void CMaintenanceDlg::FillWithUnused()
{
    m_list->clear();
    for (const fs::path& file : ListRecordings(m_strCustomFolder)) {
        const QString title = TitleOf(file);
        // Clock-voice recordings are left out even though no message may have their name; they
        // belong to the other list, and showing them here would offer them for deletion as unused.
        if (IsClockVoiceName(title.toStdString()) || IsInUse(m_collection, title))
            continue;
        AppendRow(title, file);
    }
    Filled();
}

void CMaintenanceDlg::FillWithCustomised()
{
    m_list->clear();
    for (const fs::path& file : ListRecordings(m_strCustomFolder)) {
        QString title = TitleOf(file);
        if (!IsClockVoiceName(title.toStdString()))
            continue;
        // Changes only the name on display: "kshour7" is shown as "hour: 7" while the row keeps
        // the real path. OnDelete's question uses this readable form too.
        title.replace(QStringLiteral("kshour"), tr("hour: "), Qt::CaseInsensitive);
        title.replace(QStringLiteral("ksnum"), tr("number: "), Qt::CaseInsensitive);
        AppendRow(title, file);
    }
    Filled();
}

bool CMaintenanceDlg::AskDelete(const QStringList& names)
{
    return AskBeforeProceeding(this, windowTitle(),
                               tr("Delete the recordings %1? Their files are removed for good.")
                                   .arg(names.join(QStringLiteral(", "))),
                               tr("&Delete"), tr("&Keep Them"));
}

// Every selected row, once, when the user says so: its file goes and so does
// the row; a file that cannot be deleted keeps its row.
void CMaintenanceDlg::OnDelete()
{
    QStringList names;
    for (QTreeWidgetItem* item : m_list->selectedItems())
        names << item->text(0);
    // The question comes before any file is touched; refusing it leaves both files and rows as
    // they were.
    if (names.isEmpty() || !AskDelete(names))
        return;
    // Runs from the last row up, because deleting an item moves the later ones down an index. With
    // rows 1 and 3 selected, 3 goes first and row 1 is still row 1.
    for (int row = m_list->topLevelItemCount() - 1; row >= 0; --row) {
        QTreeWidgetItem* item = m_list->topLevelItem(row);
        if (!item->isSelected())
            continue;
        std::error_code error;
        // remove also returns false, without an error, when the file is already gone, so such a
        // row stays until the next fill. Deleting the item takes it out of the tree.
        if (fs::remove(fs::path(item->data(kFile, kPathRole).toByteArray().toStdString()), error))
            delete item;
    }
    UpdateButtons();
}

void CMaintenanceDlg::OnPlay()
{
    const QList<QTreeWidgetItem*> chosen = m_list->selectedItems();
    // Checked again here because this is a public method and can be called without the button,
    // whose enabled state normally ensures a single selection.
    if (chosen.size() != 1)
        return;
    // A CTextException from PlayFile becomes a warning and the dialog stays open; other exceptions
    // pass through.
    try {
        PlayFile(chosen.front()->data(kFile, kPathRole).toByteArray().toStdString());
    } catch (const CTextException& e) {
        ShowMessage(e.what(), NoticeIcon::Warning);
    }
}

void CMaintenanceDlg::PlayFile(const std::string& path)
{
    PlayWaveFile(path);
}
