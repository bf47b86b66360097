#include <gtest/gtest.h>

#include <filesystem>

#include "core/AppPaths.h"
#include "model/RecordCollection.h"
#include "tests/support/TestSupport.h"
#include "transfer/ConfigTransfer.h"

namespace fs = std::filesystem;

namespace {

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
        for (const char* stock : {"gap.wav", "kshour00.wav", "ksnum05.wav"})
            WriteSilentWav(paths.soundsFolder + "/" + stock, 100);
        SetAppPaths(paths);
    }
    CAppPaths paths;
};

TEST(ConfigTransfer, ExportThenImportReproducesConfigurationAndSounds)
{
    RecordingNotifier notifier;
    ScratchDir dir;
    Machine here(dir, "here");
    WriteWav(here.paths.customFolder + "/Welcome.wav", {1, 2, 3});
    WriteWav(here.paths.customFolder + "/Unused.wav", {4});
    WriteWav(here.paths.customFolder + "/kshour00.wav", {7, 7}); // re-recorded hour
    CRecordCollection collection;
    ASSERT_TRUE(collection.AddCustomOffset("Welcome", false, "00:10.0"));
    ASSERT_TRUE(collection.AddTimeOffset(false, "00:30.0", "1"));
    collection.SetStartTime("14:00");
    ASSERT_TRUE(collection.Save(here.paths.configFile));

    const std::string exported = dir / "usb/event";
    ASSERT_TRUE(ExportConfiguration(collection, exported, here.paths));
    EXPECT_EQ(ReadBytes(exported + "/forDoruvan.xml"), ReadBytes(here.paths.configFile));
    EXPECT_EQ(ReadBytes(exported + "/Custom/kshour00.wav"), ReadBytes(here.paths.customFolder + "/kshour00.wav"))
        << "the re-recorded hour travels in place of the stock one";
    EXPECT_TRUE(fs::exists(exported + "/Custom/Welcome.wav"));
    EXPECT_TRUE(fs::exists(exported + "/Custom/gap.wav"));
    EXPECT_FALSE(fs::exists(exported + "/Custom/Unused.wav")) << "no message uses it";

    Machine there(dir, "there");
    fs::remove_all(there.paths.dataFolder);
    ASSERT_TRUE(ImportConfiguration(exported, there.paths));
    EXPECT_EQ(ReadBytes(there.paths.configFile), ReadBytes(here.paths.configFile));
    EXPECT_EQ(ReadBytes(there.paths.customFolder + "/Welcome.wav"), ReadBytes(here.paths.customFolder + "/Welcome.wav"));
    EXPECT_EQ(ReadBytes(there.paths.customFolder + "/kshour00.wav"), ReadBytes(here.paths.customFolder + "/kshour00.wav"));
    CRecordCollection imported;
    ASSERT_TRUE(imported.Load(there.paths.configFile));
    EXPECT_EQ(imported.GetCount(), 2);
    EXPECT_EQ(imported.GetStartTime(), "14:00");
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
    ASSERT_TRUE(ExportConfiguration(collection, exported, here.paths));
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
        RecordingNotifier notifier;
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (c.config)
            WriteBytes(folder + "/forDoruvan.xml", {'n', 'e', 'w'});
        if (c.custom)
            fs::create_directories(folder + "/Custom");
        EXPECT_FALSE(ImportConfiguration(folder, here.paths));
        ASSERT_EQ(notifier.notices.size(), 1u);
        EXPECT_EQ(notifier.notices[0].text, c.text);
        EXPECT_EQ(notifier.notices[0].title, "Import Error");
        EXPECT_EQ(ReadBytes(here.paths.configFile), (std::vector<uint8_t>{'o', 'l', 'd'}));
    }
}

} // namespace
