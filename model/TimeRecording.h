/*
 * Declares a message that speaks one file on the full hour, and otherwise an hour file, a pause
 * and a minute file. GetSpokenFiles makes that choice for GetDurationAt, GetSamplesAt and
 * CreateSound alike, so the computed length and the written sound follow the same names.
 * GetDuration depends on no moment: it is the longest of the 24 full-hour files.
 */
#pragma once
#include <string>
#include <vector>

#include "model/Recording.h"

// A message that speaks the clock time of the schedule moment plus a whole
// number of minutes, from the clock-voice files (custom voice first).
class CTimeRecording : public CRecording {
public:
    CTimeRecording(const std::string& name, const std::string& followMsgName, const std::string& offsetTime);
    CTimeRecording(const std::string& name, bool finishAtTime, const std::string& timing,
                   const std::string& offsetTime);
    explicit CTimeRecording(const std::string& xml);

    std::string GetTaggedText() const override;
    CHighTimeSpan GetDurationAt(const CHighTime& moment) override;
    uint64_t GetSamplesAt(const CHighTime& start) override;
    int GetImageIndex() const override;
    float GetDuration() override;
    bool CreateSound(const CHighTime& moment, const std::string& file) override;
    bool IsTimeMessage() const override { return true; }

    std::string GetOffsetTime() const { return m_OffsetTime; }
    std::string SetOffsetTime(const std::string& offset) { return m_OffsetTime = offset; }

    std::string FindSoundFile(const std::string& name) const;
    float GetSoundFileDuration(const std::string& name) const;
    float GetLongestHourDuration() const;

private:
    // Gives one or two names: with an offset of 5, 13:55 speaks 14:00 from one file and 13:58
    // speaks 14:03 from two.
    std::vector<std::string> GetSpokenFiles(const CHighTime& moment) const;

    std::string m_CustomFolder;
    std::string m_SoundsFolder;
    std::string m_OffsetTime;
};
