/*
 * Runs the main window, where the fields, the m_values copy of them and the record collection are
 * kept in step. ReadWindow copies the fields to m_values and checks them as asked, WriteWindow
 * goes the other way, and LoadFromCollection and StoreSchedule link m_values with the collection.
 * Edits of the schedule also go straight to the collection and start a short timer, so that a
 * burst of typing ends in one save. UpdateControls derives which controls are enabled from the
 * current state, and m_bWriting keeps the edit handlers quiet while the program itself fills the
 * fields.
 */
#include "app/KestruneDlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "app/AboutBox.h"
#include "app/HelpWindow.h"
#include "app/StartListDialog.h"
#include "app/Translations.h"
#include "core/ScheduleText.h"
#include "core/UserNotifier.h"
#include "model/RecordCollection.h"
#include "res/Resources.h"
#include "ui/ComboBoxText.h"
#include "ui/DialogUnits.h"
#include "ui/DynamicLED.h"
#include "ui/ListCtrlEx.h"
#include "ui/ProgressWnd.h"
#include "ui/ScreenFit.h"
#include "ui/SpeechChoiceBoxes.h"

namespace {

std::string TextOf(const QLineEdit* edit) { return edit->text().toStdString(); }

// Text already as long as the width, or longer, comes back unchanged: 5 padded with zeros to two
// places gives 05, and 179 stays 179.
std::string PadLeft(std::string text, size_t width, char fill)
{
    if (text.size() < width)
        text.insert(0, width - text.size(), fill);
    return text;
}

// The words a field error starts with: the field as the window labels it.
QString FieldName(int id)
{
    switch (id) {
    case kIdStartHour:
        return CKestruneDlg::tr("From, hour");
    case kIdStartMinute:
        return CKestruneDlg::tr("From, minutes");
    case kIdStopHour:
        return CKestruneDlg::tr("To, hour");
    case kIdStopMinute:
        return CKestruneDlg::tr("To, minutes");
    case kIdIntervalMinutes:
        return CKestruneDlg::tr("Every, minutes");
    case kIdIntervalSeconds:
        return CKestruneDlg::tr("Every, seconds");
    case kIdOffsetMinutes:
        return CKestruneDlg::tr("Offset, minutes");
    case kIdOffsetSeconds:
        return CKestruneDlg::tr("Offset, seconds");
    case kIdOffsetTenths:
        return CKestruneDlg::tr("Offset, tenths");
    case kIdNextStartMinutes:
        return CKestruneDlg::tr("Next start +, minutes");
    case kIdOutputFile:
        return CKestruneDlg::tr("Output File");
    default:
        return {};
    }
}

// "To, minutes: please enter an integer between 0 and 59."
std::string NamingTheField(const QWidget* field, const std::string& problem)
{
    // A control without a name in FieldName keeps the bare problem text, and an empty problem
    // stays empty, so neither can produce a message with a stray colon.
    const QString name = FieldName(GetControlId(field));
    if (name.isEmpty() || problem.empty())
        return problem;
    QString text = QString::fromStdString(problem);
    // Only this English opening is lowered to follow the colon; a sentence that starts otherwise,
    // such as a translated one, keeps its capital.
    if (text.startsWith(QStringLiteral("Please ")))
        text[0] = text[0].toLower();
    return (name + QStringLiteral(": ") + text).toStdString();
}

// An empty field is refused as a wrong one is, never read as 0.
std::optional<std::string> CheckFilledField(const std::string& text, int low, int high)
{
    // The text counts as empty when it holds nothing but spaces. A letter is then checked in its
    // place, which is sure to fail, so the user reads the same sentence as for any other text that
    // is no number.
    if (text.find_first_not_of(' ') == std::string::npos)
        return CheckIntegerField("x", low, high);
    return CheckIntegerField(text, low, high);
}

void FailOn(QWidget* field)
{
    // The focus shows which field is meant, and the selection lets the next keystroke replace the
    // refused value.
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

} // namespace

CKestruneDlg::CKestruneDlg(CRecordCollection& collection, QWidget* parent)
    : QDialog(parent)
    , m_collection(collection)
{
    setWindowTitle(tr("Kestrune"));
    SetControlId(this, kIdMainWindow);
    setSizeGripEnabled(false); // the status bar has its own
    m_menu = new QMenuBar(this);
    m_client = new QWidget(this);
    m_statusBar = new QStatusBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menu);
    layout->addWidget(m_client, 1);
    layout->addWidget(m_statusBar);

