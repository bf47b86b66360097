#include "model/TimeRecording.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/AppPaths.h"
#include "core/ClockVoiceWords.h"
#include "core/FileNames.h"
#include "core/ScheduleText.h"
#include "core/SoundFormat.h"
#include "core/TextException.h"
#include "core/UserNotifier.h"
#include "model/SoundLengthCache.h"
#include "sound/Wave.h"

namespace {
constexpr float kPauseSeconds = 0.05f; // between the hour and the minute

std::string HourFile(int hour) { return HourTitle(hour) + ".wav"; }
std::string HourNumberFile(int hour) { return HourNumberTitle(hour) + ".wav"; }
std::string MinuteNumberFile(int minute) { return MinuteTitle(minute) + ".wav"; }
std::string HourBeforeMinutesFile(int hour) { return HourBeforeMinutesTitle(hour) + ".wav"; }

// A clock-voice file: a personal one in the custom folder wins over the
// stock one; empty when neither exists.
std::string LocateSoundFile(const std::string& customFolder, const std::string& soundsFolder,
                            const std::string& name)
{
    return CSoundLengthCache(customFolder, soundsFolder).Locate(name);
}

// The length of a valid WAV; an invalid one's reason is thrown.
float MeasureValidWave(const std::string& path)
{
    double seconds = 0;
    std::string error;
    if (!CSoundLengthCache::Measure(path, seconds, error))
        throw CTextException(error);
    return static_cast<float>(seconds);
}

std::string MissingFileText(const std::string& soundsFolder, const std::string& name)
{
    return "Couldn't find the application file " + soundsFolder + "/" + name;
}

// As LocateSoundFile, but a missing file is thrown with its name.
std::string LocateSoundFileOrFail(const std::string& customFolder, const std::string& soundsFolder,
                                  const std::string& name)
{
    const std::string path = LocateSoundFile(customFolder, soundsFolder, name);
    if (path.empty())
        throw CTextException(MissingFileText(soundsFolder, name));
    return path;
}

CWave LoadValidWave(const std::string& path)
{
    CWave wave(path);
    if (!wave.IsValid())
        throw CTextException(wave.GetErrorText());
    return wave;
}
} // namespace

CTimeRecording::CTimeRecording(const std::string& name, const std::string& followMsgName,
                               const std::string& offsetTime)
    : CRecording(name, followMsgName), m_CustomFolder(GetAppPaths().customFolder),
      m_SoundsFolder(GetAppPaths().soundsFolder), m_OffsetTime(offsetTime)
{
}

CTimeRecording::CTimeRecording(const std::string& name, bool finishAtTime, const std::string& timing,
                               const std::string& offsetTime)
    : CRecording(name, finishAtTime, timing), m_CustomFolder(GetAppPaths().customFolder),
      m_SoundsFolder(GetAppPaths().soundsFolder), m_OffsetTime(offsetTime)
{
}

CTimeRecording::CTimeRecording(const std::string& xml)
    : CRecording(xml), m_CustomFolder(GetAppPaths().customFolder), m_SoundsFolder(GetAppPaths().soundsFolder),
      m_OffsetTime(GetElement(xml, "m_OffsetTime", ""))
{
}

std::string CTimeRecording::GetTaggedText() const
{
    return MakeElement("Type", "Timed") + CRecording::GetTaggedText() + MakeElement("m_OffsetTime", m_OffsetTime);
}

int CTimeRecording::GetImageIndex() const
{
    return m_AfterMsg ? 4 : 0;
}

float CTimeRecording::GetDuration()
{
    return GetLongestHourDuration();
}

// The files spoken for a moment: the hour file alone on the full hour,
// otherwise the hour (its own word before minutes where the clock voice has
// one, else its number) and the minute number, with a pause between.
std::vector<std::string> CTimeRecording::GetSpokenFiles(const CHighTime& moment) const
{
    const CHighTime t = moment + MinutesToSpan(m_OffsetTime);
    const int hour = t.GetHour();
    const int minute = t.GetMinute();
    if (minute == 0)
        return {HourFile(hour)};
    const std::string hourFile = HourBeforeMinutesFile(hour);
    if (!LocateSoundFile(m_CustomFolder, m_SoundsFolder, hourFile).empty())
        return {hourFile, MinuteNumberFile(minute)};
    return {HourNumberFile(hour), MinuteNumberFile(minute)};
}

CHighTimeSpan CTimeRecording::GetDurationAt(const CHighTime& moment)
{
    const std::vector<std::string> files = GetSpokenFiles(moment);
    CHighTimeSpan total;
    for (const std::string& name : files)
        total = total + SecondsToSpan(GetSoundFileDuration(name));
    if (files.size() > 1)
        total = total + SecondsToSpan(kPauseSeconds);
    return total;
}

// The samples CreateSound writes: the words, and the pause as silence is
// written.
uint64_t CTimeRecording::GetSamplesAt(const CHighTime& moment)
{
    const std::vector<std::string> files = GetSpokenFiles(moment);
    uint64_t samples = 0;
    for (const std::string& name : files)
        samples += static_cast<uint64_t>(std::llround(static_cast<double>(GetSoundFileDuration(name)) * kSampleRate));
    if (files.size() > 1)
        samples += SilenceSampleCount(kPauseSeconds);
    return samples;
}

bool CTimeRecording::CreateSound(const CHighTime& moment, const std::string& file)
{
    const std::vector<std::string> files = GetSpokenFiles(moment);
    if (!AppendSound(FindSoundFile(files[0]), file))
        return false;
    if (files.size() == 1)
        return true;

    CWave target = LoadValidWave(file);
    target.AddSilence(kPauseSeconds);
    // A minute that could not be joined is said and not reported as made;
    // what was written is kept all the same.
    const bool appended = target.Append(LoadValidWave(FindSoundFile(files[1])));
    if (!appended)
        SayNotice(target.GetErrorText(), NoticeIcon::Warning);
    if (!target.Save())
        throw CTextException(target.GetErrorText());
    return appended;
}

std::string CTimeRecording::FindSoundFile(const std::string& name) const
{
    return LocateSoundFileOrFail(m_CustomFolder, m_SoundsFolder, name);
}

// The folders are taken afresh, so a clock voice recorded a moment ago counts.
float CTimeRecording::GetSoundFileDuration(const std::string& name) const
{
    const CAppPaths& paths = GetAppPaths();
    double seconds = 0;
    std::string error;
    if (!CSoundLengthCache::Measure(LocateSoundFileOrFail(paths.customFolder, paths.soundsFolder, name), seconds,
                                    error))
        throw CTextException(error);
    return static_cast<float>(seconds);
}

float CTimeRecording::GetLongestHourDuration() const
{
    float longest = 0;
    const CSoundLengthCache folders(m_CustomFolder, m_SoundsFolder);
    for (int hour = 0; hour < 24; ++hour) {
        const std::string name = HourFile(hour);
        const std::string path = folders.Locate(name);
        if (path.empty())
            throw CTextException(MissingFileText(m_SoundsFolder, name));
        longest = std::max(longest, MeasureValidWave(path));
    }
    return longest;
}
