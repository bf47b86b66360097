// The main window's controls, made from one table in tab order, and the
// layouts that place them.
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <utility>
#include <vector>

#include "app/KestruneDlg.h"
#include "ui/DialogUnits.h"
#include "ui/DynamicLED.h"
#include "ui/ListCtrlEx.h"

namespace {

// Edit and Digits both become a QLineEdit, Button and DefaultButton a QPushButton, and the two
// drop lists and ComboEdit a QComboBox. The kinds differ only in the settings MakeControl gives
// them, so a new kind needs a case there.
enum class Kind { Group, Label, Edit, Digits, Button, DefaultButton, Radio, DropList, SortedDropList, ComboEdit, List, Lamp };

// One row of the control table. The row's place matters as much as its values: it sets the tab
// order, and frames and unnumbered labels are later known only by their position among their like.
struct CControlSpec {
    int id; // 0: a label or frame without a number
    Kind kind;
    // The untranslated source text, turned into the user's language when the control is made.
    // Frames, labels, buttons and radio buttons show it; the other kinds ignore it.
    const char* text;
    // The most characters a line edit takes; 0 keeps Qt's own limit. A value above 0 also fixes
    // the field's width in BuildControls.
    int maxLength = 0;
};

// The main window's controls in tab order; BuildLayout places them.
const CControlSpec kControls[] = {
    {0, Kind::Group, QT_TRANSLATE_NOOP("CKestruneDlg", "Schedule")},
    {0, Kind::Label, QT_TRANSLATE_NOOP("CKestruneDlg", "From :")},
    {kIdStartHour, Kind::Digits, "", 2},
    {kIdStartColon, Kind::Label, ":"},
    {kIdStartMinute, Kind::Digits, "", 2},
    {0, Kind::Label, QT_TRANSLATE_NOOP("CKestruneDlg", "to")},
    {kIdStopHour, Kind::Digits, "", 2},
    {kIdStopColon, Kind::Label, ":"},
    {kIdStopMinute, Kind::Digits, "", 2},
    {0, Kind::Label, QT_TRANSLATE_NOOP("CKestruneDlg", "every")},
    {kIdIntervalMinutes, Kind::Digits, "", 3},
    {0, Kind::Label, QT_TRANSLATE_NOOP("CKestruneDlg", "min.")},
    {kIdIntervalSeconds, Kind::Digits, "", 2},
    {kIdIntervalSecondsLabel, Kind::Label, QT_TRANSLATE_NOOP("CKestruneDlg", "seconds")},
    {0, Kind::Label, QT_TRANSLATE_NOOP("CKestruneDlg", "Output File:")},
    {kIdOutputFile, Kind::Edit, ""},
    {kIdBrowse, Kind::Button, QT_TRANSLATE_NOOP("CKestruneDlg", "&Browse...")},
    {kIdMessageList, Kind::List, ""},
    {kIdDelete, Kind::Button, QT_TRANSLATE_NOOP("CKestruneDlg", "&Delete")},
    {kIdModify, Kind::Button, QT_TRANSLATE_NOOP("CKestruneDlg", "M&odify")},
    {kIdAddAfter, Kind::Button, QT_TRANSLATE_NOOP("CKestruneDlg", "Add Af&ter")},
    {kIdCreate, Kind::Button, QT_TRANSLATE_NOOP("CKestruneDlg", "&Create")},
    {kIdPlayOutput, Kind::Button, QT_TRANSLATE_NOOP("CKestruneDlg", "&Play")},
    {kIdPlayOnTime, Kind::Button, QT_TRANSLATE_NOOP("CKestruneDlg", "Play o&n time")},
    {0, Kind::Group, QT_TRANSLATE_NOOP("CKestruneDlg", "Message")},
    {0, Kind::Group, QT_TRANSLATE_NOOP("CKestruneDlg", "Content")},
    {kIdContentMessage, Kind::Radio, QT_TRANSLATE_NOOP("CKestruneDlg", "Message")},
    {kIdMessageChoice, Kind::DropList, ""},
    {kIdContentNextStart, Kind::Radio, QT_TRANSLATE_NOOP("CKestruneDlg", "Next start + ")},
    {kIdNextStartMinutes, Kind::Edit, "", 3},
    {0, Kind::Label, QT_TRANSLATE_NOOP("CKestruneDlg", "minutes")},
    {kIdSpokenTimeHint, Kind::Label, ""},
    {kIdContentCallUp, Kind::Radio, QT_TRANSLATE_NOOP("CKestruneDlg", "Call-up")},
    {kIdCallUpTemplate, Kind::Edit, ""},
    {kIdCallUpLanguage, Kind::DropList, ""},
    {kIdCallUpVoice, Kind::DropList, ""},
    {0, Kind::Group, QT_TRANSLATE_NOOP("CKestruneDlg", "Timing")},
    {kIdTimingOffset, Kind::Radio, QT_TRANSLATE_NOOP("CKestruneDlg", "Offset")},
    {kIdStartFinish, Kind::DropList, ""},
    {kIdOffsetMinutes, Kind::Digits, "", 2},
    {0, Kind::Label, QT_TRANSLATE_NOOP("CKestruneDlg", "min.")},
    {kIdOffsetSeconds, Kind::Digits, "", 2},
    {kIdOffsetDot, Kind::Label, "."},
    {kIdOffsetTenths, Kind::Digits, "", 1},
    {0, Kind::Label, QT_TRANSLATE_NOOP("CKestruneDlg", "sec.")},
    {kIdTimingAfter, Kind::Radio, QT_TRANSLATE_NOOP("CKestruneDlg", "After")},
    {kIdAfterChoice, Kind::SortedDropList, ""},
    {kIdTimingBefore, Kind::Radio, QT_TRANSLATE_NOOP("CKestruneDlg", "Before")},
    {kIdBeforeTime, Kind::Edit, "", 7},
    {kIdBeforeTimeLabel, Kind::Label, QT_TRANSLATE_NOOP("CKestruneDlg", "min:sec")},
    {kIdAdd, Kind::DefaultButton, QT_TRANSLATE_NOOP("CKestruneDlg", "&Add")},
    {kIdCancelUpdate, Kind::Button, QT_TRANSLATE_NOOP("CKestruneDlg", "Cance&l")},
    {0, Kind::Group, QT_TRANSLATE_NOOP("CKestruneDlg", "(re)Record Message")},
    {kIdLamp, Kind::Lamp, ""},
    {kIdRecordingName, Kind::ComboEdit, ""},
    {kIdRecord, Kind::Button, QT_TRANSLATE_NOOP("CKestruneDlg", "&Record")},
    {kIdPlayRecording, Kind::Button, QT_TRANSLATE_NOOP("CKestruneDlg", "Pla&y")},
    {kIdAmplify, Kind::Button, QT_TRANSLATE_NOOP("CKestruneDlg", "Ampl&ify")},
    {kIdDampen, Kind::Button, QT_TRANSLATE_NOOP("CKestruneDlg", "Damp&en")},
    {kIdSpeakText, Kind::Button, QT_TRANSLATE_NOOP("CKestruneDlg", "Spea&k text...")},
};

// What each control is for, shown when the pointer rests on it.
const std::pair<int, const char*> kTips[] = {
    {kIdStartHour, QT_TRANSLATE_NOOP("CKestruneDlg", "Hour of the first start (0-23)")},
    {kIdStartMinute, QT_TRANSLATE_NOOP("CKestruneDlg", "Minute of the first start (0-59)")},
    {kIdStopHour, QT_TRANSLATE_NOOP("CKestruneDlg", "Hour of the last start (0-23)")},
    {kIdStopMinute, QT_TRANSLATE_NOOP("CKestruneDlg", "Minute of the last start (0-59)")},
    {kIdIntervalMinutes, QT_TRANSLATE_NOOP("CKestruneDlg", "Minutes between two starts (0-179)")},
    {kIdIntervalSeconds, QT_TRANSLATE_NOOP("CKestruneDlg", "Seconds between two starts (0-59)")},
    {kIdOutputFile, QT_TRANSLATE_NOOP("CKestruneDlg", "The file Create makes: a name ending .mp3 or .wav")},
    {kIdBrowse, QT_TRANSLATE_NOOP("CKestruneDlg", "Choose the output file")},
    {kIdMessageList, QT_TRANSLATE_NOOP("CKestruneDlg", "The messages of each interval, in the order they sound")},
    {kIdDelete, QT_TRANSLATE_NOOP("CKestruneDlg", "Remove the selected messages from the schedule")},
    {kIdModify, QT_TRANSLATE_NOOP("CKestruneDlg", "Change the timing of the selected message")},
    {kIdAddAfter, QT_TRANSLATE_NOOP("CKestruneDlg", "Add a message that sounds right after the selected one")},
    {kIdCreate, QT_TRANSLATE_NOOP("CKestruneDlg", "Create the output file for the whole schedule")},
    {kIdPlayOutput, QT_TRANSLATE_NOOP("CKestruneDlg", "Play the output file with the desktop's player")},
    {kIdPlayOnTime, QT_TRANSLATE_NOOP("CKestruneDlg", "Play the output so that each message sounds at its moment by the clock")},
    {kIdContentMessage, QT_TRANSLATE_NOOP("CKestruneDlg", "Sound a recording, or the time of the next minute")},
    {kIdMessageChoice, QT_TRANSLATE_NOOP("CKestruneDlg", "The recording or spoken time to sound")},
    {kIdContentNextStart, QT_TRANSLATE_NOOP("CKestruneDlg", "Speak the time of the next start plus some minutes")},
    {kIdNextStartMinutes, QT_TRANSLATE_NOOP("CKestruneDlg", "Minutes added to the next start")},
    {kIdContentCallUp, QT_TRANSLATE_NOOP("CKestruneDlg", "Speak the start list's entries of each start, before it")},
    {kIdCallUpTemplate, QT_TRANSLATE_NOOP("CKestruneDlg", "What is said for each entry: {time}, {bib}, {name}, {class}, {club} and {course}; empty: the language's usual words")},
    {kIdCallUpLanguage, QT_TRANSLATE_NOOP("CKestruneDlg", "The language the call-up speaks, clock times included")},
    {kIdCallUpVoice, QT_TRANSLATE_NOOP("CKestruneDlg", "The voice that speaks the call-up")},
    {kIdTimingOffset, QT_TRANSLATE_NOOP("CKestruneDlg", "Sound at a moment within each interval")},
    {kIdStartFinish, QT_TRANSLATE_NOOP("CKestruneDlg", "Whether the message starts or finishes at that moment")},
    {kIdOffsetMinutes, QT_TRANSLATE_NOOP("CKestruneDlg", "Minutes into the interval (0-59)")},
    {kIdOffsetSeconds, QT_TRANSLATE_NOOP("CKestruneDlg", "Seconds into the interval (0-59)")},
    {kIdOffsetTenths, QT_TRANSLATE_NOOP("CKestruneDlg", "Tenths of a second")},
    {kIdTimingAfter, QT_TRANSLATE_NOOP("CKestruneDlg", "Sound right after another message")},
    {kIdAfterChoice, QT_TRANSLATE_NOOP("CKestruneDlg", "The message this one follows")},
    {kIdTimingBefore, QT_TRANSLATE_NOOP("CKestruneDlg", "A call-up sounds this long before each start")},
    {kIdBeforeTime, QT_TRANSLATE_NOOP("CKestruneDlg", "Minutes and seconds before the start, as 3:00 or 2:30.5")},
    {kIdAdd, QT_TRANSLATE_NOOP("CKestruneDlg", "Add the message to the schedule; in Update mode, change it")},
    {kIdCancelUpdate, QT_TRANSLATE_NOOP("CKestruneDlg", "Leave Update mode without changing the message (Escape)")},
    {kIdLamp, QT_TRANSLATE_NOOP("CKestruneDlg", "Lit while recording")},
    {kIdRecordingName, QT_TRANSLATE_NOOP("CKestruneDlg", "Name of the recording to make, play or change")},
    {kIdRecord, QT_TRANSLATE_NOOP("CKestruneDlg", "Record from the microphone under this name")},
    {kIdPlayRecording, QT_TRANSLATE_NOOP("CKestruneDlg", "Play this recording")},
    {kIdAmplify, QT_TRANSLATE_NOOP("CKestruneDlg", "Make this recording louder")},
    {kIdDampen, QT_TRANSLATE_NOOP("CKestruneDlg", "Make this recording quieter")},
    {kIdSpeakText, QT_TRANSLATE_NOOP("CKestruneDlg", "Make a recording of this name from a typed text")},
};

// The new control belongs to `parent`, which deletes it. The caller still has to give it its
// number, its place in the tab order and its place in a layout.
QWidget* MakeControl(const CControlSpec& entry, QWidget* parent)
{
    // QT_TRANSLATE_NOOP in the tables only marks a text for the translation tools; the lookup
    // happens here, at run time. The context named in the tables has to match this class, or no
    // translation is found. The ":" and "." rows carry no mark, as they are the same in each
    // language.
    const QString text = CKestruneDlg::tr(entry.text);
    switch (entry.kind) {
    case Kind::Group:
        return new QGroupBox(text, parent);
    case Kind::Label: {
        auto* label = new QLabel(text, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // By default a QLabel guesses the format, and a text that looks like markup would be drawn
        // as rich text.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case Kind::Edit:
    case Kind::Digits: {
        auto* edit = new QLineEdit(parent);
        // Fields without a length, such as the output file and the call-up template, skip this and
        // keep Qt's limit.
        if (entry.maxLength > 0)
            edit->setMaxLength(entry.maxLength);
        // The minutes added to the next start are of kind Edit in the table, yet are typed and
        // aligned like a number, so they are named here and in the next test beside Digits.
        if (entry.id == kIdNextStartMinutes || entry.kind == Kind::Digits)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The pattern lets through digits or nothing at all. It does not judge the range: "99" can
        // be typed as an hour, and an empty field is possible, so whoever reads the field has to
        // check both.
        if (entry.kind == Kind::Digits || entry.id == kIdNextStartMinutes)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        // Digits, colons and dots pass in any order, so "3:00" and "2:30.5" can be typed, but so
        // can "::". ReadCallUpLead decides whether the text is a time. The longest form,
        // "59:59.9", just fills the seven characters the table allows.
        if (entry.id == kIdBeforeTime)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9:.]*")), edit));
        return edit;
    }
    case Kind::Button:
    case Kind::DefaultButton: {
        auto* button = new QPushButton(text, parent);
        // In a QDialog, push buttons are auto-default, and Enter would press whichever one has the
        // focus. With that off, the one DefaultButton of the table, Add, is the only candidate.
        button->setAutoDefault(false);
        button->setDefault(entry.kind == Kind::DefaultButton);
        return button;
    }
    case Kind::Radio:
        return new QRadioButton(text, parent);
    case Kind::DropList:
    case Kind::SortedDropList:
    case Kind::ComboEdit: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(entry.kind == Kind::ComboEdit);
        // Without this, pressing Enter in the editable box would append the typed text to its
        // list. It makes no difference to the boxes that cannot be edited.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // QComboBox itself does nothing with this property; it is a mark on the box for other code
        // to read. It is false for DropList, whose entries have an order of their own, as Starting
        // before Finishing, and true for SortedDropList and ComboEdit.
        combo->setProperty("sorted", entry.kind != Kind::DropList);
        return combo;
    }
    case Kind::List:
        return new CListCtrlEx(parent);
    case Kind::Lamp:
        return new CDynamicLED(parent);
    }
    // The switch covers each Kind and each case returns, so this is reached only by a value
    // outside the enum. BuildControls uses the result without a null test, which is why a new kind
    // must get its case above.
    return nullptr;
}

// Wide enough for `digits` digits and the field's frame, no wider.
void FitToDigits(QLineEdit* edit, int digits)
{
    const QFontMetrics metrics(edit->font());
    QStyleOptionFrame option;
    option.initFrom(edit);
    // One digit more than asked is measured, so a two-digit field is as wide as "000" and the
    // cursor has room after the last digit.
    const QSize text(metrics.horizontalAdvance(QString(digits + 1, QLatin1Char('0'))), metrics.height());
    // The style adds its own frame and margins to the text's size, so the width suits the
    // desktop's theme and font. Only the width is used; the height is left to the layout.
    const int width = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width();
    edit->setFixedWidth(width);
}

// A null pointer in the list stands for a stretch that pushes the widgets after it to the right.
// Any null counts as one, so a control that was looked up in vain would show as a gap. The row has
// no parent yet: the caller must add it to another layout or set it on a widget, which then owns
// it.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        if (widget)
            row->addWidget(widget);
        else
            row->addStretch(1);
    }
    return row;
}

} // namespace

