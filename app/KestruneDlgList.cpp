// The message list: one row per message, placed in schedule order, with its
// length and its timing bar.
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <set>

#include "app/KestruneDlg.h"
#include "core/ScheduleText.h"
#include "model/RecordCollection.h"
#include "model/Recording.h"
#include "model/TimeRecording.h"
#include "ui/ListCtrlEx.h"

namespace {

CRecording* RecordingAt(const CListCtrlEx* list, int row)
{
    return static_cast<CRecording*>(list->GetItemData(row));
}

// Seconds as MM:SS.t, rounded to the tenth.
std::string MinutesSecondsTenths(float seconds)
{
    const int tenths = static_cast<int>(std::lround(std::max(0.0f, seconds) * 10));
    return QString::asprintf("%02d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10).toStdString();
}

float TimingSeconds(const CRecording* message)
{
    return SpanToSeconds(TextToSpan(message->GetTimingTime()));
}

} // namespace

void CKestruneDlg::FillList()
{
    m_bFilling = true;
    m_durations.clear();
    m_list->DeleteAllItems();
    for (CRecording* message : m_collection.GetSortedRecords())
        InsertRow(message);
    m_durations.clear();
    m_bFilling = false;
}

// A message's length in seconds. A spoken time whose clock-voice files are
// missing cannot be measured; its row is still placed, with length 0. Within
// one rebuild each message is measured (and complains) once.
float CKestruneDlg::DurationOf(CRecording* message)
{
    auto known = m_durations.find(message);
    if (known != m_durations.end())
        return known->second;
    float seconds = 0;
    try {
        seconds = message->GetDuration();
    } catch (const std::exception&) {
        seconds = 0;
    }
    if (m_bFilling)
        m_durations[message] = seconds;
    return seconds;
}

float CKestruneDlg::EffectiveTime(CRecording* message)
{
    float seconds = TimingSeconds(message);
    if (message->GetFinishAtTime())
        seconds -= DurationOf(message);
    return seconds;
}

int CKestruneDlg::FindRowPosition(CRecording* message)
{
    const int rows = m_list->GetItemCount();
    if (message->IsAfterMsg()) {
        const QString followed = QString::fromStdString(message->GetFollowMsgName());
        for (int row = 0; row < rows; ++row)
            if (m_list->GetItemText(row, 0) == followed)
                return row + 1;
        return rows;
    }
    const float when = EffectiveTime(message);
    for (int row = 0; row < rows; ++row) {
        CRecording* placed = RecordingAt(m_list, row);
        if (placed->IsAfterMsg()) {
            if (placed->GetFollowMsgName() == message->GetName())
                return row;
            continue;
        }
        if (EffectiveTime(placed) > when)
            return row;
    }
    return rows;
}

// Where the message starts within each interval: up its chain of followed
// messages to the one timed by offset. A chain that breaks off (a missing
// message) or comes back on itself ends the walk where it is.
float CKestruneDlg::StartWithinInterval(CRecording* message)
{
    float start = 0;
    CRecording* at = message;
    std::set<CRecording*> seen{at};
    while (at->IsAfterMsg()) {
        CRecording* followed = m_collection.Find(at->GetFollowMsgName());
        if (!followed || !seen.insert(followed).second)
            break;
        at = followed;
        start += DurationOf(at);
    }
    if (at->IsAfterMsg())
        return start;
    return start + EffectiveTime(at);
}

void CKestruneDlg::InsertRow(CRecording* message)
{
    const int row = m_list->InsertItem(FindRowPosition(message), QString::fromStdString(message->GetName()),
                                       message->GetImageIndex());
    const float duration = DurationOf(message);
    m_list->SetItemText(row, 1, QString::asprintf("%03.2f", duration));
    const int interval = ShownIntervalSeconds();
    m_list->SetItemText(row, 2,
                        QString::asprintf("SPECIAL:%d,%f,%f,%d", interval, duration, StartWithinInterval(message),
                                          message->IsAfterMsg() ? 1 : 0));
    m_list->SetItemData(row, message);
    const QString sounds = QString::fromStdString(SoundsText(message, StartWithinInterval(message), duration, interval));
    m_list->SetItemText(row, 3, sounds);
    m_list->topLevelItem(row)->setToolTip(2, sounds);
}

// When the row's message sounds, in words: "Starting 00:15.0", "Finishing
// 01:00.0", "After go +00:01.0" (where it starts in the interval), a spoken
// time's minute, and whether the bar is empty because it falls outside.
std::string CKestruneDlg::SoundsText(CRecording* message, float start, float duration, int interval)
{
    std::string text;
    if (message->IsAfterMsg())
        text = "After " + message->GetFollowMsgName() + " +" + MinutesSecondsTenths(start);
    else
        text = (message->GetFinishAtTime() ? "Finishing " : "Starting ") + message->GetTimingTime();
    if (auto* spoken = dynamic_cast<CTimeRecording*>(message))
        text += ", Next start + " + std::to_string(AtoI(spoken->GetOffsetTime())) + " min";
    if (interval > 0 && (start >= interval || start + duration <= 0))
        text += " (outside the interval: not heard)";
    return text;
}