    m_saveTimer = new QTimer(this);
    // Each start of a running timer begins the wait again, so the save comes 400 ms after the last
    // edit and not once for every keystroke.
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(400);
    connect(m_saveTimer, &QTimer::timeout, this, &CKestruneDlg::SaveChanges);
    // The order matters. The controls and commands must exist before they are connected,
    // OnInitDialog then fills them, and the placement comes last because its fallback size
    // measures the list columns that OnInitDialog inserts.
    BuildControls();
    BuildMenu();
    ConnectControls();
    ConnectCommands();
    OnInitDialog();
    RestoreSoundDevice();
    RestorePlacement();
}

CKestruneDlg::~CKestruneDlg() = default;

void CKestruneDlg::BuildMenu()
{
    struct Item {
        int command; // 0: a separator
        const char* text;
        const char* prompt;
    };
    // The titles arrive as marked literals and are translated here, when the menu is built. Each
    // action is named after its command number, and GetCommand finds it by that name.
    auto addMenuNamed = [this](const char* name, const char* title, std::initializer_list<Item> items) {
        QMenu* menu = m_menu->addMenu(tr(title));
        menu->setObjectName(QString::fromUtf8(name));
        for (const Item& item : items) {
            if (!item.command) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(tr(item.text));
            action->setObjectName(QString::number(item.command));
            action->setProperty("commandId", item.command);
            action->setStatusTip(tr(item.prompt));
        }
    };
    addMenuNamed("fileMenu", QT_TR_NOOP("&File"), {{ID_FILE_CREATE, QT_TR_NOOP("&Create"), QT_TR_NOOP("Create the recording")},
                      {ID_FILE_PLAYONTIME, QT_TR_NOOP("Play on &time..."), QT_TR_NOOP("Play the output in step with the clock")},
                      {0, nullptr, nullptr},
                      {ID_FILE_EXPORT, QT_TR_NOOP("&Export..."), QT_TR_NOOP("Export files for current recording to a folder")},
                      {ID_FILE_IMPORT, QT_TR_NOOP("&Import..."), QT_TR_NOOP("Import data from a folder containing a Kestrune configuration")},
                      {0, nullptr, nullptr},
                      {ID_FILE_DISPLAY, QT_TR_NOOP("Start clock &display..."), QT_TR_NOOP("Show the start clock on other screens")},
                      {ID_FILE_SOUNDDEVICE, QT_TR_NOOP("Sound de&vice..."), QT_TR_NOOP("Choose the ALSA device that records and plays on time")},
                      {ID_FILE_STARTLIST, QT_TR_NOOP("Start &list..."), QT_TR_NOOP("Import the start list and hear its call-ups")},
                      {ID_FILE_DELAY, QT_TR_NOOP("Dela&y every start..."), QT_TR_NOOP("Move every start and the start list later or earlier")},
                      {0, nullptr, nullptr},
                      {ID_FILE_EXIT, QT_TR_NOOP("E&xit"), QT_TR_NOOP("Leave the program")}});
    addMenuNamed("messageMenu", QT_TR_NOOP("&Message"), {{ID_MESSAGE_MAINTENANCE, QT_TR_NOOP("&Maintenance..."), QT_TR_NOOP("Remove unused messages")},
                         {ID_MESSAGE_RECORDCLOCK, QT_TR_NOOP("&Record Clock..."), QT_TR_NOOP("Re-record clock voice messages")},
                         {0, nullptr, nullptr},
                         {ID_MESSAGE_UNDOVOLUME, QT_TR_NOOP("&Undo Amplify or Dampen"), QT_TR_NOOP("Put the recording back as it was before the last Amplify or Dampen")}});
    GetCommand(ID_MESSAGE_UNDOVOLUME)->setShortcut(QKeySequence::Undo);
    // A new window has no amplified or dampened recording to put back.
    GetCommand(ID_MESSAGE_UNDOVOLUME)->setEnabled(false);
    addMenuNamed("helpMenu", QT_TR_NOOP("&Help"), {{ID_HELP_HELP, QT_TR_NOOP("&Help"), ""}, {0, nullptr, nullptr}, {ID_HELP_ABOUT, QT_TR_NOOP("&About"), QT_TR_NOOP("About Kestrune")}});

    connect(GetCommand(ID_FILE_EXIT), &QAction::triggered, this, &CKestruneDlg::OnExit);
    connect(GetCommand(ID_FILE_DISPLAY), &QAction::triggered, this, &CKestruneDlg::OnStartClockDisplay);
    connect(GetCommand(ID_FILE_SOUNDDEVICE), &QAction::triggered, this, &CKestruneDlg::OnSoundDevice);
    connect(GetCommand(ID_FILE_DELAY), &QAction::triggered, this, &CKestruneDlg::OnDelayEveryStart);
    connect(GetCommand(ID_FILE_STARTLIST), &QAction::triggered, this, [this] {
        // A schedule the list suggests goes into the fields, as if typed.
        auto setSchedule = [this](const std::string& first, const std::string& last, const std::string& interval) {
            // The texts are split at the colon: 09:30 gives 09 to the hour field and 30 to the
            // minute field.
            auto part = [](const std::string& text, int index) { return QString::fromStdString(GetField(text, index, ':', "")); };
            // m_bWriting is not set here, so each setText runs the same edit handlers as typing
            // does, and the collection and the save timer follow by themselves.
            m_startHour->setText(part(first, 0));
            m_startMinute->setText(part(first, 1));
            m_stopHour->setText(part(last, 0));
            m_stopMinute->setText(part(last, 1));
            // A list that suggests no interval leaves the one in the fields as it is.
            if (!interval.empty()) {
                m_freqMinutes->setText(part(interval, 0));
                m_freqSeconds->setText(part(interval, 1));
            }
        };
        CStartListDialog dialog(m_collection, setSchedule, this);
        dialog.exec();
    });
    connect(GetCommand(ID_HELP_HELP), &QAction::triggered, this, &CKestruneDlg::ShowHelpContents);
    connect(GetCommand(ID_HELP_ABOUT), &QAction::triggered, this, [this] {
        CAboutBox about(this);
        about.exec();
    });
    // F1 (without Shift) anywhere in the window opens topic 10.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { ShowHelpTopic(10); });

    QMenu* help = m_menu->findChild<QMenu*>(QStringLiteral("helpMenu"));
    QMenu* language = new QMenu(tr("&Language"), help);
    language->setObjectName(QStringLiteral("languageMenu"));
    help->insertMenu(GetCommand(ID_HELP_ABOUT), language);
    FillLanguageMenu(language, this);
}

