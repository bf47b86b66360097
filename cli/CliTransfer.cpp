// export and import: a whole configuration with its sounds, to or from a folder.
#include <cstdio>
#include <filesystem>

#include "cli/CliCommands.h"
#include "core/AppPaths.h"
#include "core/ConfigLock.h"
#include "core/UserNotifier.h"
#include "model/RecordCollection.h"
#include "transfer/ConfigTransfer.h"

int RunExport(CRecordCollection& collection, const CCliArgs& args)
{
    if (!OneArgument(args, "folder"))
        return kExitUsage;
    const std::string folder = std::filesystem::absolute(args.arguments[0]).string();
    const bool replace = args.options.count("--replace") != 0;
    // Asked before the export starts, so a refusal leaves the folder untouched.
    if (!replace && ExportWouldReplace(folder, GetAppPaths())) {
        ShowMessage(folder + " already holds a configuration: nothing was exported. Add --replace to replace it.",
                    NoticeIcon::Error);
        return 1;
    }
    // The failure is a complete notice, shown as it is and not wrapped in an error text here.
    if (CNotice failure; !ExportConfiguration(collection, folder, GetAppPaths(), failure, replace)) {
        ShowMessage(failure);
        return 1;
    }
    std::printf("Exported %d messages to %s\n", collection.GetCount(), folder.c_str());
    return 0;
}

int RunImport(const CCliArgs& args)
{
    if (!OneArgument(args, "folder"))
        return kExitUsage;
    const std::string folder = std::filesystem::absolute(args.arguments[0]).string();
    // Import replaces the configuration: it waits for other changes, and is
    // refused while the desktop program holds it.
    std::error_code ec;
    // The configuration file to be locked lies in the data folder, which may not exist before the
    // first run. An error isn't reported at this point; the run goes on to the lock.
    std::filesystem::create_directories(GetAppPaths().dataFolder, ec);
    // Declared at function level so that it covers both the import and the reading back below.
    CConfigLock lock;
    if (!lock.LockForEdit(GetAppPaths().configFile)) {
        ShowMessage(lock.GetErrorText(), NoticeIcon::Error);
        return 1;
    }
    if (CNotice failure; !ImportConfiguration(folder, GetAppPaths(), failure)) {
        ShowMessage(failure);
        return 1;
    }
    // The new configuration is read back from disk, which gives the count to print and turns a
    // configuration that can't be loaded into exit code 1.
    CRecordCollection collection;
    if (!collection.Load(GetAppPaths().configFile)) {
        ShowMessage(collection.GetErrorText());
        return 1;
    }
    std::printf("Imported %d messages into %s\n", collection.GetCount(), GetAppPaths().dataFolder.c_str());
    return 0;
}
