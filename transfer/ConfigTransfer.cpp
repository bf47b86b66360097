/*
 * Moves a configuration with its recordings, start list and pronunciation list to a folder and
 * back. Export copies the sounds, then the companion files, and saves the configuration last.
 * Import first checks everything that could refuse it, then stages the files in one
 * CFileSetReplace and swaps them in with a single Commit, so a failure before that leaves the
 * present files in use. Failures come back as a false result with a CNotice for the caller to
 * show, while links left out are reported directly as warnings.
 */
#include "transfer/ConfigTransfer.h"

#include <filesystem>

#include "core/ClockVoiceWords.h"
#include "core/FileNames.h"
#include "core/FileSetReplace.h"
#include "core/ScheduleText.h"
#include "core/UserNotifier.h"
#include "model/RecordCollection.h"
#include "startlist/Pronunciations.h"
#include "startlist/StartListFile.h"
#include "transfer/FileOperation.h"

namespace fs = std::filesystem;

namespace {

// "data/Custom" gives "Custom". A path that ends in a separator gives an empty name, so the
// configured paths must come without one.
std::string LastComponent(const std::string& path)
{
    return fs::path(path).filename().string();
}

// Looks at the entry itself and not at what it points to. A missing path or an error counts as no
// link.
bool IsLink(const fs::path& path)
{
    std::error_code ec;
    return fs::is_symlink(path, ec);
}

// A link whose file lies in another folder: export and import never follow
// one, or a link in the Custom folder would carry any file of the machine.
bool LeadsOutside(const fs::path& path)
{
    if (!IsLink(path))
        return false;
    std::error_code ec;
    // Both sides are resolved, so a folder that is itself reached through a link still compares
    // equal. Custom/a.wav pointing to Custom/b.wav stays inside; one pointing to ../b.wav leads
    // outside. A path that can't be resolved counts as outside.
    const fs::path target = fs::weakly_canonical(path, ec);
    const fs::path folder = fs::weakly_canonical(path.parent_path(), ec);
    return ec || target.parent_path() != folder;
}

bool HasWaveSuffix(const std::string& name)
{
    // More than four characters, so a file called just ".wav" has no name and is refused;
    // "Intro.WAV" passes.
    return name.size() > 4 && ToLower(name.substr(name.size() - 4)) == ".wav";
}

// Gathers the names into one warning, such as "Left out, as links: a.wav, b.wav.", and stays
// silent when there are none.
void ReportLeftOut(const std::vector<std::string>& names, const std::string& why)
{
    if (names.empty())
        return;
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    SayNotice("Left out, " + why + ": " + list + ".", NoticeIcon::Warning);
}

// Stages the WAV files of `from` (no links, no folders, nothing else) to
// replace those of the same names in `to`; a link in the way will be
// replaced, never written through.
bool StageWaveFiles(CFileSetReplace& files, const std::string& from, const std::string& to, CNotice& failure)
{
    std::vector<std::string> links;
    std::error_code ec;
    // Neither opening nor stepping throws: an error ends the loop just as the end of the folder
    // does, and the check of `ec` after the loop tells the two apart.
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!HasWaveSuffix(name))
            continue;
        // Must come before the test for a regular file, which follows links and would accept a
        // link to one.
        if (it->is_symlink(ec)) {
            links.push_back(name);
            continue;
        }
        if (!it->is_regular_file(ec))
            continue;
        const fs::path target = fs::path(to) / name;
        std::string error;
        // Nothing in `to` is replaced yet. On failure the caller returns without Commit, hence the
        // promise in the message.
        if (!files.StageCopy(it->path().string(), target.string(), error)) {
            failure = {"Unable to copy " + it->path().string() + " to " + target.string() + ": " + error +
                           ". Nothing was imported.",
                       NoticeIcon::Error, "Error"};
            return false;
        }
    }
    if (ec) {
        failure = {"Unable to read the folder " + from + ": " + ec.message(), NoticeIcon::Error, "Error"};
        return false;
    }
    ReportLeftOut(links, "as links");
    return true;
}

} // namespace

// Uses the status of the entry itself, so a link whose target is missing also counts as something
// that would be replaced.
bool ExportWouldReplace(const std::string& folder, const CAppPaths& paths)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(fs::path(folder) / LastComponent(paths.configFile), ec));
}

