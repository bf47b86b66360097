/*
 * Exports a configuration with its recordings to a folder and imports it again, checking the bytes
 * on disk and the exact messages shown. Most tests make a Machine inside a ScratchDir, call the
 * Export or Import wrapper, and read the notices from a RecordingNotifier that must be alive
 * during the call. The refusal and full-disk tests place old contents first, so that a change to
 * them would show. The paths go to each transfer as an argument, which lets one test play two
 * machines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

#include "core/AppPaths.h"
#include "model/RecordCollection.h"
#include "tests/support/TestSupport.h"
#include "transfer/ConfigTransfer.h"

namespace fs = std::filesystem;

namespace {

// Export and import as a front end calls them: a failure they return is
// shown, so the notices hold everything the user is told, in order.
bool Export(CRecordCollection& collection, const std::string& folder, const CAppPaths& paths,
            bool replaceConfiguration = false)
{
    CNotice failure;
    // Success does not mean silence: a transfer can return true and still have shown a notice of
    // its own, such as the list of links left out.
    if (ExportConfiguration(collection, folder, paths, failure, replaceConfiguration))
        return true;
    ShowMessage(failure);
    return false;
}

bool Import(const std::string& folder, const CAppPaths& paths)
{
    CNotice failure;
    // The failure is filled in for the caller and shown here, so a refused import gives one notice
    // in the tests below.
    if (ImportConfiguration(folder, paths, failure))
        return true;
    ShowMessage(failure);
    return false;
}

// One machine's folders: a data folder with its Custom folder, and a sounds
// folder with a small stand-in for the stock voice.
struct Machine {
    explicit Machine(const ScratchDir& dir, const std::string& name)
    {
        paths.dataFolder = dir / (name + "/data");
        paths.customFolder = paths.dataFolder + "/Custom";
        paths.configFile = paths.dataFolder + "/forDoruvan.xml";
        paths.soundsFolder = dir / (name + "/sounds");
        fs::create_directories(paths.customFolder);
        fs::create_directories(paths.soundsFolder);
        // These three files, 2205 samples each, are the stock recordings that an export brings
        // along; the last test in this file lists them by name.
        for (const char* stock : {"gap.wav", "kshour00.wav", "ksnum05.wav"})
            WriteSilentWav(paths.soundsFolder + "/" + stock, 100);
        // Sets the program-wide paths too, so the Machine made last is the current one.
        SetAppPaths(paths);
    }
    CAppPaths paths;
};

TEST(ConfigTransfer, ExportThenImportReproducesConfigurationAndSounds)
{
    RecordingNotifier notifier;
    ScratchDir dir;
    Machine here(dir, "here");
    // Each recording gets different samples, so a byte comparison shows which file ended up under
    // a name.
    WriteWav(here.paths.customFolder + "/Welcome.wav", {1, 2, 3});
    WriteWav(here.paths.customFolder + "/Unused.wav", {4});
    WriteWav(here.paths.customFolder + "/kshour00.wav", {7, 7}); // re-recorded hour
    CRecordCollection collection;
    ASSERT_TRUE(collection.AddCustomOffset("Welcome", false, "00:10.0"));
    ASSERT_TRUE(collection.AddTimeOffset(false, "00:30.0", "1"));
    collection.SetStartTime("14:00");
    // Saved first, because the exported configuration is compared byte for byte with this file.
    ASSERT_TRUE(collection.Save(here.paths.configFile));

    // Neither usb nor event exists yet: the export has to make both levels.
    const std::string exported = dir / "usb/event";
    ASSERT_TRUE(Export(collection, exported, here.paths));
    EXPECT_EQ(ReadBytes(exported + "/forDoruvan.xml"), ReadBytes(here.paths.configFile));
    EXPECT_EQ(ReadBytes(exported + "/Custom/kshour00.wav"), ReadBytes(here.paths.customFolder + "/kshour00.wav"))
        << "the re-recorded hour travels in place of the stock one";
    EXPECT_TRUE(fs::exists(exported + "/Custom/Welcome.wav"));
    EXPECT_TRUE(fs::exists(exported + "/Custom/gap.wav"));
    EXPECT_FALSE(fs::exists(exported + "/Custom/Unused.wav")) << "no message uses it";

    Machine there(dir, "there");
    // The receiving side loses its whole data folder, so the import must create it, and Custom
    // with it, before it can write.
    fs::remove_all(there.paths.dataFolder);
    ASSERT_TRUE(Import(exported, there.paths));
    EXPECT_EQ(ReadBytes(there.paths.configFile), ReadBytes(here.paths.configFile));
    EXPECT_EQ(ReadBytes(there.paths.customFolder + "/Welcome.wav"), ReadBytes(here.paths.customFolder + "/Welcome.wav"));
    EXPECT_EQ(ReadBytes(there.paths.customFolder + "/kshour00.wav"), ReadBytes(here.paths.customFolder + "/kshour00.wav"));
    CRecordCollection imported;
    ASSERT_TRUE(imported.Load(there.paths.configFile));
    // One custom offset and one time offset were added, which makes two records after loading.
    EXPECT_EQ(imported.GetCount(), 2);
    EXPECT_EQ(imported.GetStartTime(), "14:00");
    // A round trip with nothing left out and nothing refused tells the user nothing.
    EXPECT_TRUE(notifier.notices.empty());
}

TEST(ConfigTransfer, ExportKeepsFilesAlreadyThere)
{
    RecordingNotifier notifier;
    ScratchDir dir;
    Machine here(dir, "here");
    CRecordCollection collection;
    const std::string exported = dir / "out";
    fs::create_directories(exported + "/Custom");
    WriteWav(exported + "/Custom/gap.wav", {9});
    // The folder has a Custom folder but no configuration, so replaceConfiguration can stay false.
    // The stock gap.wav meets a file of that name and goes beside it as a copy, leaving the
    // one-sample file as it was.
    ASSERT_TRUE(Export(collection, exported, here.paths));
    EXPECT_EQ(ReadBytes(exported + "/Custom/gap.wav"), MakeWavBytes({9}));
    EXPECT_EQ(ReadBytes(exported + "/Custom/Copy of gap.wav"), ReadBytes(here.paths.soundsFolder + "/gap.wav"));
}

TEST(ConfigTransfer, ImportRefusesAnIncompleteFolder)
{
    ScratchDir dir;
    Machine here(dir, "here");
    WriteBytes(here.paths.configFile, {'o', 'l', 'd'});
    const std::string folder = dir / "incoming";
    fs::create_directories(folder);

    struct Case {
        bool config, custom;
        std::string text;
    } cases[] = {
        {false, true, "File " + folder + "/forDoruvan.xml doesn't exist. Nothing imported."},
        {true, false, "Folder " + folder + "/Custom doesn't exist. Nothing imported."},
    };
    for (const auto& c : cases) {
        // A new notifier for each case keeps the count at one notice, with nothing carried over
        // from the case before.
        RecordingNotifier notifier;
        // The folder is built anew each time; otherwise the Custom folder of the first case would
        // still be there in the second, which is about its absence.
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (c.config)
            WriteBytes(folder + "/forDoruvan.xml", {'n', 'e', 'w'});
        if (c.custom)
            fs::create_directories(folder + "/Custom");
        EXPECT_FALSE(Import(folder, here.paths));
        ASSERT_EQ(notifier.notices.size(), 1u);
        EXPECT_EQ(notifier.notices[0].text, c.text);
        EXPECT_EQ(notifier.notices[0].title, "Import Error");
        // The old configuration is not a valid one, which does not matter here: the test needs
        // bytes it can recognise.
        EXPECT_EQ(ReadBytes(here.paths.configFile), (std::vector<uint8_t>{'o', 'l', 'd'}));
    }
}

std::string Text(const std::string& path)
{
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// A folder as export leaves it, with one recording and a configuration.
std::string MakeExported(const ScratchDir& dir, const std::string& name)
{
    const std::string folder = dir / name;
    fs::create_directories(folder + "/Custom");
    WriteWav(folder + "/Custom/Welcome.wav", {5, 6});
    // The start time of 09:00 sets this configuration apart from those of the tests' own
    // collections, so a replaced file can be told from a kept one.
    CRecordCollection collection;
    collection.AddCustomOffset("Welcome", false, "00:10.0");
    collection.SetStartTime("09:00");
    collection.Save(folder + "/forDoruvan.xml");
    return folder;
}

TEST(ConfigTransfer, ImportTakesOnlyTheConfigurationAndWavFilesAndReplacesAtomically)
{
    RecordingNotifier notifier;
    ScratchDir dir;
    Machine here(dir, "here");
    const std::string incoming = MakeExported(dir, "incoming");
    // Three things that must stay behind: a file that is no WAV, a subfolder with a WAV in it, and
    // a link with a WAV name that points outside the folder.
    WriteBytes(incoming + "/Custom/notes.txt", {'n'});
    fs::create_directories(incoming + "/Custom/sub");
    WriteWav(incoming + "/Custom/sub/deep.wav", {1});
    WriteBytes(dir / "secret", {'s'});
    fs::create_symlink(dir / "secret", incoming + "/Custom/stolen.wav");
    // Our own recording of that name is a link out of the data folder.
    WriteBytes(dir / "mine", {'m'});
    // Writing to Welcome.wav by opening it would follow this link and change the file outside. The
    // import has to put a new file in the link's place.
    fs::create_symlink(dir / "mine", here.paths.customFolder + "/Welcome.wav");
    // A reader that has the old configuration keeps it whole.
    WriteBytes(here.paths.configFile, {'o', 'l', 'd'});
    // A hard link shares the file's contents. Rewriting the configuration in place would change
    // what the link shows, while putting a new file under the name leaves the link with the old
    // bytes.
    fs::create_hard_link(here.paths.configFile, dir / "reader");

    ASSERT_TRUE(Import(incoming, here.paths));
    EXPECT_EQ(ReadBytes(here.paths.configFile), ReadBytes(incoming + "/forDoruvan.xml"));
    EXPECT_EQ(Text(dir / "reader"), "old") << "replaced by a new file, not rewritten in place";
    EXPECT_EQ(Text(dir / "mine"), "m") << "no write through a link";
    EXPECT_FALSE(fs::is_symlink(here.paths.customFolder + "/Welcome.wav"));
    EXPECT_EQ(ReadBytes(here.paths.customFolder + "/Welcome.wav"), MakeWavBytes({5, 6}));
    // symlink_status looks at the link itself, so a link copied as a link would be found even if
    // its target were missing.
    for (const char* name : {"notes.txt", "sub", "stolen.wav"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(here.paths.customFolder + "/" + name))) << name;
    // The text file and the subfolder are passed over without a word; the link alone is named.
    EXPECT_EQ(notifier.Texts(), std::vector<std::string>{"Left out, as links: stolen.wav."});
    // The two entries are Custom and forDoruvan.xml, so anything more would be a leftover.
    EXPECT_EQ(std::distance(fs::directory_iterator(here.paths.dataFolder), {}), 2) << "no temporary file left";
}

TEST(ConfigTransfer, ImportRefusesWhatCannotBeTakenAndChangesNothing)
{
    ScratchDir dir;
    Machine here(dir, "here");
    WriteBytes(here.paths.configFile, {'o', 'l', 'd'});
    const std::string folder = MakeExported(dir, "incoming");
    const std::string config = folder + "/forDoruvan.xml";
    // The copy is taken while the configuration is still good. The last case links to it, so its
    // contents cannot be the reason for that refusal.
    fs::copy_file(config, dir / "elsewhere.xml");
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string importFrom;
        std::string text;
    };
    // The order matters, since the cases change the same file one after the other: it is left
    // alone, then overwritten with xy, then replaced by a FIFO, then by a link. The FIFO has no
    // writer, so opening it for an ordinary read would block; its type has to be checked before
    // that.
    const std::vector<Case> cases = {
        {"the data folder itself", [] {}, here.paths.dataFolder,
         here.paths.dataFolder + " is the data folder itself: there is nothing to import."},
        {"not a configuration", [&] { WriteBytes(config, {'x', 'y'}); }, folder,
         config + " contains data from previous incompatible version of Kestrune. Nothing imported."},
        {"a FIFO", [&] { fs::remove(config); mkfifo(config.c_str(), 0600); }, folder,
         "Unable to read " + config + ": it is not a regular file. Nothing imported."},
        {"a link", [&] { fs::remove(config); fs::create_symlink(dir / "elsewhere.xml", config); }, folder,
         config + " is a link: nothing imported."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        WriteBytes(here.paths.dataFolder + "/Custom/forDoruvan.xml", {}); // so the data folder looks exported
        RecordingNotifier notifier;
        test.make();
        EXPECT_FALSE(Import(test.importFrom, here.paths));
        EXPECT_EQ(notifier.Texts(), std::vector<std::string>{test.text});
        EXPECT_EQ(Text(here.paths.configFile), "old");
        // The incoming folder does hold a Welcome.wav, so its absence here shows that no recording
        // came over before the refusal.
        EXPECT_FALSE(fs::exists(here.paths.customFolder + "/Welcome.wav"));
        fs::remove(here.paths.dataFolder + "/Custom/forDoruvan.xml");
    }
}

TEST(ConfigTransfer, ExportReplacesAConfigurationOnlyWhenAskedAndFollowsNoLinkOut)
{
    ScratchDir dir;
    Machine here(dir, "here");
    WriteWav(here.paths.customFolder + "/Welcome.wav", {1});
    WriteBytes(dir / "shadow", {'s'});
    // Secret.wav has the name of a recording but leads out of the Custom folder. The collection
    // uses it below, so the export cannot pass it over as unused.
    fs::create_symlink(dir / "shadow", here.paths.customFolder + "/Secret.wav");
    CRecordCollection collection;
    collection.AddCustomOffset("Welcome", false, "00:10.0");
    collection.AddCustomOffset("Secret", false, "00:20.0");

    const std::string folder = MakeExported(dir, "usb");
    const std::vector<uint8_t> theirs = ReadBytes(folder + "/forDoruvan.xml");
    {
        RecordingNotifier notifier;
        // The question asked beforehand and the refusal of the export itself must agree on the
        // same folder.
        EXPECT_TRUE(ExportWouldReplace(folder, here.paths));
        EXPECT_FALSE(Export(collection, folder, here.paths));
        EXPECT_EQ(notifier.Texts(), std::vector<std::string>{folder + " already holds a configuration: nothing was exported."});
        EXPECT_EQ(ReadBytes(folder + "/forDoruvan.xml"), theirs);
    }
    {
        RecordingNotifier notifier;
        // The flag covers the configuration and not the recordings: Welcome.wav in the folder
        // holds {5, 6} and stays, and ours, {1}, goes beside it as a copy. The link is left out
        // with a notice, and the export still succeeds.
        ASSERT_TRUE(Export(collection, folder, here.paths, true));
        EXPECT_NE(ReadBytes(folder + "/forDoruvan.xml"), theirs);
        EXPECT_EQ(notifier.Texts(), std::vector<std::string>{"Left out, as links to files outside their folder: " +
                                                             here.paths.customFolder + "/Secret.wav."});
        EXPECT_FALSE(fs::exists(folder + "/Custom/Secret.wav"));
        EXPECT_EQ(ReadBytes(folder + "/Custom/Copy of Welcome.wav"), MakeWavBytes({1}));
    }
    {
        RecordingNotifier notifier;
        const std::string linked = dir / "linked";
        fs::create_directories(linked);
        // Writing into this Custom would end up in the machine's own data folder, so the export
        // stops when it meets the link.
        fs::create_symlink(dir / "here/data", linked + "/Custom");
        EXPECT_FALSE(Export(collection, linked, here.paths));
        EXPECT_EQ(notifier.Texts(), std::vector<std::string>{linked + "/Custom is a link: nothing was exported."});
    }
}

TEST(ConfigTransfer, ExportingALongNameTwiceEndsWithAReason)
{
    RecordingNotifier notifier;
    ScratchDir dir;
    Machine here(dir, "here");
    // With .wav the name is 252 characters long, which fits the usual limit of 255. "Copy of "
    // adds 8 and makes 260, so the first export works and the second finds no name for its copy.
    const std::string name(248, 'r');
    WriteWav(here.paths.customFolder + "/" + name + ".wav", {1});
    CRecordCollection collection;
    ASSERT_TRUE(collection.AddCustomOffset(name, false, "00:10.0"));
    const std::string folder = dir / "usb";
    ASSERT_TRUE(Export(collection, folder, here.paths));
    // Replacing is allowed here, so the configuration from the first export cannot be what stops
    // the second.
    EXPECT_FALSE(Export(collection, folder, here.paths, true));
    ASSERT_FALSE(notifier.notices.empty());
    EXPECT_EQ(notifier.notices.back().text,
              "No name is free for a copy of " + folder + "/Custom/" + name + ".wav: File name too long.");
}

std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory is read in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

// The disk fills half-way through an import: our recordings and our
// configuration stay as they were, and nothing is left beside them.
TEST(ConfigTransfer, ImportOnAFullDiskChangesNothing)
{
    // The disk holds 1 MiB, while Big.wav below has 1048576 samples of two bytes, 2 MiB, and
    // cannot fit.
    SmallDisk disk(1 << 20);
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    ScratchDir dir;
    CAppPaths paths;
    paths.dataFolder = disk / "data";
    paths.customFolder = paths.dataFolder + "/Custom";
    paths.configFile = paths.dataFolder + "/forDoruvan.xml";
    fs::create_directories(paths.customFolder);
    WriteBytes(paths.configFile, {'o', 'l', 'd'});
    WriteWav(paths.customFolder + "/Welcome.wav", {1, 2});
    // The incoming folder lies outside the small disk, so space runs out at the destination and
    // not while the fixture is written.
    const std::string incoming = MakeExported(dir, "incoming");
    WriteWav(incoming + "/Custom/Big.wav", std::vector<int16_t>(1 << 20, 3));

    RecordingNotifier notifier;
    EXPECT_FALSE(Import(incoming, paths));
    EXPECT_EQ(notifier.Texts(), std::vector<std::string>{"Unable to copy " + incoming + "/Custom/Big.wav to " +
                                                         paths.customFolder +
                                                         "/Big.wav: No space left on device. Nothing was imported."});
    EXPECT_EQ(Text(paths.configFile), "old");
    // The incoming Welcome.wav holds {5, 6}. Ours must still be {1, 2} whichever of the two
    // recordings was copied first, so nothing may be replaced until all copies have succeeded.
    EXPECT_EQ(ReadBytes(paths.customFolder + "/Welcome.wav"), MakeWavBytes({1, 2}));
    // Listing both folders also catches temporary files whose names the test does not know.
    EXPECT_EQ(Names(paths.dataFolder), (std::vector<std::string>{"Custom", "forDoruvan.xml"}));
    EXPECT_EQ(Names(paths.customFolder), std::vector<std::string>{"Welcome.wav"});
}

// The disk fills while a recording is exported: the message names that file
// and the reason, and no half copy is left.
TEST(ConfigTransfer, ExportOnAFullDiskNamesTheFileAndLeavesNoHalfCopy)
{
    SmallDisk disk(1 << 20);
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    RecordingNotifier notifier;
    ScratchDir dir;
    Machine here(dir, "here");
    WriteWav(here.paths.customFolder + "/Big.wav", std::vector<int16_t>(1 << 20, 3));
    CRecordCollection collection;
    // Big.wav has to be used by a record, or the export would leave it out and the disk would not
    // fill.
    collection.AddCustomOffset("Big", false, "00:10.0");
    const std::string folder = disk / "usb";

    EXPECT_FALSE(Export(collection, folder, here.paths));
    EXPECT_EQ(notifier.Texts(), std::vector<std::string>{"Unable to copy " + here.paths.customFolder + "/Big.wav to " +
                                                         folder + "/Custom/Big.wav: No space left on device."});
    // The small stock recordings that were copied stay after the failure; just the unfinished
    // Big.wav is removed. An import on a full disk, by contrast, takes everything back.
    EXPECT_EQ(Names(folder + "/Custom"), (std::vector<std::string>{"gap.wav", "kshour00.wav", "ksnum05.wav"}));
    // Without a configuration the folder does not pass for a finished export.
    EXPECT_FALSE(fs::exists(folder + "/forDoruvan.xml"));
}

} // namespace
