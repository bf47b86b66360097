// The message list: one row per message, placed in schedule order, with its
// length and its timing bar.
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "app/KestruneDlg.h"
#include "core/ScheduleText.h"
#include "core/SoundFormat.h"
#include "core/TimingText.h"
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
    return TimingText(static_cast<int>(std::lround(std::max(0.0f, seconds) * 10)));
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
    m_moments.emplace(ListMoments());
    m_list->DeleteAllItems();
    const std::vector<CRecording*> rows = PlaceRows(m_collection.GetSortedRecords());
    for (size_t row = 0; row < rows.size(); ++row)
        InsertRow(rows[row], static_cast<int>(row));
    m_durations.clear();
    m_moments.reset();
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

// The rows in the order the list shows them: each message in turn is placed
// right after the message it follows, else before the first row that starts
// later or that follows it. Worked out in memory with each row's time and
// predecessor at hand, so thousands of messages take milliseconds.
std::vector<CRecording*> CKestruneDlg::PlaceRows(const std::vector<CRecording*>& messages)
{
    struct CRow {
        CRecording* message;
        CRecording* followed; // for an after-message; null when missing
        float time;           // for the others
    };
    std::vector<CRow> rows;
    rows.reserve(messages.size());
    for (CRecording* message : messages) {
        const bool after = message->IsAfterMsg();
        const CRow row{message, after ? m_collection.Find(message->GetFollowMsgName()) : nullptr,
                       after ? 0.0f : EffectiveTime(message)};
        auto at = rows.end();
        if (after) {
            at = std::find_if(rows.begin(), rows.end(), [&](const CRow& r) { return r.message == row.followed; });
            if (at != rows.end())
                ++at;
        } else {
            at = std::find_if(rows.begin(), rows.end(), [&](const CRow& r) {
                return r.message->IsAfterMsg() ? r.followed == message : r.time > row.time;
            });
        }
        rows.insert(at, row);
    }
    std::vector<CRecording*> order;
    order.reserve(rows.size());
    for (const CRow& row : rows)
        order.push_back(row.message);
    return order;
}

// Where in the interval the message starts, by the model's rule, with the
// lengths the list shows. While the list fills, the moments are worked out
// once for all rows.
float CKestruneDlg::StartWithinInterval(CRecording* message)
{
    CHighTime start;
    start.SetTime(12, 0, 0);
    const CHighTime moment = m_moments ? m_moments->At(message, start) : ListMoments().At(message, start);
    return static_cast<float>(static_cast<double>((moment - start).GetValue()) / 1e7);
}

CMessageMoments CKestruneDlg::ListMoments()
{
    return CMessageMoments(
        m_collection, [this](CRecording* r, const CHighTime&) { return SecondsToSpan(DurationOf(r)); },
        [this](CRecording* r, const CHighTime&) {
            return static_cast<uint64_t>(std::llround(std::max(0.0f, DurationOf(r)) * kSampleRate));
        });
}

void CKestruneDlg::InsertRow(CRecording* message, int position)
{
    const int row = m_list->InsertItem(position, QString::fromStdString(message->GetName()),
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
