#include "capture/RecordingName.h"

#include <algorithm>
#include <cctype>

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
    // A folder part would put the recording outside the custom folder.
    if (typed.find('/') != std::string::npos || typed.find('\0') != std::string::npos) {
        refusal = "'" + typed + "' is not a valid PC file name";
        return false;
    }
    fileName = typed;
    std::transform(fileName.begin(), fileName.end(), fileName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (fileName.size() < 4 || fileName.compare(fileName.size() - 4, 4, ".wav") != 0)
        fileName += ".wav";
    return true;
}