void CKestruneDlg::ConnectControls()
{
    // The editable combo box takes its keys in an inner line edit, so the filter goes on that one
    // and not on the box.
    for (QLineEdit* field : {m_startHour, m_startMinute, m_stopHour, m_stopMinute, m_freqMinutes, m_freqSeconds,
                             m_outputFile, m_offsetMinutes, m_offsetSeconds, m_offsetTenths, m_nextStartMinutes,
                             m_beforeTime, m_callUpTemplate, m_recordingName->lineEdit()})
        field->installEventFilter(this);
    // Delete in the list does what the Delete button does, question and all.
    auto* remove = new QShortcut(QKeySequence::Delete, m_list);
    // The shortcut works only while the list itself has the focus; in a text field Delete must go
    // on removing characters.
    remove->setContext(Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] {
        // A shortcut does not look at the button it stands for, so the button's state is tested
        // here. It is off without a selection and in Update mode.
        if (GetDlgItem(kIdDelete)->isEnabled())
            OnDelete();
    });
    // While WriteWindow fills the fields some are new and some old, so the controls wait until it
    // is done. LoadFromCollection makes the missed update itself at its end.
    auto update = [this] {
        if (!m_bWriting)
            UpdateControls();
    };
    connect(m_contentGroup, &QButtonGroup::idClicked, this, update);
    connect(m_timingGroup, &QButtonGroup::idClicked, this, update);
    connect(m_afterChoice, &QComboBox::currentIndexChanged, this, update);
    connect(m_recordingName, &QComboBox::currentIndexChanged, this, update);
    connect(m_recordingName, &QComboBox::editTextChanged, this, update);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, update);
    connect(m_list, &QTreeWidget::itemClicked, this, update);
    connect(m_outputFile, &QLineEdit::textChanged, this, [this, update](const QString& text) {
        // The value is stored even while WriteWindow runs; only the update of the controls is held
        // back then.
        m_values.outputFile = text.toStdString();
        update();
    });
    for (QLineEdit* field : {m_startHour, m_startMinute, m_stopHour, m_stopMinute, m_outputFile})
        connect(field, &QLineEdit::textChanged, this, &CKestruneDlg::OnScheduleFieldEdited);
    for (QLineEdit* field : {m_nextStartMinutes, m_offsetMinutes, m_offsetSeconds, m_offsetTenths})
        connect(field, &QLineEdit::textChanged, this, &CKestruneDlg::UpdateSpokenTimeHint);
    connect(m_messageChoice, &QComboBox::currentIndexChanged, this, &CKestruneDlg::UpdateSpokenTimeHint);
    connect(m_callUpLanguage, &QComboBox::currentIndexChanged, this, &CKestruneDlg::OnCallUpLanguageChanged);
    connect(m_startFinish, &QComboBox::currentIndexChanged, this, &CKestruneDlg::UpdateSpokenTimeHint);
    // The field is passed along with its upper limit, so that a message names the one being typed
    // in. The limits match those in CheckSchedule: 179 minutes and 59 seconds.
    connect(m_freqMinutes, &QLineEdit::textChanged, this, [this] { OnScheduleIntervalEdited(m_freqMinutes, 179); });
    connect(m_freqSeconds, &QLineEdit::textChanged, this, [this] { OnScheduleIntervalEdited(m_freqSeconds, 59); });
}

