/*
 * Keeps a call-up message's words and answers for its length and sound at each start. The sounds
 * are looked up by start in a shared table set beforehand, so the same message can differ from
 * start to start; without a table or an entry, its length is zero and CreateSound returns false.
 */
#include "model/CallUpRecording.h"

#include <algorithm>

#include "core/ScheduleText.h"
#include "model/RecordCollection.h"
#include "sound/Wave.h"

namespace {
// Empty until one is installed; calling an empty std::function throws std::bad_function_call.
CallUpPreparer g_preparer;
}

void SetCallUpPreparer(CallUpPreparer preparer) { g_preparer = std::move(preparer); }

const CallUpPreparer& GetCallUpPreparer() { return g_preparer; }

std::string FreeCallUpName(const CRecordCollection& collection)
{
    std::string name = "Call-up";
    // Numbering starts at 2 and takes the first gap: with "Call-up" and "Call-up 3" present, the
    // result is "Call-up 2".
    for (int n = 2; collection.Exists(name); ++n)
        name = "Call-up " + std::to_string(n);
    return name;
}

CCallUpRecording::CCallUpRecording(const std::string& name, const std::string& before, const std::string& templateText,
                                   const std::string& language, const std::string& voice)
    : CRecording(name, false, before), m_Template(templateText), m_Language(language), m_Voice(voice)
{
}

CCallUpRecording::CCallUpRecording(const std::string& xml)
    : CRecording(xml),
      m_Template(GetElement(xml, "m_Template", "")),
      m_Language(GetElement(xml, "m_Language", "")),
      m_Voice(GetElement(xml, "m_Voice", ""))
{
    // Whatever the XML says, a call-up neither follows a message nor finishes at a time.
    m_AfterMsg = false;
    m_FinishAtTime = false;
}

void CCallUpRecording::SetWords(const std::string& templateText, const std::string& language, const std::string& voice)
{
    m_Template = templateText;
    m_Language = language;
    m_Voice = voice;
}

std::string CCallUpRecording::GetTaggedText() const
{
    // The element names must match those the XML constructor reads, or the words come back empty.
    return MakeElement("Type", "CallUp") + CRecording::GetTaggedText() + MakeElement("m_Template", m_Template) +
           MakeElement("m_Language", m_Language) + MakeElement("m_Voice", m_Voice);
}

// The pointer leads into the shared table, so do not keep it past the next SetSounds.
const CCallUpAt* CCallUpRecording::At(const CHighTime& start) const
{
    if (!m_sounds)
        return nullptr;
    auto it = m_sounds->byStart.find(start.GetValue());
    return it == m_sounds->byStart.end() ? nullptr : &it->second;
}

CHighTimeSpan CCallUpRecording::GetDurationAt(const CHighTime& start)
{
    const CCallUpAt* at = At(start);
    return SecondsToSpan(at ? at->seconds : 0.0f);
}

float CCallUpRecording::GetDuration()
{
    float longest = 0;
    if (m_sounds) {
        for (const auto& [start, at] : m_sounds->byStart)
            longest = std::max(longest, at.seconds);
    }
    return longest;
}

bool CCallUpRecording::CreateSound(const CHighTime& start, const std::string& file)
{
    const CCallUpAt* at = At(start);
    if (!at)
        return false;
    for (size_t i = 0; i < at->files.size(); ++i) {
        // Pauses go between entries, so three entries get two, 0.8 seconds in all. The block ends
        // the appender's life before AppendSound is given the same file.
        if (i > 0) {
            CWaveAppender output(file);
            output.AppendSilence(kCallUpPauseSeconds);
            output.WriteHeader();
        }
        if (!AppendSound(at->files[i], file))
            return false;
    }
    return true;
}