// Collects first and copies afterwards. Each stock sound is taken in its custom version if there
// is one; then come the custom recordings that the collection knows. False means a copy failed,
// with the text left in `operation` for the caller.
bool CopySoundFiles(CFileOperation& operation, const std::string& target, const CRecordCollection& collection,
                    const CAppPaths& paths)
{
    std::vector<std::string> sources;
    for (const fs::path& stock : ListWaveFiles(paths.soundsFolder)) {
        // The name is compared without case, so a custom "intro.wav" takes the place of a stock
        // "Intro.wav". An empty result means the stock file goes.
        const std::string custom = FindFileNoCase(paths.customFolder, stock.filename().string());
        sources.push_back(custom.empty() ? stock.string() : custom);
    }
    for (const fs::path& recording : ListWaveFiles(paths.customFolder)) {
        const std::string name = recording.filename().string();
        // Cuts the four characters of the suffix: "Intro.wav" is looked up as "Intro". A custom
        // clock voice is skipped here and travels only if the loop above chose it in place of a
        // stock file; recordings unknown to the collection stay behind.
        if (!IsClockVoiceName(name) && collection.Exists(name.substr(0, name.size() - 4)))
            sources.push_back(recording.string());
    }
    std::vector<std::string> links;
    for (const std::string& source : sources) {
        // Less strict than the import: a link to a neighbour in the same folder is still copied,
        // only those leading elsewhere are left out.
        if (LeadsOutside(source)) {
            links.push_back(source);
            continue;
        }
        if (!operation.Copy(source, target))
            return false;
    }
    ReportLeftOut(links, "as links to files outside their folder");
    return true;
}

// The files beside the configuration that go with it: the start list it
// names and the pronunciation list, those that exist.
std::vector<std::string> CompanionFiles(const CRecordCollection& collection)
{
    // Names only, without a look at the disk; both callers skip a name that has no file. The start
    // list comes first, if the configuration names one.
    std::vector<std::string> names;
    if (!collection.GetStartListFile().empty())
        names.push_back(collection.GetStartListFile());
    names.push_back(kPronunciationsFileName);
    return names;
}

// Copies the companion files from one folder to another, replacing those
// there; a link is left out. False at the first failure, with its text.
bool CopyCompanionFiles(const CRecordCollection& collection, const std::string& from, const std::string& to,
                        CNotice& failure)
{
    for (const std::string& name : CompanionFiles(collection)) {
        const fs::path source = fs::path(from) / name;
        // A link on either side is passed over without a warning, so the file behind a link in the
        // target folder is never written through.
        if (!FileExists(source.string()) || IsLink(source) || IsLink(fs::path(to) / name))
            continue;
        std::string error;
        // Replaces each file at once rather than staging it, so if the second copy fails the first
        // is already in place.
        if (!CopyFileReplacing(source.string(), (fs::path(to) / name).string(), error)) {
            failure = {"Unable to copy " + source.string() + ": " + error, NoticeIcon::Error, "Error"};
            return false;
        }
    }
    return true;
}

// The start list and pronunciation list an imported configuration names,
// staged with its recordings so they are swapped in together.
bool StageCompanionFiles(CFileSetReplace& files, const CRecordCollection& collection, const std::string& from,
                         const std::string& to, CNotice& failure)
{
    for (const std::string& name : CompanionFiles(collection)) {
        const fs::path source = fs::path(from) / name;
        if (!FileExists(source.string()) || IsLink(source) || IsLink(fs::path(to) / name))
            continue;
        std::string error;
        // Joins the set that holds the recordings and takes effect only with the caller's Commit.
        if (!files.StageCopy(source.string(), (fs::path(to) / name).string(), error)) {
            failure = {"Unable to copy " + source.string() + ": " + error + ". Nothing was imported.",
                       NoticeIcon::Error, "Error"};
            return false;
        }
    }
    return true;
}

// The checks for links and for an existing configuration come before the first write, so those
// refusals leave the folder untouched. The configuration is written last: if a sound or companion
// file fails, no new configuration is left pointing at files that didn't arrive.
bool ExportConfiguration(CRecordCollection& collection, const std::string& folder, const CAppPaths& paths,
                         CNotice& failure, bool replaceConfiguration)
{
    CFileOperation operation;
    operation.SetOverwrite(false);
    const std::string custom = (fs::path(folder) / LastComponent(paths.customFolder)).string();
    const std::string config = (fs::path(folder) / LastComponent(paths.configFile)).string();
    // The export folder itself is checked too, since a link there would send all the files
    // somewhere else.
    for (const std::string& path : {folder, custom, config}) {
        if (IsLink(path)) {
            failure = {path + " is a link: nothing was exported.", NoticeIcon::Error, "Error"};
            return false;
        }
    }
    // Only the configuration file decides this; a folder that holds nothing but sounds is accepted
    // without replaceConfiguration.
    if (!replaceConfiguration && ExportWouldReplace(folder, paths)) {
        failure = {folder + " already holds a configuration: nothing was exported.", NoticeIcon::Error, "Error"};
        return false;
    }
    std::error_code ec;
    // Also creates the export folder itself when it is missing, as the parent of the custom
    // folder.
    fs::create_directories(custom, ec);
    if (!CopySoundFiles(operation, custom, collection, paths)) {
        failure = {operation.GetErrorString(), NoticeIcon::Error, "Error"};
        return false;
    }
    if (!CopyCompanionFiles(collection, paths.dataFolder, folder, failure))
        return false;
    // Writes the collection as it is in memory, including changes not yet saved to our own file.
    if (!collection.Save(config)) {
        failure = {collection.GetErrorText(), NoticeIcon::Error, "Error"};
        return false;
    }
    return true;
}