void CKestruneDlg::OnInitDialog()
{
    setWindowIcon(ProgramIcon());
    m_bRecording = false;

    m_list->SetImageList(MessageIcons(), QSize(16, 16));
    // The column widths are measured from sample texts in the list's own font, so they suit other
    // font sizes and, where the sample is translated, other languages.
    const QFontMetrics metrics(m_list->font());
    auto width = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    m_list->InsertColumn(0, tr("Name"), Qt::AlignLeft, width(QStringLiteral("Really Long Name")) + 40);
    m_list->InsertColumn(1, tr("Max Duration"), Qt::AlignRight, width(tr("Max Duration")) + 16);
    m_list->InsertColumn(2, tr("Timing"), Qt::AlignHCenter, width(QStringLiteral("A long message about Timing")));
    m_list->InsertColumn(3, tr("Sounds"), Qt::AlignLeft, width(tr("Finishing %1").arg(QStringLiteral("00:00.0")) + tr(", %1").arg(tr("says the start's time"))));
    m_list->header()->setStretchLastSection(true);
    m_led->SetOnOffColors(QColor(255, 0, 0), QColor(100, 40, 40));
    m_led->SetBlink(0);
    m_led->SwitchOn(false);
    m_led->setFixedSize(12, 12);
    // The editor starts on the interval's first moment: an empty field is
    // refused, never read as 0.
    m_offsetMinutes->setText(QStringLiteral("00"));
    m_offsetSeconds->setText(QStringLiteral("00"));
    m_offsetTenths->setText(QStringLiteral("0"));
    m_beforeTime->setText(QString::fromStdString(m_values.beforeTime));
    FillSpeechLanguages(m_callUpLanguage, LanguageBox::Narrow);
    OnCallUpLanguageChanged();
    // Comes last, because it reads the whole window first and fills the list, which needs its
    // columns.
    LoadFromCollection();
}

QWidget* CKestruneDlg::GetDlgItem(int id) const
{
    return FindControl(m_client, id);
}

QAction* CKestruneDlg::GetCommand(int command) const
{
    return m_menu->findChild<QAction*>(QString::number(command));
}

bool CKestruneDlg::ReadWindow(unsigned checks)
{
    // The copying is done in full before any check, so m_values matches the window even when false
    // is returned. EndWindow relies on this: it reads with no checks and stores what is there.
    m_values.message = GetText(m_messageChoice);
    m_values.afterMessage = GetText(m_afterChoice);
    m_values.intervalMinutes = TextOf(m_freqMinutes);
    m_values.recordingName = GetText(m_recordingName);
    m_values.stopHour = TextOf(m_stopHour);
    m_values.stopMinute = TextOf(m_stopMinute);
    m_values.startHour = TextOf(m_startHour);
    m_values.startMinute = TextOf(m_startMinute);
    // The ids are those WriteWindow tests: content 0 is a recorded message, 1 the next start and 2
    // a call-up; timing 0 is an offset, 1 after another message and 2 before each start.
    m_values.content = m_contentGroup->checkedId();
    m_values.timing = m_timingGroup->checkedId();
    m_values.outputFile = TextOf(m_outputFile);
    m_values.offsetMinutes = TextOf(m_offsetMinutes);
    m_values.offsetSeconds = TextOf(m_offsetSeconds);
    m_values.offsetTenths = TextOf(m_offsetTenths);
    m_values.nextStartMinutes = TextOf(m_nextStartMinutes);
    m_values.intervalSeconds = TextOf(m_freqSeconds);
    m_values.beforeTime = TextOf(m_beforeTime);
    m_values.callUpTemplate = TextOf(m_callUpTemplate);
    m_values.callUpLanguage = ChosenLanguageCode(m_callUpLanguage);
    // The language's usual voice is saved as none, as the command line does
    // without --voice.
    m_values.callUpVoice = m_callUpVoice->currentIndex() > 0 ? m_callUpVoice->currentText().toStdString() : "";

    // The message editor and the schedule are checked by separate calls: with this flag set the
    // schedule is not looked at.
    if (checks & kReadMessageEditor)
        return CheckMessageEditor();
    return CheckSchedule(checks);
}

bool CKestruneDlg::CheckRange(QLineEdit* field, const std::string& text, int low, int high)
{
    // An empty result means the value is good. Otherwise the user gets one message and lands in
    // the field, and the caller only has to pass the false on.
    const std::optional<std::string> problem = CheckFilledField(text, low, high);
    if (!problem)
        return true;
    ShowMessage(NamingTheField(field, *problem), NoticeIcon::Information);
    FailOn(field);
    return false;
}

