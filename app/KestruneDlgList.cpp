// The message list: one row per message, placed in schedule order, with its
// length and its timing bar.
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "app/KestruneDlg.h"
#include "core/ScheduleText.h"
#include "core/SoundFormat.h"
#include "core/TimingText.h"
#include "core/UserNotifier.h"
#include "model/CallUpRecording.h"
#include "model/RecordCollection.h"
#include "speech/CallUpSpeech.h"
#include "model/Recording.h"
#include "model/TimeRecording.h"
#include "ui/ListCtrlEx.h"

namespace {

// Seconds as MM:SS.t, rounded to the tenth.
std::string MinutesSecondsTenths(float seconds)
{
    return TimingText(static_cast<int>(std::lround(std::max(0.0f, seconds) * 10)));
}

// What is said while the list fills (each a warning about one message's
// sound), kept to be said at once.
class CNoticeList : public IUserNotifier {
public:
    void Show(const std::string& text, NoticeIcon, const std::string&) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

float TimingSeconds(const CRecording* message)
{
    return SpanToSeconds(TextToSpan(message->GetTimingTime()));
}

} // namespace

void CKestruneDlg::FillList()
{
    CNoticeList problems;
    {
        const CNoticeScope scope(&problems);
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
    SayProblems(problems.texts);
}

// What the messages said while the list filled, in one box: a data folder
// with hundreds of missing recordings opens after one notice, not hundreds.
void CKestruneDlg::SayProblems(const std::vector<std::string>& problems)
{
    constexpr size_t kShown = 5;
    if (problems.size() == 1)
        ShowMessage(problems.front(), NoticeIcon::Warning);
    if (problems.size() <= 1)
        return;
    QString text = tr("%1 messages have no usable sound and are listed with length 0:").arg(problems.size());
    for (size_t i = 0; i < std::min(problems.size(), kShown); ++i)
        text += QLatin1Char('\n') + QString::fromStdString(problems[i]);
    if (problems.size() > kShown)
        text += QLatin1Char('\n') + tr("and %1 more.").arg(problems.size() - kShown);
    ShowMessage(text.toStdString(), NoticeIcon::Warning);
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
    if (dynamic_cast<const CCallUpRecording*>(message))
        return StartWithinInterval(message);
    float seconds = TimingSeconds(message);
    if (message->GetFinishAtTime())
        seconds -= DurationOf(message);
    return seconds;
}

// The rows in the order the list shows them: the messages that start on
// their own by their effective time (equal times in the order given), each
// followed at once by its chain of After messages; what no such message
// leads to (a broken or looped chain) comes last, in the order given.
std::vector<CRecording*> CKestruneDlg::PlaceRows(const std::vector<CRecording*>& messages)
{
    std::vector<std::pair<float, CRecording*>> leaders;
    std::unordered_map<const CRecording*, std::vector<CRecording*>> followers;
    for (CRecording* message : messages) {
        if (!message->IsAfterMsg())
            leaders.emplace_back(EffectiveTime(message), message);
        else if (const CRecording* followed = m_collection.Find(message->GetFollowMsgName()))
            followers[followed].push_back(message);
    }
    std::stable_sort(leaders.begin(), leaders.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<CRecording*> order;
    order.reserve(messages.size());
    std::unordered_set<const CRecording*> placed;
    std::vector<CRecording*> pending;
    for (const auto& [time, leader] : leaders) {
        pending.push_back(leader);
        while (!pending.empty()) {
            CRecording* message = pending.back();
            pending.pop_back();
            if (!placed.insert(message).second)
                continue;
            order.push_back(message);
            const auto next = followers.find(message);
            if (next != followers.end())
                pending.insert(pending.end(), next->second.rbegin(), next->second.rend());
        }
    }
    for (CRecording* message : messages)
        if (placed.insert(message).second)
            order.push_back(message);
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
    float seconds = static_cast<float>(static_cast<double>((moment - start).GetValue()) / 1e7);
    // A call-up sounds before its start: in each interval at the same place,
    // that of the start it calls less the lead.
    const int interval = ShownIntervalSeconds();
    if (dynamic_cast<const CCallUpRecording*>(message) && interval > 0 && seconds < 0) {
        const float length = static_cast<float>(interval);
        seconds = std::fmod(std::fmod(seconds, length) + length, length);
    }
    return seconds;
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
    if (auto* callUp = dynamic_cast<CCallUpRecording*>(message))
        return tr("%1 before each start, calls up: %2")
            .arg(QString::fromStdString(callUp->GetTimingTime()), QString::fromStdString(CallUpTemplateOf(*callUp)))
            .toStdString();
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