// The order of the steps matters: the loop makes and numbers the controls, the members are then
// fetched by those numbers, and the radio groups, the tips and at last BuildLayout rely on both.
void CKestruneDlg::BuildControls()
{
    std::vector<QGroupBox*> groups; // Schedule, Message, Content, Timing, (re)Record Message
    std::vector<QLabel*> labels;    // the labels without a number, in order
    QWidget* previous = nullptr;
    for (const CControlSpec& entry : kControls) {
        // Each control starts as a direct child of m_client, frames included; BuildLayout moves it
        // into its frame later.
        QWidget* control = MakeControl(entry, m_client);
        // The number is what FindControlAs and GetDlgItem look for, so it must be set before the
        // members are fetched below.
        if (entry.id)
            SetControlId(control, entry.id);
        // Frames have no numbers, so they are kept by position. Numbered labels, such as the
        // colons and the spoken time hint, stay out of `labels` because BuildLayout fetches them
        // by number; counting them would shift the positions of the others.
        if (auto* group = qobject_cast<QGroupBox*>(control))
            groups.push_back(group);
        else if (auto* label = qobject_cast<QLabel*>(control); label && !entry.id)
            labels.push_back(label);
        // Besides the Digits fields this reaches the next start's minutes (3) and the lead before
        // a start (7). Fields of length 0 stay elastic.
        if (auto* edit = qobject_cast<QLineEdit*>(control); edit && entry.maxLength > 0 && entry.id != kIdOutputFile)
            FitToDigits(edit, entry.maxLength);
        // Placing a control in a frame would move it in the focus chain:
        // the table's order is the tab order.
        if (control->focusPolicy() != Qt::NoFocus) {
            // Each focusable control is linked to the one before it. The start hour is followed by
            // the start minute, for instance, as the colon label between them takes no focus and
            // is passed over.
            if (previous)
                QWidget::setTabOrder(previous, control);
            previous = control;
        }
    }

    // From here on the dialog's other methods reach the controls through these members. A control
    // that needs no member, such as Browse or Delete, is looked up by its number when it is
    // placed.
    m_list = FindControlAs<CListCtrlEx>(m_client, kIdMessageList);
    m_led = FindControlAs<CDynamicLED>(m_client, kIdLamp);
    m_startHour = FindControlAs<QLineEdit>(m_client, kIdStartHour);
    m_startMinute = FindControlAs<QLineEdit>(m_client, kIdStartMinute);
    m_stopHour = FindControlAs<QLineEdit>(m_client, kIdStopHour);
    m_stopMinute = FindControlAs<QLineEdit>(m_client, kIdStopMinute);
    m_freqMinutes = FindControlAs<QLineEdit>(m_client, kIdIntervalMinutes);
    m_freqSeconds = FindControlAs<QLineEdit>(m_client, kIdIntervalSeconds);
    m_outputFile = FindControlAs<QLineEdit>(m_client, kIdOutputFile);
    m_nextStartMinutes = FindControlAs<QLineEdit>(m_client, kIdNextStartMinutes);
    m_offsetMinutes = FindControlAs<QLineEdit>(m_client, kIdOffsetMinutes);
    m_offsetSeconds = FindControlAs<QLineEdit>(m_client, kIdOffsetSeconds);
    m_offsetTenths = FindControlAs<QLineEdit>(m_client, kIdOffsetTenths);
    m_messageChoice = FindControlAs<QComboBox>(m_client, kIdMessageChoice);
    m_afterChoice = FindControlAs<QComboBox>(m_client, kIdAfterChoice);
    m_startFinish = FindControlAs<QComboBox>(m_client, kIdStartFinish);
    m_recordingName = FindControlAs<QComboBox>(m_client, kIdRecordingName);
    m_contentMessage = FindControlAs<QRadioButton>(m_client, kIdContentMessage);
    m_contentNextStart = FindControlAs<QRadioButton>(m_client, kIdContentNextStart);
    m_contentCallUp = FindControlAs<QRadioButton>(m_client, kIdContentCallUp);
    m_callUpTemplate = FindControlAs<QLineEdit>(m_client, kIdCallUpTemplate);
    m_callUpLanguage = FindControlAs<QComboBox>(m_client, kIdCallUpLanguage);
    m_callUpVoice = FindControlAs<QComboBox>(m_client, kIdCallUpVoice);
    m_timingBefore = FindControlAs<QRadioButton>(m_client, kIdTimingBefore);
    m_beforeTime = FindControlAs<QLineEdit>(m_client, kIdBeforeTime);
    m_timingOffset = FindControlAs<QRadioButton>(m_client, kIdTimingOffset);
    m_timingAfter = FindControlAs<QRadioButton>(m_client, kIdTimingAfter);
    m_add = FindControlAs<QPushButton>(m_client, kIdAdd);

    // Starting gets index 0 and Finishing index 1, so code that goes by the index depends on this
    // order.
    m_startFinish->addItems({tr("Starting"), tr("Finishing")});
    // Radio buttons with the same parent exclude each other, and at this point all six are still
    // children of m_client. Without the two groups, checking m_timingOffset below would uncheck
    // m_contentMessage again. The ids 0 to 2 follow the order of the rows in each frame.
    m_contentGroup = new QButtonGroup(this);
    m_contentGroup->addButton(m_contentMessage, 0);
    m_contentGroup->addButton(m_contentNextStart, 1);
    m_contentGroup->addButton(m_contentCallUp, 2);
    m_timingGroup = new QButtonGroup(this);
    m_timingGroup->addButton(m_timingOffset, 0);
    m_timingGroup->addButton(m_timingAfter, 1);
    m_timingGroup->addButton(m_timingBefore, 2);
    // One button of each group is checked from the start. As the groups are exclusive, a click can
    // move the choice but not clear it, so there is a content and a timing from then on.
    m_contentMessage->setChecked(true);
    m_timingOffset->setChecked(true);
    // The pointer is used untested, so each id in kTips needs a row in kControls. Controls without
    // a tip, such as the colons, are simply not listed there.
    for (const auto& [id, tip] : kTips)
        GetDlgItem(id)->setToolTip(tr(tip));
    BuildLayout(groups, labels);
}