bool CKestruneDlg::CheckMessageEditor()
{
    // An After message has no offset: its fields are off and not read.
    if (m_values.timing == 0 && (!CheckRange(m_offsetMinutes, m_values.offsetMinutes, 0, 59) ||
                                 !CheckRange(m_offsetSeconds, m_values.offsetSeconds, 0, 59) ||
                                 !CheckRange(m_offsetTenths, m_values.offsetTenths, 0, 9)))
        return false;
    // The spoken minutes count only for a next-start message; for the other kinds the field is
    // off, and a value left in it must not block Add.
    if (m_values.content == 1 &&
        !CheckRange(m_nextStartMinutes, m_values.nextStartMinutes, 0, kLastSpokenMinute))
        return false;
    // Padded with a space and not a zero, so 5 becomes a space and 5 and texts of one and two
    // digits have the same width.
    m_values.offsetMinutes = PadLeft(m_values.offsetMinutes, 2, ' ');
    m_values.offsetSeconds = PadLeft(m_values.offsetSeconds, 2, ' ');
    if (m_values.content == 0 && m_values.message.empty()) {
        ShowMessage(tr("A message must be selected").toStdString(), NoticeIcon::Information);
        FailOn(m_messageChoice);
        return false;
    }
    return true;
}

bool CKestruneDlg::CheckSchedule(unsigned checks)
{
    // The member and the free function share a name: this one reads the fields and talks to the
    // user, and the one called with :: below judges the texts and fills m_request.
    const CScheduleFields fields{m_values.startHour,       m_values.startMinute,     m_values.stopHour,
                                 m_values.stopMinute,      m_values.intervalMinutes, m_values.intervalSeconds,
                                 m_values.outputFile};
    if (checks & kReadScheduleRanges) {
        // The table follows the order of the schedule's times and then the interval. The loop
        // stops at the first bad field, so the user sees one message at a time.
        const std::pair<QLineEdit*, int> ranges[] = {{m_startHour, 23},   {m_startMinute, 59},
                                                     {m_stopHour, 23},    {m_stopMinute, 59},
                                                     {m_freqMinutes, 179}, {m_freqSeconds, 59}};
        for (const auto& [field, high] : ranges)
            if (!CheckRange(field, TextOf(field), 0, high))
                return false;
    }
    // The mask passes on only the bits of kCheckAll, so flags meant for this window alone do not
    // reach the shared check.
    if (const auto problem = ::CheckSchedule(fields, checks & kCheckAll, m_request)) {
        QLineEdit* field = FieldOf(problem->field);
        // A problem with the output gets the field's name in front; the other messages are shown
        // as they come.
        ShowMessage(problem->field == ScheduleField::Output ? NamingTheField(field, problem->message) : problem->message,
                    NoticeIcon::Information);
        FailOn(field);
        return false;
    }
    // Resolved only after the checks have passed, so a refused schedule does not get here.
    m_request.output = ResolveOutputPath(m_request.output);
    // Only an interval that went through the range check is put in its stored form: 2 minutes and
    // 5 seconds become 2:05.
    if (checks & kReadScheduleRanges) {
        m_values.intervalMinutes = PadLeft(m_values.intervalMinutes, 1, '0');
        m_values.intervalSeconds = PadLeft(m_values.intervalSeconds, 2, '0');
        m_collection.SetFrequency(m_values.intervalMinutes + ":" + m_values.intervalSeconds);
    }
    return true;
}

QLineEdit* CKestruneDlg::FieldOf(ScheduleField field) const
{
    // There is no default case, so a compiler can warn when a new field is added. The output field
    // leaves the switch and is also the answer for a value outside the list.
    switch (field) {
    case ScheduleField::StartHour:
        return m_startHour;
    case ScheduleField::StartMinute:
        return m_startMinute;
    case ScheduleField::StopHour:
        return m_stopHour;
    case ScheduleField::StopMinute:
        return m_stopMinute;
    case ScheduleField::IntervalMinutes:
        return m_freqMinutes;
    case ScheduleField::IntervalSeconds:
        return m_freqSeconds;
    case ScheduleField::Output:
        break;
    }
    return m_outputFile;
}

