#include "core/ConfigBackup.h"

#include "core/AtomicFile.h"

bool KeepConfigurationCopy(const std::string& configFile, std::string& sentence)
{
    const std::string backup = configFile + ".bak";
    std::string error;
    if (!CopyFileReplacing(configFile, backup, error)) {
        sentence = "The file could not be kept: " + error;
        return false;
    }
    sentence = "The file as it was is kept as " + backup + ".";
    return true;
}
