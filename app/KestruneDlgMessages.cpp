// The message editor's buttons: Add (Update), Modify, Cancel, Add After and
// Delete, each a call on the collection followed by a rebuild of the lists;
// and the wiring of every command of the lower half and the menus.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

#include "app/KestruneApp.h"
#include "app/KestruneDlg.h"
#include "core/ScheduleText.h"
#include "core/UserNotifier.h"
#include "model/CallUpRecording.h"
#include "model/CustomRecording.h"
#include "model/RecordCollection.h"
#include "model/TimeRecording.h"
#include "ui/ComboBoxText.h"
#include "ui/ListCtrlEx.h"
#include "ui/MaintenanceDlg.h"
#include "ui/RecordTimesDlg.h"

namespace {

int IntervalSeconds(const std::string& frequency)
{
    return AtoI(GetField(frequency, 0, ':', "")) * 60 + AtoI(GetField(frequency, 1, ':', ""));
}

// A message placed at or after the interval's end is never heard: said at
// Add and Update, as the list's row says it.
void WarnIfOutsideTheInterval(const CRecordCollection& collection, const CRecording* message)
{
    const int interval = IntervalSeconds(collection.GetFrequency());
    // A call-up's time is its lead before the start, not a moment in the interval.
    if (!message || message->IsAfterMsg() || dynamic_cast<const CCallUpRecording*>(message) || interval <= 0 ||
        SpanToSeconds(TextToSpan(message->GetTimingTime())) < static_cast<float>(interval))
        return;
    ShowMessage(CKestruneDlg::tr("%1 is placed at %2, but the starts are only %3 apart: it falls outside the "
                                 "interval and is not heard.")
                    .arg(QString::fromStdString(message->GetName()),
                         QString::fromStdString(message->GetTimingTime()),
                         QString::fromStdString(collection.GetFrequency()))
                    .toStdString(),
                NoticeIcon::Warning);
}

// The minutes text of a spoken time chosen as "<Next Minute + n>": "0" and
// the entry's first digit, or "00" for "<Next Minute>".
std::string NextMinuteText(const std::string& entry)
{
    const auto digit = std::find_if(entry.begin(), entry.end(), [](unsigned char c) { return std::isdigit(c); });
    return digit == entry.end() ? std::string("00") : std::string("0") + *digit;
}

} // namespace

void CKestruneDlg::ConnectCommands()
{
    auto button = [this](int id, auto handler) {
        connect(qobject_cast<QPushButton*>(GetDlgItem(id)), &QPushButton::clicked, this, handler);
    };
    button(kIdAdd, &CKestruneDlg::OnAdd);
    button(kIdCancelUpdate, &CKestruneDlg::OnCancel);
    button(kIdModify, &CKestruneDlg::OnModify);
    button(kIdAddAfter, &CKestruneDlg::OnAddAfter);
    button(kIdDelete, &CKestruneDlg::OnDelete);
    button(kIdRecord, &CKestruneDlg::OnRecord);
    button(kIdPlayRecording, &CKestruneDlg::OnPlayRecording);
    button(kIdAmplify, [this] { ChangeRecordingVolume(20); });
    button(kIdDampen, [this] { ChangeRecordingVolume(-15); });
    button(kIdBrowse, &CKestruneDlg::OnBrowse);
    button(kIdCreate, &CKestruneDlg::OnCreate);
    button(kIdPlayOutput, &CKestruneDlg::OnPlayOutput);
    button(kIdPlayOnTime, &CKestruneDlg::OnPlayOnTime);
    button(kIdSpeakText, &CKestruneDlg::OnSpeakText);

    connect(GetCommand(ID_FILE_CREATE), &QAction::triggered, this, &CKestruneDlg::OnCreate);
    connect(GetCommand(ID_FILE_PLAYONTIME), &QAction::triggered, this, &CKestruneDlg::OnPlayOnTime);
    connect(GetCommand(ID_FILE_EXPORT), &QAction::triggered, this, &CKestruneDlg::OnExport);
    connect(GetCommand(ID_FILE_IMPORT), &QAction::triggered, this, &CKestruneDlg::OnImport);
    connect(GetCommand(ID_MESSAGE_UNDOVOLUME), &QAction::triggered, this, &CKestruneDlg::OnUndoVolume);
    connect(GetCommand(ID_MESSAGE_RECORDCLOCK), &QAction::triggered, this, [this] {
        CRecordTimesDlg dialog(this, m_pRecordThread, m_pWriteThread);
        dialog.exec();
        // A new clock voice changes the spoken times' lengths and bars now.
        FillList();
    });
    connect(GetCommand(ID_MESSAGE_MAINTENANCE), &QAction::triggered, this, [this] {
        CMaintenanceDlg dialog(this, m_collection);
        dialog.exec();
        FillCombos();
        UpdateControls();
    });
}