void CKestruneDlg::WriteWindow()
{
    // The old value is put back at the end, so a call made while a fill is already under way does
    // not lift the guard too early. Without the guard, setting the stop hour would send the new
    // hour with the old minutes to the collection and start a save.
    const bool writing = m_bWriting;
    m_bWriting = true;
    auto set = [](QLineEdit* edit, const std::string& text) { edit->setText(QString::fromStdString(text)); };
    SelectString(m_messageChoice, m_values.message);
    SelectString(m_afterChoice, m_values.afterMessage);
    set(m_freqMinutes, m_values.intervalMinutes);
    SelectString(m_recordingName, m_values.recordingName);
    set(m_stopHour, m_values.stopHour);
    set(m_stopMinute, m_values.stopMinute);
    set(m_startHour, m_values.startHour);
    set(m_startMinute, m_values.startMinute);
    // Checking a button in code does not send idClicked, which comes from the user's clicks only,
    // so the button groups do not call UpdateControls here.
    m_contentMessage->setChecked(m_values.content == 0);
    m_contentNextStart->setChecked(m_values.content == 1);
    m_contentCallUp->setChecked(m_values.content == 2);
    m_timingOffset->setChecked(m_values.timing == 0);
    m_timingAfter->setChecked(m_values.timing == 1);
    m_timingBefore->setChecked(m_values.timing == 2);
    set(m_outputFile, m_values.outputFile);
    set(m_offsetMinutes, m_values.offsetMinutes);
    set(m_offsetSeconds, m_values.offsetSeconds);
    set(m_offsetTenths, m_values.offsetTenths);
    set(m_nextStartMinutes, m_values.nextStartMinutes);
    set(m_freqSeconds, m_values.intervalSeconds);
    m_bWriting = writing;
}

void CKestruneDlg::LoadFromCollection()
{
    // Reading first keeps the message editor: WriteWindow below writes those fields back as they
    // were just read, while the schedule fields are replaced.
    ReadWindow(0); // the editor's fields stay as they are
    m_values.outputFile = m_collection.GetFileName();
    const std::string start = m_collection.GetStartTime();
    const std::string stop = m_collection.GetStopTime();
    const std::string frequency = m_collection.GetFrequency();
    // A stored time is split at its colon, and a missing part leaves its field empty.
    m_values.startHour = GetField(start, 0, ':', "");
    m_values.startMinute = GetField(start, 1, ':', "");
    m_values.stopHour = GetField(stop, 0, ':', "");
    m_values.stopMinute = GetField(stop, 1, ':', "");
    m_values.intervalMinutes = GetField(frequency, 0, ':', "");
    m_values.intervalSeconds = GetField(frequency, 1, ':', "");

    WriteWindow();
    // The list comes before UpdateControls, which counts its rows to decide whether the After
    // timing can be chosen.
    FillList();
    FillCombos();
    // With no messages there is no first entry to select.
    if (m_afterChoice->count() > 0) {
        m_afterChoice->setCurrentIndex(0);
        m_messageChoice->setCurrentIndex(0);
    }
    m_startFinish->setCurrentIndex(0);
    // Called directly because the handlers were silent while WriteWindow ran.
    UpdateControls();
}

void CKestruneDlg::UpdateControls()
{
    // A call-up is placed before each start, and only it is.
    const bool callUp = m_contentCallUp->isChecked();
    const bool hasRows = m_list->GetItemCount() > 0;
    // The radio buttons are settled first, since the rest of the method reads them. After needs a
    // row to follow, so it is off while the list is empty.
    m_timingOffset->setEnabled(!callUp);
    m_timingAfter->setEnabled(hasRows && !callUp);
    m_timingBefore->setEnabled(callUp);
    if (callUp)
        m_timingBefore->setChecked(true);
    else if (!hasRows || m_timingBefore->isChecked())
        m_timingOffset->setChecked(true);

    // Read only now, when an unfitting choice has been corrected: leaving a call-up moves Before
    // to Offset, and the offset fields below must open with it.
    const bool offset = m_timingOffset->isChecked();
    const bool after = m_timingAfter->isChecked();
    m_afterChoice->setEnabled(after);
    // An After message needs one to follow; the other timings can be added without it.
    m_add->setEnabled(!after || !m_afterChoice->currentText().isEmpty());
    if (!offset)
        m_startFinish->setCurrentIndex(0);
    m_beforeTime->setEnabled(callUp);

    const bool message = m_contentMessage->isChecked();
    // In Update mode the kind of message and the message itself are fixed, and only its timing and
    // wording fields can change.
    m_messageChoice->setEnabled(message && !m_bModify);
    m_nextStartMinutes->setEnabled(m_contentNextStart->isChecked());
    for (QWidget* field : std::initializer_list<QWidget*>{m_callUpTemplate, m_callUpLanguage, m_callUpVoice})
        field->setEnabled(callUp);
    m_contentMessage->setEnabled(!m_bModify);
    m_contentNextStart->setEnabled(!m_bModify);
    m_contentCallUp->setEnabled(!m_bModify);
    for (QWidget* field : {static_cast<QWidget*>(m_startFinish), static_cast<QWidget*>(m_offsetMinutes),
                           static_cast<QWidget*>(m_offsetSeconds), static_cast<QWidget*>(m_offsetTenths)})
        field->setEnabled(offset);

    const bool hasOutput = !m_outputFile->text().isEmpty();
    // The button and the menu entry run the same command, so they are switched together.
    GetDlgItem(kIdCreate)->setEnabled(hasOutput);
    GetCommand(ID_FILE_CREATE)->setEnabled(hasOutput);
    const std::string output = OutputPath();
    // Playing needs a file that is really there, while Create needs only a name; the two can
    // therefore differ for the same text.
    GetDlgItem(kIdPlayOutput)->setEnabled(FileExists(output));
    m_outputFile->setToolTip(output.empty() ? tr("The file Create makes: a name ending .mp3 or .wav")
                                            : tr("Create makes %1").arg(QString::fromStdString(output)));

    const bool hasName = !m_recordingName->currentText().isEmpty();
    for (int id : {kIdRecord, kIdPlayRecording, kIdAmplify, kIdDampen})
        GetDlgItem(id)->setEnabled(hasName);

    const int selected = m_list->GetSelectedCount();
    // Delete takes several rows, Modify exactly one. Add After also needs a row that nothing
    // follows yet.
    GetDlgItem(kIdDelete)->setEnabled(selected >= 1 && !m_bModify);
    GetDlgItem(kIdModify)->setEnabled(selected == 1 && !m_bModify);
    GetDlgItem(kIdAddAfter)->setEnabled(selected == 1 && !m_bModify && !m_collection.HasFollower(SelectionMarkName()));
    // The list is locked during an update, so the selection cannot move away from the message
    // being edited.
    m_list->setEnabled(!m_bModify);
    GetDlgItem(kIdCancelUpdate)->setEnabled(m_bModify);
    m_add->setText(m_bModify ? tr("&Update") : tr("&Add"));
    UpdateSpokenTimeHint();
}

