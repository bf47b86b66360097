#include "core/ConfigBackup.h"

#include <sys/stat.h>

#include "core/AtomicFile.h"

bool KeepConfigurationCopy(const std::string& configFile, std::string& sentence)
{
    const std::string backup = configFile + ".bak";
    // A FIFO or a device would block the copy or never end it.
    struct stat info {};
    if (::stat(configFile.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        sentence = "The file could not be kept: it is not a regular file.";
        return false;
    }
    std::string error;
    if (!CopyFileReplacing(configFile, backup, error)) {
        sentence = "The file could not be kept: " + error;
        return false;
    }
    sentence = "The file as it was is kept as " + backup + ".";
    return true;
}