// The frames and rows of the window. The Schedule frame and its list take
// all the room the window gains; the rows below keep their height.
void CKestruneDlg::BuildLayout(const std::vector<QGroupBox*>& groups, const std::vector<QLabel*>& labels)
{
    // The positions follow the frames' order in kControls, where Message comes before the Content
    // and Timing frames that are placed inside it. A frame or unnumbered label added to the table
    // shifts the positions of those after it, and the indexes in this method must move too.
    QGroupBox* schedule = groups[0];
    QGroupBox* message = groups[1];
    QGroupBox* content = groups[2];
    QGroupBox* timing = groups[3];
    QGroupBox* record = groups[4];
    auto item = [this](int id) { return GetDlgItem(id); };

    // The stretch below lets the field grow with the window; this keeps about 16 characters
    // visible when the window is small.
    m_outputFile->setMinimumWidth(QFontMetrics(m_outputFile->font()).averageCharWidth() * 16);
    // Reads as one line: "From : 10:00 to 14:00 every 2 min. 30 seconds". The words without a
    // number are labels 0 to 3, and "seconds" has a number of its own.
    QHBoxLayout* times = Row({labels[0], item(kIdStartHour), item(kIdStartColon), item(kIdStartMinute), labels[1],
                              item(kIdStopHour), item(kIdStopColon), item(kIdStopMinute), labels[2],
                              item(kIdIntervalMinutes), labels[3], item(kIdIntervalSeconds),
                              item(kIdIntervalSecondsLabel)});
    times->setSpacing(4);
    QHBoxLayout* output = Row({labels[4], m_outputFile, item(kIdBrowse)});
    // Index 1 is the output field, between its label and Browse, so it alone takes the spare width
    // of this row.
    output->setStretch(1, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(times);
    top->addSpacing(12);
    // The times have no stretch and the output part has 1, so a wider window gives its width to
    // the file name and leaves the times together on the left.
    top->addLayout(output, 1);
    auto* scheduleLayout = new QVBoxLayout(schedule);
    scheduleLayout->addLayout(top);
    // The list is the only stretching part of the frame: extra height shows more messages, while
    // the rows above and below keep theirs.
    scheduleLayout->addWidget(m_list, 1);
    // The buttons that work on the selected messages stand at the left and those for the whole
    // output at the right, with the null stretch between them.
    scheduleLayout->addLayout(Row({item(kIdDelete), item(kIdModify), item(kIdAddAfter), nullptr, item(kIdCreate),
                                   item(kIdPlayOutput), item(kIdPlayOnTime)}));

    // Column 0 holds the three radio buttons. Columns 1 to 3 hold what belongs to each, and the
    // message box and the call-up row span all three of them.
    auto* contentLayout = new QGridLayout(content);
    contentLayout->addWidget(m_contentMessage, 0, 0);
    contentLayout->addWidget(m_messageChoice, 0, 1, 1, 3);
    contentLayout->addWidget(m_contentNextStart, 1, 0);
    contentLayout->addWidget(m_nextStartMinutes, 1, 1);
    // Label 5 is "minutes", the first unnumbered label after the five of the Schedule frame.
    contentLayout->addWidget(labels[5], 1, 2);
    // What a spoken time says, beside its minutes, in as many lines as it takes.
    auto* hint = qobject_cast<QLabel*>(item(kIdSpokenTimeHint));
    hint->setWordWrap(true);
    contentLayout->addWidget(hint, 1, 3);
    // Some voices' names are long, and the window has no room for a
    // language's: the boxes keep a small width (the language box shows its
    // code) and show the whole names in their lists.
    for (QComboBox* box : {m_callUpLanguage, m_callUpVoice}) {
        // With this policy the box's width comes from the minimum length set next, not from its
        // longest entry, so filling it with other voices does not change the layout.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(box == m_callUpLanguage ? 4 : 3);
    }
    // The template gives way first in a narrow window, down to about five characters; the stretch
    // on index 0 below returns the spare width to it.
    m_callUpTemplate->setMinimumWidth(QFontMetrics(m_callUpTemplate->font()).averageCharWidth() * 5);
    contentLayout->addWidget(m_contentCallUp, 2, 0);
    QHBoxLayout* callUp = Row({m_callUpTemplate, m_callUpLanguage, m_callUpVoice});
    callUp->setStretch(0, 1);
    contentLayout->addLayout(callUp, 2, 1, 1, 3);
    // Spare width goes to column 3, which holds the hint, so the minutes field and its label stay
    // close to their radio button. The boxes that span the column widen with it.
    contentLayout->setColumnStretch(3, 1);

    auto* timingLayout = new QGridLayout(timing);
    timingLayout->addWidget(m_timingOffset, 0, 0);
    // Reads as "Starting 1 min. 30 . 5 sec.", with labels 6 and 7 as the two units. The null at
    // the end takes the spare width and keeps the fields together at the left.
    timingLayout->addLayout(Row({m_startFinish, m_offsetMinutes, labels[6], m_offsetSeconds, item(kIdOffsetDot),
                                 m_offsetTenths, labels[7], nullptr}),
                            0, 1);
    timingLayout->addWidget(m_timingAfter, 1, 0);
    timingLayout->addWidget(m_afterChoice, 1, 1);
    timingLayout->addWidget(m_timingBefore, 2, 0);
    timingLayout->addLayout(Row({m_beforeTime, item(kIdBeforeTimeLabel), nullptr}), 2, 1);
    // The column beside the radio buttons takes the spare width, so the box of messages to follow
    // widens with the frame.
    timingLayout->setColumnStretch(1, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(item(kIdCancelUpdate));
    // The stretch below the two buttons holds them at the top of the frame, whatever height
    // Content and Timing need.
    buttons->addStretch(1);
    auto* messageLayout = new QHBoxLayout(message);
    // Equal stretches make Content and Timing share the extra width evenly; the column of buttons
    // keeps its own width.
    messageLayout->addWidget(content, 1);
    messageLayout->addWidget(timing, 1);
    messageLayout->addLayout(buttons);

    m_recordingName->setMinimumContentsLength(16);
    QHBoxLayout* voice = Row({m_led, m_recordingName, item(kIdRecord), item(kIdPlayRecording), item(kIdAmplify),
                              item(kIdDampen), item(kIdSpeakText)});
    // Index 1 is the recording's name, right after the lamp; it takes the width that the five
    // buttons leave.
    voice->setStretch(1, 1);
    // Setting the layout hands the row to the frame and makes its controls children of that frame.
    record->setLayout(voice);

    // Only the three outer frames are stacked here, as Content and Timing already sit inside
    // Message. Schedule alone has a stretch, so its list gets the height the window gains.
    auto* client = new QVBoxLayout(m_client);
    client->addWidget(schedule, 1);
    client->addWidget(message);
    client->addWidget(record);
}