// MM:SS.t from the offset fields; the read filled minutes and seconds to two
// characters with spaces, which become zeros.
std::string CKestruneDlg::MakeOffsetText() const
{
    std::string text = m_values.offsetMinutes + ":" + m_values.offsetSeconds + "." + m_values.offsetTenths;
    std::replace(text.begin(), text.end(), ' ', '0');
    return text;
}

bool CKestruneDlg::IsFinishing() const
{
    return m_startFinish->currentIndex() == 1; // Starting, Finishing
}

void CKestruneDlg::OnAdd()
{
    if (!ReadWindow(kReadMessageEditor))
        return;
    if (m_bModify) {
        OnUpdate();
        return;
    }
    const std::string offset = MakeOffsetText();
    const bool finishing = IsFinishing();
    const bool after = m_values.timing == 1;
    CRecording* added = nullptr;
    if (m_values.content == 2) {
        added = AddCallUp();
        if (!added)
            return; // AddCallUp said why
    } else if (m_values.content == 0 && m_values.message[0] != '<') {
        added = after ? m_collection.AddCustomAfter(m_values.message, m_values.afterMessage)
                      : m_collection.AddCustomOffset(m_values.message, finishing, offset);
    } else {
        const std::string minutes = m_values.content == 0 ? NextMinuteText(m_values.message) : m_values.nextStartMinutes;
        added = after ? m_collection.AddTimeAfter(m_values.afterMessage, minutes)
                      : m_collection.AddTimeOffset(finishing, offset, minutes);
    }
    if (!added) {
        ShowMessage(tr("Couldn't add new recording: ").toStdString() + m_collection.GetErrorText(), NoticeIcon::Warning);
        return;
    }
    SaveChanges();
    WarnIfOutsideTheInterval(m_collection, added);
    if (auto* spoken = dynamic_cast<CTimeRecording*>(added))
        WarnIfNoStartIsSpoken(AtoI(spoken->GetOffsetTime()));
    FillList();
    UpdateControls();
    FillCombos();
}

// Update mode's Add: the content kind and recording stay, the timing (and
// a spoken time's minutes) change.
void CKestruneDlg::OnUpdate()
{
    if (auto* callUp = dynamic_cast<CCallUpRecording*>(m_collection.Find(m_strModifyName))) {
        UpdateCallUp(*callUp);
        return;
    }
    m_collection.ModifyRecord(m_strModifyName, m_values.content == 0, m_values.timing == 1, MakeOffsetText(), IsFinishing(),
                              m_values.afterMessage, m_values.nextStartMinutes);
    m_bModify = false;
    SaveChanges();
    WarnIfOutsideTheInterval(m_collection, m_collection.Find(m_strModifyName));
    if (auto* spoken = dynamic_cast<CTimeRecording*>(m_collection.Find(m_strModifyName)))
        WarnIfNoStartIsSpoken(AtoI(spoken->GetOffsetTime()));
    FillCombos();
    FillList();
    UpdateControls();
}

// A spoken time is kept as set (saved schedules rely on what it says), but a
// time that no runner starts at is said once, when it is added or changed.
void CKestruneDlg::WarnIfNoStartIsSpoken(int minutes)
{
    const int interval = IntervalSeconds(m_collection.GetFrequency());
    if (interval <= 0 || minutes * 60 % interval == 0)
        return;
    ShowMessage(tr("This spoken time is not a start: it %1, and the starts are %2 apart. Set its minutes to a "
                   "multiple of the interval to speak a start's time.")
                    .arg(QString::fromStdString(SpokenTimeText(minutes, -1)),
                         QString::fromStdString(m_collection.GetFrequency()))
                    .toStdString(),
                NoticeIcon::Warning);
}