std::string CKestruneDlg::SelectionMarkName() const
{
    const int mark = m_list->GetSelectionMark();
    // Without a mark the name is empty, so callers need no test of their own for a row number
    // below zero.
    return mark < 0 ? std::string() : m_list->GetItemText(mark, 0).toStdString();
}

// The bars follow the interval as it is typed. A value out of range is
// said once for this edit; the list keeps the bars of the last good one.
void CKestruneDlg::OnScheduleIntervalEdited(QLineEdit* field, int high)
{
    if (m_bWriting)
        return;
    UpdateControls();
    if (const auto problem = CheckIntegerField(TextOf(field), 0, high)) {
        ShowMessage(NamingTheField(field, *problem), NoticeIcon::Information);
        field->setFocus();
        return;
    }
    // The edited field is good by now, but its partner may not be, and an interval with one bad
    // half must not reach the collection. With both good, 5 and 7 are stored as 5:07.
    if (!CheckIntegerField(TextOf(m_freqMinutes), 0, 179) && !CheckIntegerField(TextOf(m_freqSeconds), 0, 59)) {
        m_collection.SetFrequency(PadLeft(TextOf(m_freqMinutes), 1, '0') + ":" + PadLeft(TextOf(m_freqSeconds), 2, '0'));
        SaveChangesSoon();
    }
    // Redrawn even when the partner is bad; ShownIntervalSeconds then supplies the last good
    // interval.
    FillList();
}

// The schedule's times and output name go to the collection as typed, as
// they would at exit, and are saved once the typing pauses.
void CKestruneDlg::OnScheduleFieldEdited()
{
    // Values that came from the collection must not be sent back to it as edits, or loading would
    // start a save.
    if (m_bWriting)
        return;
    // No range is checked here, so an unfinished time goes in as it stands. CheckSchedule refuses
    // it when the schedule is to be used.
    m_collection.SetStartTime(TextOf(m_startHour) + ":" + TextOf(m_startMinute));
    m_collection.SetStopTime(TextOf(m_stopHour) + ":" + TextOf(m_stopMinute));
    m_collection.SetFileName(TextOf(m_outputFile));
    UpdateSpokenTimeHint();
    SaveChangesSoon();
}

void CKestruneDlg::SaveChanges()
{
    // A save made now covers the pending one, so the timer must not fire a second time for the
    // same edits.
    m_saveTimer->stop();
    // A window that was given no saver simply does not save.
    if (m_saveChanges)
        m_saveChanges();
}

void CKestruneDlg::SaveChangesSoon()
{
    m_saveTimer->start();
}

// The interval the bars are drawn for: the fields' when they are good,
// else the last good one.
int CKestruneDlg::ShownIntervalSeconds()
{
    // Each good pair is remembered, so the bars have a scale while one field is out of range: 2
    // and 30 give 150 seconds, and the largest interval is 179 * 60 + 59 = 10799.
    if (!CheckIntegerField(TextOf(m_freqMinutes), 0, 179) && !CheckIntegerField(TextOf(m_freqSeconds), 0, 59))
        m_nShownInterval = AtoI(TextOf(m_freqMinutes)) * 60 + AtoI(TextOf(m_freqSeconds));
    return m_nShownInterval;
}

