// startlist import|show|remove: the start list kept beside the configuration.
#include <cstdio>
#include <filesystem>

#include "cli/CliCommands.h"
#include "core/AppPaths.h"
#include "core/UserNotifier.h"
#include "model/RecordCollection.h"
#include "startlist/StartListFile.h"
#include "startlist/StartListReader.h"

namespace {

// Fills the options from the command line; on false the message has been shown already, and the
// caller returns the usage exit code.
bool ReadOptions(const CCliArgs& args, CStartListOptions& options)
{
    if (auto it = args.options.find("--start-name"); it != args.options.end())
        options.startName = it->second;
    if (auto it = args.options.find("--race"); it != args.options.end()) {
        options.race = std::atoi(it->second.c_str());
        // atoi stops at the first character that is no digit, so "2x" would pass as 2; the second
        // test rejects it. "0" and an empty value both give 0 and fail the first test.
        if (options.race < 1 || it->second.find_first_not_of("0123456789") != std::string::npos) {
            ShowMessage("--race needs the number of a race (1, 2, ...), not \"" + it->second + "\".", NoticeIcon::Error);
            return false;
        }
    }
    options.keepClockTime = args.options.count("--keep-clock-time") != 0;
    return true;
}

// Works in a fixed order: read and check the source, write the list file, then enter its name in
// the configuration. A file that can't be read therefore changes nothing.
int Import(CRecordCollection& collection, const CCliArgs& args)
{
    CStoredStartList stored;
    // The first argument is the word "import" itself, so one file makes two.
    if (args.arguments.size() != 2) {
        ShowMessage("startlist import needs one file. Try 'kestrune-cli startlist --help'.", NoticeIcon::Error);
        return kExitUsage;
    }
    if (!ReadOptions(args, stored.options))
        return kExitUsage;
    // The path is stored with the list, and an absolute one keeps its meaning when a later run
    // starts in another folder.
    stored.source = std::filesystem::absolute(args.arguments[1]).string();
    CStartListRead read = ReadStartListFile(stored.source, stored.options);
    if (!read.ok) {
        ShowMessage(read.error + " The start list was not changed.", NoticeIcon::Error);
        return 1;
    }
    // Notes are warnings and don't stop the import.
    for (const std::string& note : read.notes)
        ShowMessage(note, NoticeIcon::Warning);
    stored.list = std::move(read.list);
    // A name already in the configuration is used again, so a second import overwrites the same
    // file and the configuration needs no saving.
    const std::string name = collection.GetStartListFile().empty() ? kStartListFileName : collection.GetStartListFile();
    const std::string path = StartListPath(GetAppPaths().dataFolder, name);
    // Asked before the save, since afterwards the file is there in either case.
    const bool existed = std::filesystem::exists(path);
    std::string error;
    if (!SaveStartList(path, stored, error)) {
        ShowMessage(error, NoticeIcon::Error);
        return 1;
    }
    if (collection.GetStartListFile() != name) {
        collection.SetStartListFile(name);
        if (!collection.Save(GetAppPaths().configFile)) {
            ShowMessage(collection.GetErrorText(), NoticeIcon::Error);
            // If the configuration can't be saved, a list file new with this import is taken away
            // again, so no file is left that the configuration doesn't name. A file that was there
            // before is kept.
            if (!existed)
                std::filesystem::remove(path);
            return 1;
        }
    }
    std::printf("Imported %zu entries (%s) from %s\n", stored.list.Entries().size(), read.format.c_str(),
                stored.source.c_str());
    return 0;
}

// Prints one line per entry with tabs between the fields. An entry without a time keeps its empty
// first field, so the columns stay in place.
int Show(CRecordCollection& collection, const CCliArgs&)
{
    if (collection.GetStartListFile().empty()) {
        ShowMessage("No start list has been imported. Try 'kestrune-cli startlist import FILE'.");
        return 1;
    }
    CStoredStartList stored;
    std::string error;
    if (!LoadStartList(StartListPath(GetAppPaths().dataFolder, collection.GetStartListFile()), stored, error)) {
        ShowMessage(error, NoticeIcon::Error);
        return 1;
    }
    for (const CStartEntry& e : stored.list.Entries()) {
        std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", e.timed ? FormatStartTime(e.start).c_str() : "", e.bib.c_str(),
                    e.Name().c_str(), e.className.c_str(), e.club.c_str(), e.place.c_str());
    }
    return 0;
}

// Having nothing to remove counts as success here, while Show returns 1 when there is no list.
int Remove(CRecordCollection& collection, const CCliArgs&)
{
    const std::string name = collection.GetStartListFile();
    if (name.empty()) {
        std::printf("No start list was imported; nothing was removed.\n");
        return 0;
    }
    // The configuration lets go of the name before the file is deleted. If the save fails, the
    // file is still there for the saved name; if the deletion fails, the file is left over but no
    // longer named, and the error is ignored.
    collection.SetStartListFile("");
    if (!collection.Save(GetAppPaths().configFile)) {
        ShowMessage(collection.GetErrorText(), NoticeIcon::Error);
        return 1;
    }
    std::error_code ec;
    std::filesystem::remove(StartListPath(GetAppPaths().dataFolder, name), ec);
    std::printf("Removed the start list.\n");
    return 0;
}

} // namespace

int RunStartList(const CCliArgs& args)
{
    // Only the changes lock the configuration: show works beside the desktop program.
    const std::string action = args.arguments.empty() ? "" : args.arguments[0];
    // Import goes through with any number of arguments because it checks them itself and gives a
    // closer message; show and remove with extra words fall through to the general one.
    if (action == "import")
        return WithEditedConfiguration<Import, true>(args);
    if (action == "show" && args.arguments.size() == 1)
        return WithConfiguration<Show, true>(args);
    if (action == "remove" && args.arguments.size() == 1)
        return WithEditedConfiguration<Remove, true>(args);
    ShowMessage("startlist needs one of import FILE, show or remove. Try 'kestrune-cli startlist --help'.",
                NoticeIcon::Error);
    return kExitUsage;
}
