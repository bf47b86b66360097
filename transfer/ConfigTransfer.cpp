#include "transfer/ConfigTransfer.h"

#include <filesystem>

#include "core/FileNames.h"
#include "core/ScheduleText.h"
#include "core/UserNotifier.h"
#include "model/RecordCollection.h"
#include "transfer/FileOperation.h"

namespace fs = std::filesystem;

namespace {

std::string LastComponent(const std::string& path)
{
    return fs::path(path).filename().string();
}

} // namespace

bool CopySoundFiles(CFileOperation& operation, const std::string& target, const CRecordCollection& collection,
                    const CAppPaths& paths)
{
    std::vector<std::string> sources;
    for (const fs::path& stock : ListWaveFiles(paths.soundsFolder)) {
        const std::string custom = FindFileNoCase(paths.customFolder, stock.filename().string());
        sources.push_back(custom.empty() ? stock.string() : custom);
    }
    for (const fs::path& recording : ListWaveFiles(paths.customFolder)) {
        const std::string name = recording.filename().string();
        if (!IsClockVoiceName(name) && collection.Exists(name.substr(0, name.size() - 4)))
            sources.push_back(recording.string());
    }
    for (const std::string& source : sources) {
        if (!operation.Copy(source, target)) {
            operation.ShowErrorMessage();
            return false;
        }
    }
    return true;
}

bool ExportConfiguration(CRecordCollection& collection, const std::string& folder, const CAppPaths& paths)
{
    CFileOperation operation;
    operation.SetOverwrite(false);
    const std::string custom = (fs::path(folder) / LastComponent(paths.customFolder)).string();
    std::error_code ec;
    fs::create_directories(custom, ec);
    if (!CopySoundFiles(operation, custom, collection, paths))
        return false;
    const std::string config = (fs::path(folder) / LastComponent(paths.configFile)).string();
    if (!collection.Save(config)) {
        ShowMessage(collection.GetErrorText(), NoticeIcon::Error, "Error");
        return false;
    }
    return true;
}

bool ImportConfiguration(const std::string& folder, const CAppPaths& paths)
{
    const std::string config = (fs::path(folder) / LastComponent(paths.configFile)).string();
    const std::string custom = (fs::path(folder) / LastComponent(paths.customFolder)).string();
    if (!FileExists(config)) {
        ShowMessage("File " + config + " doesn't exist. Nothing imported.", NoticeIcon::Warning, "Import Error");
        return false;
    }
    if (!FileExists(custom)) {
        ShowMessage("Folder " + custom + " doesn't exist. Nothing imported.", NoticeIcon::Warning, "Import Error");
        return false;
    }

    CFileOperation operation;
    operation.SetOverwrite(true);
    std::error_code ec;
    fs::create_directories(paths.dataFolder, ec);
    if (!operation.Copy(custom, paths.dataFolder)) {
        operation.ShowErrorMessage();
        return false;
    }
    if (fs::equivalent(config, paths.configFile, ec))
        return true; // importing the data folder itself
    fs::copy_file(config, paths.configFile, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        ShowMessage("Unable to copy " + config + " to " + paths.configFile + ": " + ec.message(), NoticeIcon::Error,
                    "Error");
        return false;
    }
    return true;
}
