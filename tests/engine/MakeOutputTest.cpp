/*
 * Runs MakeOutput in a scratch folder and checks the file it writes, the notices it gives and what
 * is left on disk. The fixture points the program's paths at that folder and fills it with one
 * recording, "go", and one gap sound. Tests then ask for the minute starts from 14:00 to 14:02, or
 * call MakeOutput or PlanOutput directly when they pass their own notifier. A create can end with
 * a result, with an empty optional or with a CTextException, so folder listings and raw bytes are
 * compared as well as texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "core/AppPaths.h"
#include "core/Progress.h"
#include "core/TextException.h"
#include "engine/MakeOutput.h"
#include "engine/OutputPlan.h"
#include "model/RecordCollection.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Cancels as soon as it is asked.
class CancellingProgress : public IProgressWnd {
public:
    void SetRange(int, int, int) override {}
    int SetPos(int) override { return 0; }
    int StepIt() override { return 0; }
    void SetStatusText(const std::string&) override {}
    void SetTitle(const std::string&) override {}
    void PumpMessages(bool) override {}
    bool IsCancelled() const override { return true; }
};

class MakeOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CAppPaths paths;
        paths.dataFolder = dir.path().string();
        paths.customFolder = dir / "Custom";
        paths.soundsFolder = dir / "sounds";
        paths.configFile = dir / "forDoruvan.xml";
        // An unset variable gives a null pointer, which must not reach std::string, so an empty
        // folder is used instead.
        paths.programFolder = std::getenv("KESTRUNE_BIN_DIR") ? std::getenv("KESTRUNE_BIN_DIR") : "";
        SetAppPaths(paths);
        fs::create_directories(paths.customFolder);
        fs::create_directories(paths.soundsFolder);
        // MakeOutput refuses an output whose folder does not exist, so this one has to be there
        // before the first Make.
        fs::create_directories(dir / "out");
        WriteSilentWav(dir / "sounds/gap.wav", 500);
        // One second of sound at 22050 samples a second; the expected lengths below build on it.
        WriteWav(dir / "Custom/go.wav", std::vector<int16_t>(22050, 1000));
        ASSERT_TRUE(c.AddCustomOffset("go", false, "00:15.0"));
        // Just enough content to show, byte for byte, whether a create wrote over the
        // configuration.
        WriteBytes(paths.configFile, {'<', '/', '>'});
    }

    // Three starts, 14:00, 14:01 and 14:02. The suffix of `output` chooses between WAV and MP3.
    // The optional is empty after a refusal or a cancel; a failure while writing can throw
    // instead.
    std::optional<COutputResult> Make(const std::string& output, IProgressWnd* progress = nullptr)
    {
        return MakeOutput(c, CScheduleRequest{"14:00:00", "14:02:00", "01:00", output}, progress);
    }

    // Every file in the output folder, hidden ones included.
    std::vector<std::string> OutputFolder()
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path() / "out"))
            names.push_back(entry.path().filename().string());
        // A directory iterator has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchDir dir;
    CRecordCollection c;
    // Collects what goes to the program's notifier; the sink test relies on it staying empty.
    RecordingNotifier notes;
};

TEST_F(MakeOutputTest, TellsTheLengthAndWhenToPressPlay)
{
    const auto result = Make(dir / "out/run1.wav");
    ASSERT_TRUE(result);
    // A lead-in makes the file start on 14:00; the last "go" ends at 14:02:16.
    EXPECT_EQ(result->samples, (2 * 60 + 16) * 22050u);
    EXPECT_EQ(DescribeOutput(*result), "Length 0:02:16. Start playing at 14:00:00.");
    EXPECT_EQ(OutputFolder(), std::vector<std::string>{"run1.wav"});

    // Without a lead-in the file starts with the first message.
    ASSERT_TRUE(c.ModifyRecord("go", true, false, "00:00.5", false, "", ""));
    const auto unaligned = Make(dir / "out/run1.wav");
    ASSERT_TRUE(unaligned);
    // The first "go" now starts at 14:00:00.5 and the last ends at 14:02:01.5, which makes 121
    // seconds.
    EXPECT_EQ(DescribeOutput(*unaligned), "Length 0:02:01. Start playing at 14:00:00.500.");
}

TEST_F(MakeOutputTest, AnMp3NeverTouchesAWavOfTheSameName)
{
    WriteBytes(dir / "out/run1.wav", {'m', 'i', 'n', 'e'});
    ASSERT_TRUE(Make(dir / "out/run1.mp3")) << ::testing::PrintToString(notes.Texts());
    EXPECT_EQ(ReadBytes(dir / "out/run1.wav"), (std::vector<uint8_t>{'m', 'i', 'n', 'e'}));
    // The full listing also catches an intermediate file left beside the MP3.
    EXPECT_EQ(OutputFolder(), (std::vector<std::string>{"run1.mp3", "run1.wav"}));
}

TEST_F(MakeOutputTest, UnusableOutputsAreRefusedBeforeAnythingIsTouched)
{
    // Shares its stem with the refused song.txt, so output written under a swapped suffix would
    // show here.
    WriteBytes(dir / "out/song.wav", {'x'});
    struct Case {
        std::string output, text;
    };
    // Each text is a fragment looked for in the notice. new.mp3 does not exist yet, so the whole
    // Custom folder is off limits, not just its present files; the last path is go.wav spelled
    // another way.
    const std::vector<Case> cases = {
        {dir / "out/song.txt", "File must have mp3 suffix"},
        {"/dev/null", "File must have mp3 suffix"},
        {dir / "nowhere/run.wav", "The folder " + (dir / "nowhere") + " of the output " + (dir / "nowhere/run.wav") +
                                      " does not exist."},
        {dir / "Custom/go.wav", "own files"},
        {dir / "Custom/new.mp3", "own files"},
        {dir / "sounds/gap.wav", "own files"},
        {dir / "out/../Custom/./go.wav", "own files"},
    };
    for (const Case& test : cases) {
        // Cleared so that the count below belongs to this case alone.
        notes.notices.clear();
        EXPECT_FALSE(Make(test.output)) << test.output;
        ASSERT_EQ(notes.Texts().size(), 1u) << test.output;
        EXPECT_NE(notes.Texts()[0].find(test.text), std::string::npos) << notes.Texts()[0];
    }
    EXPECT_EQ(ReadBytes(dir / "out/song.wav"), std::vector<uint8_t>{'x'});
    // 46 bytes ahead of the samples, then 22050 samples of two bytes each.
    EXPECT_EQ(ReadBytes(dir / "Custom/go.wav").size(), 46u + 44100u);
    EXPECT_TRUE(fs::exists(dir / "sounds/gap.wav"));

    // The configuration, also reached through a link.
    fs::create_symlink(dir / "forDoruvan.xml", dir / "out/config.wav");
    EXPECT_FALSE(Make(dir / "out/config.wav"));
    EXPECT_EQ(ReadBytes(dir / "forDoruvan.xml"), (std::vector<uint8_t>{'<', '/', '>'}));
}

TEST_F(MakeOutputTest, CancelOrFailureLeavesNoFileAndTheOldOneUntouched)
{
    WriteBytes(dir / "out/run1.wav", {'o', 'l', 'd'});
    CancellingProgress cancel;
    EXPECT_FALSE(Make(dir / "out/run1.wav", &cancel));
    EXPECT_EQ(notes.Texts().back(), "Create Cancelled\nThe unfinished output was removed.");
    EXPECT_EQ(OutputFolder(), std::vector<std::string>{"run1.wav"});
    EXPECT_EQ(ReadBytes(dir / "out/run1.wav"), (std::vector<uint8_t>{'o', 'l', 'd'}));

    // A recording that breaks between measuring and writing: the thrown text
    // says what happened, and nothing is left.
    WriteBytes(dir / "Custom/go.wav", {'R', 'I', 'F', 'F'});
    // Both endings are accepted: an empty result, or an exception whose text reports the removal.
    try {
        EXPECT_FALSE(Make(dir / "out/run2.mp3"));
    } catch (const CTextException& e) {
        EXPECT_NE(e.GetText().find("The unfinished output was removed."), std::string::npos) << e.GetText();
    }
    EXPECT_EQ(OutputFolder(), std::vector<std::string>{"run1.wav"});
}

// The disk fills while Create writes: what it says names the file asked for
// and the reason, never a hidden temporary name; nothing of the new output
// is left, and an older output of that name is as it was.
TEST_F(MakeOutputTest, AFullDiskNamesTheOutputAndKeepsTheOldOne)
{
    struct Case {
        const char* name;
        size_t diskBytes; // the WAV's sounds take about 160 KB (its silences none), the MP3 about 2 MB
    };
    // Each disk is smaller than its output needs: 65536 bytes for the WAV, 524288 for the MP3.
    // This `c` hides the fixture's collection only within the loop; Make still uses the
    // collection.
    for (const Case& c : {Case{"show.wav", 64 << 10}, Case{"show.mp3", 512 << 10}}) {
        SCOPED_TRACE(c.name);
        SmallDisk disk(c.diskBytes);
        // The skip leaves the whole test, so the second case is not tried either.
        if (!disk.Mounted())
            GTEST_SKIP() << "no small file system can be mounted here";
        const std::string output = disk / c.name;
        WriteBytes(output, {'o', 'l', 'd'});
        notes.notices.clear();
        try {
            Make(output);
            // Reached only when Make returns without throwing.
            ADD_FAILURE() << "the full disk went unnoticed";
        } catch (const CTextException& e) {
            EXPECT_EQ(e.GetText(),
                      "Unable to write " + output + ": No space left on device\nThe unfinished output was removed.");
        }
        // Hidden names begin with a dot, so the disk's path followed by "/." would betray a
        // temporary file.
        for (const std::string& text : notes.Texts())
            EXPECT_EQ(text.find(disk / "."), std::string::npos) << text;
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(fs::path(output).parent_path()))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{c.name});
        EXPECT_EQ(ReadBytes(output), (std::vector<uint8_t>{'o', 'l', 'd'}));
    }
}

TEST_F(MakeOutputTest, AProblemWithARecordingIsSaidOnce)
{
    // No recording of this name is made in the fixture, and it is due at all three starts, yet one
    // notice is expected.
    ASSERT_TRUE(c.AddCustomOffset("missing", false, "00:30.0"));
    try {
        Make(dir / "out/run1.wav");
    } catch (const CTextException&) {
    }
    int problems = 0;
    for (const std::string& text : notes.Texts())
        problems += text.rfind("Problem with missing: ", 0) == 0;
    EXPECT_EQ(problems, 1) << ::testing::PrintToString(notes.Texts());
}

// Records what it is told, without becoming the program's notifier.
struct NoticeSink : IUserNotifier {
    void Show(const std::string& text, NoticeIcon, const std::string&) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

TEST_F(MakeOutputTest, WhatACreateSaysGoesToTheSinkItWasHanded)
{
    // A Create in the background: its lead-in notice and a missing
    // recording's warning reach its own sink, in order, and nothing reaches
    // the program's notifier.
    ASSERT_TRUE(c.AddCustomOffset("missing", false, "00:30.0"));
    // Declared before the thread and read only after the join, so its list needs no lock.
    NoticeSink sink;
    std::thread background([&] {
        // An exception leaving the thread's function would end the whole test program.
        try {
            // Equal first and last times give a single start. "go" is due 15 seconds after it,
            // hence the lead-in silence.
            MakeOutput(c, CScheduleRequest{"14:00:00", "14:00:00", "01:00", dir / "out/run.wav"}, nullptr, &sink);
        } catch (const CTextException&) {
        }
    });
    background.join();
    ASSERT_EQ(sink.texts.size(), 2u) << ::testing::PrintToString(sink.texts);
    EXPECT_EQ(sink.texts[0].rfind("Problem with missing: ", 0), 0u);
    EXPECT_EQ(sink.texts[1].rfind("Recording will start with a silence", 0), 0u);
    EXPECT_TRUE(notes.notices.empty()) << ::testing::PrintToString(notes.Texts());

    // A refusal while planning, on this thread: to the sink as well.
    COutputPlan plan;
    // A zero interval could never reach the last start.
    EXPECT_FALSE(PlanOutput(c, "14:00:00", "14:00:00", "00:00", plan, nullptr, &sink));
    EXPECT_EQ(sink.texts.back(), "The interval between starts must be longer than zero (it is \"00:00\").");
    EXPECT_TRUE(notes.notices.empty());
}

} // namespace

namespace {

TEST_F(MakeOutputTest, TemporaryFoldersOfKilledProcessesAreRemoved)
{
    const std::string temp = dir / "tmp";
    fs::create_directories(temp);
    const char* old = std::getenv("TMPDIR");
    // Copied because setenv may invalidate the pointer; afterwards `old` only tells whether the
    // variable was set.
    const std::string previous = old ? old : "";
    setenv("TMPDIR", temp.c_str(), 1);

    // _exit ends the child without running the exit handlers it inherited. Until the parent has
    // waited for it, the child's id stays taken.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0); // its id now names no process
    const std::string dead = temp + "/kestrune-" + std::to_string(child) + "-abcdef";
    // The parent of this test process is still running, so a folder bearing its id must be kept.
    const std::string alive = temp + "/kestrune-" + std::to_string(getppid()) + "-ghijkl";
    for (const std::string& folder : {dead, alive}) {
        fs::create_directories(folder);
        WriteBytes(folder + "/sound1.wav", {'x'});
    }
    ASSERT_TRUE(Make(dir / "out/run1.wav"));
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(alive + "/sound1.wav"));
    // The one entry left is the live process's folder, so the create has removed its own as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp), fs::directory_iterator()), 1) << "ours is gone too";

    // The environment is shared by the whole process, so later tests need the earlier value, or
    // its absence, back.
    if (old)
        setenv("TMPDIR", previous.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

} // namespace
