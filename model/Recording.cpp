/*
 * Holds what the kinds of message share: their placement, its round trip through tagged text, and
 * default lengths. The text constructor reads back the five elements that GetTaggedText writes, so
 * a new field has to be added in both. GetDurationAt and GetSamplesAt ignore the moment and rest
 * on the virtual GetDuration, so a kind whose length depends on the moment overrides them. The
 * change count is shared by all records.
 */
#include "model/Recording.h"

#include <cmath>

#include "core/SoundFormat.h"

#include <atomic>

#include "core/ScheduleText.h"
#include "core/UserNotifier.h"
#include "sound/WaveEdit.h"

namespace {
std::atomic<uint64_t> g_changes{0};
}

uint64_t CRecording::GetChangeCount() { return g_changes.load(); }

void CRecording::Changed() { ++g_changes; }

CRecording::CRecording(const std::string& name, const std::string& followMsgName)
    : m_Name(name), m_FollowMsgName(followMsgName), m_TimingTime("00:00.0"), m_FinishAtTime(false), m_AfterMsg(true)
{
}

CRecording::CRecording(const std::string& name, bool finishAtTime, const std::string& timing)
    : m_Name(name), m_TimingTime(timing), m_FinishAtTime(finishAtTime), m_AfterMsg(false)
{
}

CRecording::CRecording(const std::string& xml)
    : m_Name(GetElement(xml, "m_Name", "")),
      m_FollowMsgName(GetElement(xml, "m_FollowMsgName", "")),
      m_TimingTime(GetElement(xml, "m_TimingTime", "")),
      m_FinishAtTime(GetElementBool(xml, "m_FinishAtTime", false)),
      m_AfterMsg(GetElementBool(xml, "m_AfterMsg", false))
{
}

std::string CRecording::GetTaggedText() const
{
    return MakeElement("m_Name", m_Name) + MakeElement("m_FollowMsgName", m_FollowMsgName) +
           MakeElement("m_TimingTime", m_TimingTime) + MakeElement("m_FinishAtTime", m_FinishAtTime) +
           MakeElement("m_AfterMsg", m_AfterMsg);
}

CHighTimeSpan CRecording::GetDurationAt(const CHighTime&)
{
    return SecondsToSpan(GetDuration());
}

uint64_t CRecording::GetSamplesAt(const CHighTime&)
{
    // Rounds to the nearest sample; a plain cast would cut the fraction off and place the
    // following message a sample early.
    return static_cast<uint64_t>(std::llround(static_cast<double>(GetDuration()) * kSampleRate));
}

bool CRecording::AppendSound(const std::string& source, const std::string& file)
{
    std::string refusal;
    if (AppendWaveFile(source, file, refusal))
        return true;
    // An empty refusal means there is no reason to show, so the caller learns of the failure from
    // the result alone.
    if (!refusal.empty())
        SayNotice(refusal, NoticeIcon::Warning);
    return false;
}
