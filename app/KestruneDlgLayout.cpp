// The controls of dialog 102, placed from the template's dialog units.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "app/KestruneDlg.h"
#include "ui/DialogUnits.h"
#include "ui/DynamicLED.h"
#include "ui/ListCtrlEx.h"

namespace {

enum class Kind { Group, Label, Edit, Digits, Button, DefaultButton, Radio, DropList, SortedDropList, ComboEdit, List, Lamp };

struct CControlSpec {
    int id; // 0: a label or frame without a number
    Kind kind;
    const char* text;
    int x, y, width, height;
    int maxLength = 0;
};

// Dialog 102, in template order (which is also the tab order).
const CControlSpec kControls[] = {
    {0, Kind::Group, "Schedule", 7, 7, 431, 178},
    {0, Kind::Label, "From :", 20, 22, 20, 9},
    {kIdStartHour, Kind::Digits, "", 42, 20, 14, 12, 2},
    {kIdStartColon, Kind::Label, ":", 56, 22, 8, 8},
    {kIdStartMinute, Kind::Digits, "", 60, 20, 14, 12, 2},
    {0, Kind::Label, "to", 75, 22, 8, 9},
    {kIdStopHour, Kind::Digits, "", 85, 20, 14, 12, 2},
    {kIdStopColon, Kind::Label, ":", 99, 21, 8, 9},
    {kIdStopMinute, Kind::Digits, "", 103, 20, 14, 12, 2},
    {0, Kind::Label, "every", 124, 22, 20, 9},
    {kIdIntervalMinutes, Kind::Digits, "", 147, 20, 14, 12, 3},
    {0, Kind::Label, "min.", 163, 22, 12, 9},
    {kIdIntervalSeconds, Kind::Digits, "", 180, 20, 14, 12, 2},
    {kIdIntervalSecondsLabel, Kind::Label, "seconds", 197, 22, 28, 9},
    {0, Kind::Label, "Output File:", 233, 22, 37, 10},
    {kIdOutputFile, Kind::Edit, "", 274, 20, 119, 12},
    {kIdBrowse, Kind::Button, "Browse...", 398, 18, 34, 15},
    {kIdMessageList, Kind::List, "", 21, 38, 407, 119},
    {kIdDelete, Kind::Button, "Delete", 21, 164, 34, 15},
    {kIdModify, Kind::Button, "Modify", 61, 164, 34, 15},
    {kIdAddAfter, Kind::Button, "Add After", 102, 164, 34, 15},
    {kIdCreate, Kind::Button, "Create", 353, 164, 34, 15},
    {kIdPlayOutput, Kind::Button, "Play", 394, 164, 34, 15},
    {0, Kind::Group, "Message", 7, 200, 431, 64},
    {0, Kind::Group, "Content", 13, 208, 183, 45},
    {kIdContentMessage, Kind::Radio, "Message", 17, 222, 41, 9},
    {kIdMessageChoice, Kind::DropList, "", 59, 218, 127, 109},
    {kIdContentNextStart, Kind::Radio, "Next start + ", 17, 235, 51, 9},
    {kIdNextStartMinutes, Kind::Edit, "", 69, 233, 14, 12, 3},
    {0, Kind::Label, "minutes", 89, 235, 29, 9},
    {0, Kind::Group, "Timing", 205, 208, 184, 45},
    {kIdTimingOffset, Kind::Radio, "Offset", 211, 220, 35, 9},
    {kIdStartFinish, Kind::DropList, "", 249, 218, 50, 42},
    {kIdOffsetMinutes, Kind::Digits, "", 305, 218, 14, 12, 2},
    {0, Kind::Label, "min.", 320, 220, 13, 9},
    {kIdOffsetSeconds, Kind::Digits, "", 337, 218, 14, 12, 2},
    {kIdOffsetDot, Kind::Label, ".", 353, 220, 8, 9},
    {kIdOffsetTenths, Kind::Digits, "", 357, 218, 14, 12, 1},
    {0, Kind::Label, "sec.", 373, 219, 13, 9},
    {kIdTimingAfter, Kind::Radio, "After", 211, 238, 31, 9},
    {kIdAfterChoice, Kind::SortedDropList, "", 251, 236, 127, 134},
    {kIdAdd, Kind::DefaultButton, "Add", 397, 213, 34, 15},
    {kIdCancelUpdate, Kind::Button, "Cancel", 396, 234, 34, 15},
    {0, Kind::Group, "(re)Record Message", 7, 268, 431, 36},
    {kIdLamp, Kind::Lamp, "", 13, 284, 8, 9},
    {kIdRecordingName, Kind::ComboEdit, "", 27, 282, 159, 56},
    {kIdRecord, Kind::Button, "Record", 192, 279, 64, 15},
    {kIdPlayRecording, Kind::Button, "Play", 273, 279, 34, 15},
    {kIdAmplify, Kind::Button, "Amplify", 315, 279, 34, 15},
    {kIdDampen, Kind::Button, "Dampen", 357, 279, 34, 15},
};

QWidget* MakeControl(const CControlSpec& entry, QWidget* parent)
{
    const QString text = QString::fromUtf8(entry.text);
    switch (entry.kind) {
    case Kind::Group:
        return new QGroupBox(text, parent);
    case Kind::Label: {
        auto* label = new QLabel(text, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case Kind::Edit:
    case Kind::Digits: {
        auto* edit = new QLineEdit(parent);
        if (entry.maxLength > 0)
            edit->setMaxLength(entry.maxLength);
        if (entry.id == kIdNextStartMinutes || entry.kind == Kind::Digits)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (entry.kind == Kind::Digits)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        return edit;
    }
    case Kind::Button:
    case Kind::DefaultButton: {
        auto* button = new QPushButton(text, parent);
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
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setProperty("sorted", entry.kind != Kind::DropList);
        return combo;
    }
    case Kind::List:
        return new CListCtrlEx(parent);
    case Kind::Lamp:
        return new CDynamicLED(parent);
    }
    return nullptr;
}

// A combo box's template height is that of its open list; closed it is as
// tall as the font needs, a little more than an edit.
QRect PlaceOf(const CControlSpec& entry, const CDialogUnits& units)
{
    QRect rect = units.ToPixels(entry.x, entry.y, entry.width, entry.height);
    if (entry.kind == Kind::DropList || entry.kind == Kind::SortedDropList || entry.kind == Kind::ComboEdit)
        rect.setHeight(units.Y(14));
    return rect;
}

} // namespace

void CKestruneDlg::BuildControls()
{
    const CDialogUnits units(m_client->font());
    m_client->setFixedSize(units.X(445), units.Y(321));
    for (const CControlSpec& entry : kControls) {
        QWidget* control = MakeControl(entry, m_client);
        control->setGeometry(PlaceOf(entry, units));
        if (entry.id)
            SetControlId(control, entry.id);
    }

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
    m_timingOffset = FindControlAs<QRadioButton>(m_client, kIdTimingOffset);
    m_timingAfter = FindControlAs<QRadioButton>(m_client, kIdTimingAfter);
    m_add = FindControlAs<QPushButton>(m_client, kIdAdd);

    m_startFinish->addItems({QStringLiteral("Starting"), QStringLiteral("Finishing")});
    m_contentGroup = new QButtonGroup(this);
    m_contentGroup->addButton(m_contentMessage, 0);
    m_contentGroup->addButton(m_contentNextStart, 1);
    m_timingGroup = new QButtonGroup(this);
    m_timingGroup->addButton(m_timingOffset, 0);
    m_timingGroup->addButton(m_timingAfter, 1);
    m_contentMessage->setChecked(true);
    m_timingOffset->setChecked(true);
}
