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
    m_list->SetItemTimingBar(row, 2, {interval, duration, StartWithinInterval(message), message->IsAfterMsg()});
    m_list->SetItemData(row, message);
    const QString sounds = QString::fromStdString(SoundsText(message, StartWithinInterval(message), duration, interval));
    m_list->SetItemText(row, 3, sounds);
    m_list->topLevelItem(row)->setToolTip(2, sounds);
}

// What a spoken time says, shown for the schedule's first start: "says the
// start's time + 1 min: 10:01 at 10:00:45". `secondsIn` is where it sounds
// in the interval; negative: not known (the editor, for an After message).
std::string CKestruneDlg::SpokenTimeText(int minutes, float secondsIn) const
{
    QString text = minutes == 0 ? tr("says the start's time") : tr("says the start's time + %1 min").arg(minutes);
    const std::string first = m_collection.GetStartTime();
    const int hour = AtoI(GetField(first, 0, ':', "")), minute = AtoI(GetField(first, 1, ':', ""));
    if (first.empty() || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return text.toStdString();
    const int spoken = (hour * 60 + minute + minutes) % (24 * 60);
    const QString said = QString::asprintf("%02d:%02d", spoken / 60, spoken % 60);
    if (secondsIn < 0)
        return tr("%1: %2 for the %3 start").arg(text, said, QString::asprintf("%02d:%02d", hour, minute)).toStdString();
    const int day = 24 * 3600 * 10;
    const int at = ((static_cast<int>(std::lround(secondsIn * 10)) + (hour * 60 + minute) * 600) % day + day) % day;
    QString when = QString::asprintf("%02d:%02d:%02d", at / 36000, at / 600 % 60, at / 10 % 60);
    if (at % 10)
        when += QString::asprintf(".%d", at % 10);
    return tr("%1: %2 at %3").arg(text, said, when).toStdString();
}

// When the row's message sounds, in words: "Starting 00:15.0", "Finishing
// 01:00.0", "After go +00:01.0" (where it starts in the interval), a spoken
// time's minute, and whether the bar is empty because it falls outside.
std::string CKestruneDlg::SoundsText(CRecording* message, float start, float duration, int interval)
{
    std::string text;
    if (message->IsAfterMsg())
        text = tr("After %1 +%2")
                   .arg(QString::fromStdString(message->GetFollowMsgName()), QString::fromStdString(MinutesSecondsTenths(start)))
                   .toStdString();
    else
        text = (message->GetFinishAtTime() ? tr("Finishing %1") : tr("Starting %1"))
                   .arg(QString::fromStdString(message->GetTimingTime()))
                   .toStdString();
    if (auto* spoken = dynamic_cast<CTimeRecording*>(message))
        text += tr(", %1").arg(QString::fromStdString(SpokenTimeText(AtoI(spoken->GetOffsetTime()), start))).toStdString();
    if (interval > 0 && (start >= interval || start + duration <= 0))
        text += tr(" (outside the interval: not heard)").toStdString();
    return text;
}