// Changes files only: the collection in memory isn't passed in, so after a true result the caller
// still works with the old one until it loads the configuration again.
bool ImportConfiguration(const std::string& folder, const CAppPaths& paths, CNotice& failure)
{
    const std::string config = (fs::path(folder) / LastComponent(paths.configFile)).string();
    const std::string custom = (fs::path(folder) / LastComponent(paths.customFolder)).string();
    if (!FileExists(config)) {
        failure = {"File " + config + " doesn't exist. Nothing imported.", NoticeIcon::Warning, "Import Error"};
        return false;
    }
    if (!FileExists(custom)) {
        failure = {"Folder " + custom + " doesn't exist. Nothing imported.", NoticeIcon::Warning, "Import Error"};
        return false;
    }

    std::error_code ec;
    // Compares the folders themselves and not their spelling, so a relative path or a link to the
    // data folder is recognised too. Importing it would mean replacing files with themselves.
    if (fs::equivalent(folder, paths.dataFolder, ec)) {
        failure = {folder + " is the data folder itself: there is nothing to import.", NoticeIcon::Warning,
                    "Import Error"};
        return false;
    }
    for (const std::string& path : {config, custom}) {
        if (IsLink(path)) {
            failure = {path + " is a link: nothing imported.", NoticeIcon::Warning, "Import Error"};
            return false;
        }
    }
    // Only a configuration that reads replaces ours.
    CRecordCollection incoming;
    // Loaded into a separate collection, which serves as the test and later names the companion
    // files to bring along.
    if (!incoming.Load(config)) {
        failure = {incoming.GetErrorText() + " Nothing imported.", NoticeIcon::Warning, "Import Error"};
        return false;
    }
    // The start list it names must read, or nothing is imported.
    if (!incoming.GetStartListFile().empty()) {
        // Read only to see that it can be; the list is dropped again and the file itself is copied
        // later.
        CStoredStartList list;
        std::string error;
        const fs::path listFile = fs::path(folder) / incoming.GetStartListFile();
        if (IsLink(listFile) || !LoadStartList(listFile.string(), list, error)) {
            // For a link, LoadStartList is never called and `error` stays empty, which is how the
            // message tells the two cases apart.
            failure = {(error.empty() ? listFile.string() + " is a link." : error) + " Nothing imported.",
                        NoticeIcon::Warning, "Import Error"};
            return false;
        }
    }
    // The staged recordings need their folder, which may not exist yet on a fresh installation.
    fs::create_directories(paths.customFolder, ec);
    // Everything is copied beside its place first and swapped in together:
    // a full disk or a kill half-way leaves our recordings and configuration
    // as they were, never some replaced under the old configuration.
    CFileSetReplace files(true);
    // The first stage that fails has filled `failure`, and the second isn't tried.
    if (!StageWaveFiles(files, custom, paths.customFolder, failure) ||
        !StageCompanionFiles(files, incoming, folder, paths.dataFolder, failure))
        return false;
    std::string error;
    // A configuration kept elsewhere through a link is replaced there.
    const std::string configTarget = IsLink(paths.configFile) ? fs::weakly_canonical(paths.configFile, ec).string()
                                                              : paths.configFile;
    // Staged last, in the same set as the recordings, so that the new configuration never stands
    // beside the old sounds.
    if (!files.StageCopy(config, configTarget, error)) {
        failure = {"Unable to copy " + config + " to " + paths.configFile + ": " + error + ". Nothing was imported.",
                    NoticeIcon::Error, "Error"};
        return false;
    }
    // Up to here our files are as they were; this is the one step that puts the new ones in place.
    if (!files.Commit(error)) {
        failure = {"Unable to put the imported files in place in " + paths.dataFolder + ": " + error +
                        ". Nothing was imported.",
                    NoticeIcon::Error, "Error"};
        return false;
    }
    return true;
}

// Tells beforehand what an import would do, without changing anything: how many sounds the folder
// brings and which of them we already have. Useful for a question to the user before
// ImportConfiguration; it doesn't check that the configuration can be read.
CImportEffect DescribeImport(const std::string& folder, const CAppPaths& paths)
{
    CImportEffect effect;
    for (const fs::path& file : ListWaveFiles((fs::path(folder) / LastComponent(paths.customFolder)).string())) {
        ++effect.sounds;
        // Found without regard to case, and listed by the incoming file's name without its suffix:
        // "Intro.wav" appears as "Intro".
        if (!FindFileNoCase(paths.customFolder, file.filename().string()).empty())
            effect.replaced.push_back(file.stem().string());
    }
    return effect;
}
