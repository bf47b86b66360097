/*
 * Turns the name typed for a recording into a lower-case .wav file name, for a new recording or to
 * look one up in the custom folder. Both ways use MakeWaveFileName, so they arrive at the same
 * name.
 */
#include "core/RecordingName.h"

#include "core/AppPaths.h"
#include "core/ClockVoiceWords.h"
#include "core/FileNames.h"

std::string CheckRecordingNameCharacters(const std::string& typed)
{
    return HasUnsafeNameCharacter(typed) ? "'" + typed + "' is not a valid PC file name" : std::string();
}

std::string MakeWaveFileName(const std::string& typed)
{
    std::string fileName = ToLower(typed);
    // The size is tested first because size() - 4 would wrap around for a shorter name.
    if (fileName.size() < 4 || fileName.compare(fileName.size() - 4, 4, ".wav") != 0)
        fileName += ".wav";
    return fileName;
}

bool MakeRecordingFileName(const std::string& typed, std::string& fileName, std::string& refusal)
{
    if (typed.empty()) {
        refusal = "Name for a recording must be supplied.";
        return false;
    }
    if (IsClockVoiceName(typed)) {
        refusal = kReservedNameRefusal;
        return false;
    }
    refusal = CheckRecordingNameCharacters(typed);
    if (!refusal.empty())
        return false;
    // Written only after the checks have passed; a refused name leaves the caller's fileName as it
    // was.
    fileName = MakeWaveFileName(typed);
    return true;
}

std::string FindRecordingFile(const std::string& typed)
{
    // An empty name would otherwise be looked up as ".wav".
    if (typed.empty() || HasUnsafeNameCharacter(typed))
        return {};
    return FindFileNoCase(GetAppPaths().customFolder, MakeWaveFileName(typed));
}