// What the spoken time in the editor will say, under its minutes.
void CKestruneDlg::UpdateSpokenTimeHint()
{
    const std::string choice = GetText(m_messageChoice);
    std::string minutes;
    if (m_contentNextStart->isChecked())
        minutes = m_nextStartMinutes->text().toStdString();
    else if (!choice.empty() && choice[0] == '<')
        minutes = NextMinuteText(choice);
    QString hint;
    if (!minutes.empty() && !CheckIntegerField(minutes, 0, kLastSpokenMinute)) {
        const bool starting = m_timingOffset->isChecked() && !IsFinishing();
        const float at = starting ? SpanToSeconds(TextToSpan(
                                      (m_offsetMinutes->text() + ":" + m_offsetSeconds->text() + "." +
                                       m_offsetTenths->text()).toStdString()))
                                  : -1;
        const std::string text = SpokenTimeText(AtoI(minutes), at);
        hint = tr("It %1.").arg(QString::fromStdString(text));
    }
    GetDlgItem(kIdSpokenTimeHint)->setProperty("text", hint);
}

void CKestruneDlg::OnModify()
{
    m_bModify = true;
    CRecording* message = m_collection.Find(SelectionMarkName());
    if (!message) {
        m_bModify = false;
        return;
    }
    m_strModifyName = message->GetName();
    FillCombos();
    if (auto* callUp = dynamic_cast<CCallUpRecording*>(message)) {
        ShowCallUpInEditor(*callUp);
        UpdateControls();
        return;
    }

    auto* spoken = message->IsTimeMessage() ? dynamic_cast<CTimeRecording*>(message) : nullptr;
    m_contentMessage->setChecked(!message->IsTimeMessage());
    m_contentNextStart->setChecked(message->IsTimeMessage());
    if (spoken)
        m_nextStartMinutes->setText(QString::fromStdString(spoken->GetOffsetTime()));
    else if (!message->IsTimeMessage())
        SelectString(m_messageChoice, message->GetName());

    m_timingOffset->setChecked(!message->IsAfterMsg());
    m_timingAfter->setChecked(message->IsAfterMsg());
    if (message->IsAfterMsg()) {
        SelectString(m_afterChoice, message->GetFollowMsgName());
    } else {
        const std::string timing = message->GetTimingTime();
        const std::string seconds = GetField(timing, 1, ':', "");
        m_offsetMinutes->setText(QString::fromStdString(GetField(timing, 0, ':', "")));
        m_offsetSeconds->setText(QString::fromStdString(GetField(seconds, 0, '.', "")));
        m_offsetTenths->setText(QString::fromStdString(GetField(timing, 1, '.', "")));
        m_startFinish->setCurrentIndex(message->GetFinishAtTime() ? 1 : 0);
    }
    UpdateControls();
}

void CKestruneDlg::OnCancel()
{
    m_bModify = false;
    FillCombos();
    UpdateControls();
}

void CKestruneDlg::OnAddAfter()
{
    ReadWindow(0);
    m_values.afterMessage = SelectionMarkName();
    m_values.timing = 1;
    WriteWindow();
    UpdateControls();
}

// A message that another follows is refused by the collection; passes go on
// while they remove something, so a whole chain selected at once goes.
void CKestruneDlg::OnDelete()
{
    std::vector<std::string> selected;
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        if (m_list->IsSelected(row))
            selected.push_back(m_list->GetItemText(row, 0).toStdString());
    QStringList names;
    for (const std::string& name : selected)
        names << QString::fromStdString(name);
    if (selected.empty() ||
        !AskToProceed(tr("Delete"), tr("Delete %1 from the schedule?").arg(names.join(QStringLiteral(", "))),
                      tr("&Delete"), tr("&Keep")))
        return;

    std::set<std::string> removed;
    for (bool again = true; again;) {
        again = false;
        for (const std::string& name : selected) {
            if (!removed.count(name) && m_collection.DeleteRecord(name)) {
                removed.insert(name);
                again = true;
            }
        }
    }
    if (!removed.empty())
        SaveChanges();
    FillCombos();
    FillList();

    std::string left;
    for (const std::string& name : selected)
        if (!removed.count(name))
            left += (left.empty() ? "" : ",") + name;
    if (!left.empty())
        ShowMessage(tr("Couldn't delete items : %1. Some recording runs after them.").arg(QString::fromStdString(left)).toStdString(),
                    NoticeIcon::Warning);
}
