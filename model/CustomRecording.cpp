#include "model/CustomRecording.h"

#include <cmath>

#include "core/SoundFormat.h"

#include "core/AppPaths.h"
#include "core/FileNames.h"
#include "core/ScheduleText.h"
#include "core/UserNotifier.h"
#include "sound/Wave.h"

CCustomRecording::CCustomRecording(const std::string& name, const std::string& followMsgName)
    : CRecording(name, followMsgName), m_CustomFolder(GetAppPaths().customFolder)
{
}

CCustomRecording::CCustomRecording(const std::string& name, bool finishAtTime, const std::string& timing)
    : CRecording(name, finishAtTime, timing), m_CustomFolder(GetAppPaths().customFolder)
{
}

CCustomRecording::CCustomRecording(const std::string& xml)
    : CRecording(xml), m_CustomFolder(GetAppPaths().customFolder)
{
}

std::string CCustomRecording::GetTaggedText() const
{
    return MakeElement("Type", "Custom") + CRecording::GetTaggedText();
}

int CCustomRecording::GetImageIndex() const
{
    return m_AfterMsg ? 3 : 2;
}

float CCustomRecording::GetDuration()
{
    // Measured from the checked header: a long recording is never read whole.
    double seconds = 0;
    std::string error;
    if (!MeasureWave(GetFileName(), seconds, error)) {
        SayNotice("Problem with " + m_Name + ": " + error, NoticeIcon::Warning);
        return 0;
    }
    return static_cast<float>(seconds);
}

// Measured as GetDuration measures, without its warning: the length is
// asked for first and has said what is wrong.
uint64_t CCustomRecording::GetSamplesAt(const CHighTime&)
{
    double seconds = 0;
    std::string error;
    if (!MeasureWave(GetFileName(), seconds, error))
        return 0;
    return static_cast<uint64_t>(std::llround(seconds * kSampleRate));
}

bool CCustomRecording::CreateSound(const CHighTime&, const std::string& file)
{
    return AppendSound(GetFileName(), file);
}

// The file whatever the case of its name on disk; a new recording gets the
// name exactly as the message has it.
std::string CCustomRecording::GetFileName() const
{
    const std::string name = m_Name + ".wav";
    const std::string found = FindFileNoCase(m_CustomFolder, name);
    return found.empty() ? m_CustomFolder + "/" + name : found;
}
