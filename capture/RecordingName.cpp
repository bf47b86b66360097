/*
 * Turns a typed name into a file name, stopping at the first refusal: empty, reserved, then
 * forbidden characters.
 */
#include "capture/RecordingName.h"

#include <algorithm>
#include <cctype>

std::string CheckRecordingNameCharacters(const std::string& typed)
{
    // Unsigned, because bytes of UTF-8 letters from 0x80 up could be negative as plain char and be
    // refused as below 0x20.
    for (unsigned char c : typed) {
        if (c == '/' || c == '\\' || c == '<' || c == '>' || c < 0x20 || c == 0x7f)
            return "'" + typed + "' is not a valid PC file name";
    }
    return {};
}

std::string MakeWaveFileName(const std::string& typed)
{
    std::string fileName = typed;
    std::transform(fileName.begin(), fileName.end(), fileName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The length test keeps size() - 4 from wrapping on short names. "Call.WAV" is already lower
    // case here and gains no second extension.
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
    if (typed.rfind("kshour", 0) == 0 || typed.rfind("ksnum", 0) == 0) {
        refusal = "Names starting 'kshour' or 'ksnum' are reserved.";
        return false;
    }
    refusal = CheckRecordingNameCharacters(typed);
    if (!refusal.empty())
        return false;
    fileName = MakeWaveFileName(typed);
    return true;
}