void CKestruneDlg::ShowHelpContents()
{
    CHelpWindow::Instance(this).ShowContents();
}

void CKestruneDlg::ShowHelpTopic(int context)
{
    CHelpWindow::Instance(this).ShowTopic(context);
}

void CKestruneDlg::OnExit()
{
    // The interval is stored too when leaving by the menu; closeEvent leaves the one the
    // collection already has.
    if (MayEndLiveSound())
        EndWindow(true);
}

void CKestruneDlg::closeEvent(QCloseEvent* event)
{
    // The question comes before anything is stored, so a refusal leaves the window and the
    // collection as they were. A window already hidden skips both the question and the storing, so
    // it does not end twice.
    if (isVisible() && !MayEndLiveSound()) {
        event->ignore();
        return;
    }
    if (isVisible())
        EndWindow(false);
    event->accept();
}

void CKestruneDlg::reject()
{
    // Escape must not end the program; only E&xit and closing the window do.
    // In Update mode it is the editor's Cancel.
    if (m_bModify)
        OnCancel();
}

// The menus' prompts go to the status bar, as a main window's do.
bool CKestruneDlg::event(QEvent* event)
{
    // The tip travels up from the menu to the window, which is a dialog and has no status bar
    // handling of its own. An empty tip clears the text again when the pointer leaves.
    if (event->type() == QEvent::StatusTip) {
        m_statusBar->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

// Enter in a schedule, timing or recording-name field moves on, as Tab
// does: it must not press Add, the window's default button, with a
// half-typed value.
bool CKestruneDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Returning true swallows the key, so it reaches neither the field nor the dialog,
            // which would press the default button. Both the main Enter key and the one on the
            // keypad count.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

static QSettings WindowProfile()
{
    return QSettings(QStringLiteral("Orvane"), QStringLiteral("Kestrune"));
}

// Size and place as the user left them, when they still fit a screen.
void CKestruneDlg::RestorePlacement()
{
    const QByteArray saved = WindowProfile().value(QStringLiteral("MainWindow/Geometry")).toByteArray();
    // Taken on a first run and also when the saved bytes cannot be used.
    if (saved.isEmpty() || !restoreGeometry(saved)) {
        // Room for every column of the list, within the screen.
        const int columns = m_list->header()->length() + 2 * m_list->frameWidth() + 40;
        // The larger value wins in each direction, so the columns can widen the window but cannot
        // make it smaller than its layout asks for.
        QSize size = sizeHint().expandedTo(QSize(columns, sizeHint().height()));
        resize(size.expandedTo(minimumSizeHint()));
    }
    // A window left on a larger screen, or at a smaller scale, still fits.
    FitOnScreen(this);
}

void CKestruneDlg::SavePlacement()
{
    WindowProfile().setValue(QStringLiteral("MainWindow/Geometry"), saveGeometry());
}

void CKestruneDlg::EndWindow(bool keepInterval)
{
    // The order counts: the placement is saved while the window is still up, the fields are read
    // before StoreSchedule uses them, and done comes last because it ends the exec loop in
    // InitInstance.
    SavePlacement();
    ReadWindow(0);
    StoreSchedule(keepInterval);
    // Once the loop has ended the timer could no longer be relied on to fire, so a waiting save is
    // made at once. With none waiting, the save at exit is enough.
    if (m_saveTimer->isActive())
        SaveChanges();
    done(QDialog::Accepted);
}

void CKestruneDlg::CloseWithoutQuestions()
{
    // Dialogs opened over this window run event loops of their own, and exec here cannot return
    // until they end. Progress windows are cancelled, so that their work can stop, and other modal
    // dialogs are rejected. This window is left out, because EndWindow has to store its schedule
    // first.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<CProgressWnd*>(window))
            progress->Cancel();
        else if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog != this && dialog->isModal())
            dialog->done(QDialog::Rejected);
    }
    EndWindow(false);
}

// The schedule of the last read goes to the collection.
void CKestruneDlg::StoreSchedule(bool withInterval)
{
    // These are the values of the last ReadWindow, so the caller has to read the window first.
    // They go in as typed, without the checks and padding of CheckSchedule.
    m_collection.SetStartTime(m_values.startHour + ":" + m_values.startMinute);
    m_collection.SetStopTime(m_values.stopHour + ":" + m_values.stopMinute);
    m_collection.SetFileName(m_values.outputFile);
    // Without the flag the collection keeps the interval it has, so a half-typed one is not stored
    // when the window is just closed.
    if (withInterval)
        m_collection.SetFrequency(m_values.intervalMinutes + ":" + m_values.intervalSeconds);
}
