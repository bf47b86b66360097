// Drives the real kestrune-cli binary and checks stdout, stderr and the exit
// code, on a copy of the demo data folder.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "core/ConfigLock.h"
#include "tests/platform/FileSoundDevice.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Gives a test its own scratch folder with a copy of the demo data, so edits made by one test
// never reach another or the source tree. Run starts the program and collects what it left behind;
// RunDemo goes through Run after putting the demo folders in front of the command. The paths in
// data and config point into that copy, so a test can compare the configuration file before and
// after a command.
class CliTest : public ::testing::Test {
protected:
    // The copy is made before the body of a test runs, so a test may change or damage the
    // configuration and still leave examples/demo as it was.
    void SetUp() override
    {
        fs::copy(fs::path(KESTRUNE_SOURCE_DIR) / "examples/demo", data, fs::copy_options::recursive);
    }

    // A run still going after two minutes is ended, so a hang fails the test.
    Result Run(const std::vector<std::string>& args)
    {
        // The timeout command exits with 124 when it has to stop the program. The tests expect 0,
        // 1 or 2, so a hang shows up as a wrong exit code.
        std::string command = "timeout 120 " + Quote(Binary());
        for (const auto& arg : args)
            command += " " + Quote(arg);
        // The two streams go to separate files so that a test can pin each one exactly. The next
        // Run overwrites both, which is why the texts are read into the Result straight away.
        // Input comes from /dev/null, so a command that reads it meets the end of the file instead
        // of waiting for a key.
        command += " >" + Quote(dir / "stdout") + " 2>" + Quote(dir / "stderr") + " </dev/null";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not an exit code, so it has to be unpacked. When the
        // shell did not exit normally the code becomes -1, which matches no expectation here.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(dir / "stdout"), ReadText(dir / "stderr")};
    }

    // A command on the demo data folder copy, with the stock sounds.
    Result RunDemo(std::vector<std::string> args)
    {
        // The folder options belong before the command, as the usage line has them, hence the
        // insertion at the front. {"list"} becomes --data-dir, the demo copy, --sounds-dir, the
        // stock sounds, then list. The list is taken by value, so the caller's arguments stay
        // unchanged.
        args.insert(args.begin(), {"--data-dir", data, "--sounds-dir", std::string(KESTRUNE_SOURCE_DIR) + "/sounds"});
        return Run(args);
    }

    std::string Binary() const
    {
        // Without KESTRUNE_BIN_DIR the program is looked for in the current directory, so the
        // tests must then be started from where the binary was built.
        const char* binDir = std::getenv("KESTRUNE_BIN_DIR");
        return std::string(binDir ? binDir : ".") + "/kestrune-cli";
    }

    // Members are initialised in the order they are declared: dir has to stay first, because data
    // and config are built from it.
    ScratchDir dir;
    std::string data = dir / "demo";
    std::string config = dir / "demo/forDoruvan.xml";
};

TEST_F(CliTest, HelpVersionAndWrongUsage)
{
    Result help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // rfind with position 0 can match at the very start and nowhere else, so comparing with 0 asks
    // whether the text begins with this line.
    EXPECT_EQ(help.out.rfind("Usage: kestrune-cli [--data-dir DIR] [--sounds-dir DIR] COMMAND", 0), 0u);
    // Every command is listed whole, its summary after a space.
    for (const char* command : {"create", "list", "timeline", "add", "delete", "shift", "startlist", "record", "play",
                                "live", "export", "import", "display", "say", "voices", "clock-voice"})
        EXPECT_NE(help.out.find("\n  " + std::string(command) + " "), std::string::npos) << command;
    for (const char* command : {"create", "list", "timeline", "add", "delete", "record", "play", "export", "import"}) {
        Result commandHelp = Run({command, "--help"});
        EXPECT_EQ(commandHelp.exitCode, 0);
        EXPECT_NE(commandHelp.out.find(std::string("kestrune-cli [--data-dir DIR] ") + command), std::string::npos);
    }
    Result version = Run({"--version"});
    EXPECT_EQ(version.out, "kestrune-cli 1.0.0\n");

    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The bad calls go through Run without a data folder, and the expected errors are about the
    // command line alone. Options are checked per command: --output belongs to create but is
    // unknown to list. The empty list starts the program with no arguments at all.
    const std::vector<Case> cases = {
        {{"invalid"}, "error: Unknown command 'invalid'. Try 'kestrune-cli --help'.\n"},
        {{}, "error: No command given. Try 'kestrune-cli --help'.\n"},
        {{"create", "--bogus"}, "error: Unknown option '--bogus' for create. Try 'kestrune-cli --help'.\n"},
        {{"list", "--output", "x.wav"}, "error: Unknown option '--output' for list. Try 'kestrune-cli --help'.\n"},
        {{"create", "--output"}, "error: Option --output needs a value. Try 'kestrune-cli --help'.\n"},
    };
    for (const Case& test : cases) {
        Result r = Run(test.args);
        // Wrong usage exits with 2, while a well-formed request that is refused exits with 1, so a
        // script can tell the two apart.
        EXPECT_EQ(r.exitCode, 2) << "wrong usage";
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, test.err);
    }
}

TEST_F(CliTest, ListAndTimelineOfTheDemo)
{
    Result list = RunDemo({"list"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.err, "");
    const auto lines = Lines(list.out);
    // The size is asserted, not just expected, because the lines below are indexed and a shorter
    // list would be read past its end.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Go\tCustom\tStarting\t00:00.0\t\t\t0.27");
    // Only the start of this line is compared, which leaves its last column, the length of the
    // spoken time, open. That length depends on the clock sounds.
    EXPECT_EQ(lines[1].rfind("Time Message 1\tTimed\tAfter\t00:00.0\tGo\t01\t", 0), 0u);
    EXPECT_EQ(lines[2], "OneMinute\tCustom\tAfter\t00:00.0\tTime Message 1\t\t0.69");
    EXPECT_EQ(lines[4], "TenSeconds\tCustom\tStarting\t00:50.0\t\t\t0.93");

    Result timeline = RunDemo({"timeline"});
    EXPECT_EQ(timeline.exitCode, 0) << timeline.err;
    const auto entries = Lines(timeline.out);
    // The starts run from 14:00 to 14:05, one minute apart, so 6 x 5 = 30 entries.
    ASSERT_EQ(entries.size(), 30u); // five messages at six starts
    EXPECT_EQ(entries[0], "14:00:00.000\t14:00\tGo");
    // The spoken time follows "Go" directly, so it begins when "Go" ends: 0.268 s after the
    // minute, which the list above rounds to 0.27.
    EXPECT_EQ(entries[1], "14:00:00.268\t14:00\tTime Message 1");
    EXPECT_EQ(entries[28], "14:05:30.000\t14:05\tThirtySeconds");
    EXPECT_EQ(entries[29], "14:05:50.000\t14:05\tTenSeconds");

    // Starts every 30 seconds until 14:01 make the demo collide with itself: "ThirtySeconds" of
    // the 14:00:00 start is due at 14:00:30, just when the next start's "Go" is. The spoken time
    // at 14:00:30.268 would then begin 0.666 s before "ThirtySeconds" finishes at 14:00:30.934.
    Result two = RunDemo({"timeline", "--stop", "14:01", "--interval", "0:30"});
    EXPECT_EQ(two.exitCode, 1);
    // At 14:00:30 "ThirtySeconds" takes the moment of the second "Go" (the
    // later name wins), and the spoken time after "Go" then overlaps it.
    EXPECT_EQ(two.err, "warning: Recording \"Time Message 1\" starting at 14:00:30.268 overlaps \"ThirtySeconds\" "
                       "finishing at 14:00:30.934\n");
}

TEST_F(CliTest, CreateBuildsTheDemoWithoutTouchingTheConfiguration)
{
    // Taken before the run so that the comparison below shows create left the configuration byte
    // for byte as it was.
    const std::string before = ReadText(config);
    const std::string output = dir / "demo.wav";
    Result r = RunDemo({"create", "--output", output});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The facts a user needs to press Play on time.
    EXPECT_EQ(r.out, "Created " + output + "\nLength 0:05:51. Start playing at 14:00:00.\n");
    EXPECT_EQ(r.err, "") << "no progress bar when stderr is not a terminal";
    EXPECT_EQ(ReadText(config), before);

    const auto bytes = ReadBytes(output);
    // The header takes 46 bytes, with the size of the sample data in the four bytes from 42 on.
    // Without this check a truncated file would make the copy below read past the end.
    ASSERT_GT(bytes.size(), 46u);
    uint32_t dataSize = 0;
    std::memcpy(&dataSize, &bytes[42], 4);
    EXPECT_EQ(dataSize, bytes.size() - 46);
    // Five minutes of starts, the last one's calls and a 0.93 s "ten seconds".
    EXPECT_NEAR(dataSize / 44100.0, 5 * 60 + 50 + 0.93, 0.01);
    // Each "go" begins on its minute, to the sample (its recording's first
    // sample is silent).
    for (int minute = 0; minute <= 5; ++minute) {
        // The byte where a minute's first sample lies: for minute 1 it is 46 + 2 x 60 x 22050 =
        // 2646046. Joining the two bytes of a sample with | gives 0 only if the whole sample is
        // silent. The sample before the minute must be silent and the second one after it must not
        // be, so a shift by one sample is noticed.
        const size_t at = 46 + 2 * (static_cast<size_t>(minute) * 60 * 22050);
        // Minute 0 has no sample before it; those two bytes are still part of the header.
        if (minute > 0) {
            EXPECT_EQ(bytes[at - 2] | bytes[at - 1], 0) << minute;
        }
        EXPECT_NE(bytes[at + 2] | bytes[at + 3], 0) << minute;
    }
}

TEST_F(CliTest, CreateMakesAnMp3ThroughTheWavOfTheSameName)
{
    // The ending is in capitals on purpose: it must be recognised as MP3 all the same, and the
    // name must be printed as it was given.
    const std::string mp3 = dir / "demo.MP3";
    Result r = RunDemo({"create", "--output", mp3});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Created " + mp3 + "\nLength 0:05:51. Start playing at 14:00:00.\n");
    // The finished MP3 must stand alone, with no WAV of the same base name left beside it.
    EXPECT_FALSE(fs::exists(dir / "demo.wav"));
    const auto bytes = ReadBytes(mp3);
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(bytes[0], 0xFF);
    // The mask drops the lowest bit, which only tells whether a checksum follows the frame header,
    // so both 0xF2 and 0xF3 pass.
    EXPECT_EQ(bytes[1] & 0xFE, 0xF2) << "MPEG-2 Layer III";
    // The tag comes after the 4 bytes of the frame header and the 9 bytes of side information that
    // a mono MPEG-2 frame has, hence 13. "Info" marks a constant bit rate.
    EXPECT_EQ(std::string(bytes.begin() + 13, bytes.begin() + 17), "Info");
    // 5 min 50.93 s at 128 kbit/s.
    EXPECT_NEAR(static_cast<double>(bytes.size()), 350.93 * 16000, 350.93 * 16000 * 0.01);

    // Any other ending is refused before anything is written.
    Result ogg = RunDemo({"create", "--output", dir / "show.ogg"});
    EXPECT_EQ(ogg.exitCode, 1);
    EXPECT_EQ(ogg.err, "warning: File must have mp3 suffix\n");
    // Both names are checked, since a WAV under the same base name would also show that work had
    // begun.
    EXPECT_FALSE(fs::exists(dir / "show.wav"));
    EXPECT_FALSE(fs::exists(dir / "show.ogg"));
}

TEST_F(CliTest, CreateRefusalsPrintTheTextAndExit1)
{
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The first three values lie just outside their ranges or one past the limit, such as 180
    // minutes where 179 is the most. 14:10 is a valid time but comes after the demo's end. The
    // zero interval passes the range check, as 0 is allowed there, and is refused by a later rule
    // with its own text.
    const std::vector<Case> cases = {
        {{"--start", "25:00"}, "info: Please enter an integer between 0 and 23.\n"},
        {{"--stop", "14:60"}, "info: Please enter an integer between 0 and 59.\n"},
        {{"--interval", "180:00"}, "info: Please enter an integer between 0 and 179.\n"},
        {{"--start", "14:10"}, "info: Start must be before end.\n"},
        {{"--output", "a?b.wav"}, "info: 'a?b.wav' is not a valid PC file name\n"},
        {{"--interval", "0:00"}, "warning: The interval between starts must be longer than zero (it is \"00:00\").\n"},
    };
    for (const Case& test : cases) {
        auto args = test.args;
        args.insert(args.begin(), "create");
        // The case that tests the output name brings its own --output; a second one would compete
        // with it. The others get a valid name, so the refusal can only come from the option under
        // test.
        if (test.args[0] != "--output")
            args.insert(args.end(), {"--output", dir / "x.wav"});
        Result r = RunDemo(args);
        EXPECT_EQ(r.exitCode, 1) << test.err;
        EXPECT_EQ(r.err, test.err);
        EXPECT_FALSE(fs::exists(dir / "x.wav"));
    }

    // Without the clock voice the spoken time cannot be measured.
    fs::create_directories(dir / "nosounds");
    // Run is used directly because RunDemo would add the stock sounds folder. The demo's "Time
    // Message 1" needs the clock voice, so an empty folder is enough to make create fail.
    Result voiceless = Run({"--data-dir", data, "--sounds-dir", dir / "nosounds", "create", "--output", dir / "x.wav"});
    EXPECT_EQ(voiceless.exitCode, 1);
    EXPECT_NE(voiceless.err.find("warning: Unexpected error: Couldn't find the application file " + (dir / "nosounds")),
              std::string::npos)
        << voiceless.err;

    Result missing = Run({"--data-dir", dir / "nowhere", "list"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "error: Unable to open " + (dir / "nowhere/forDoruvan.xml") + " to read from.\n");
}

TEST_F(CliTest, CtrlCTermAndHangUpCancelCreate)
{
    // Six hours of the demo take minutes to encode; the signal comes long before.
    const std::string sounds = std::string(KESTRUNE_SOURCE_DIR) + "/sounds";
    // The same output name serves all three signals, so a leftover from one round would also be
    // caught in the next.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::vector<std::string> args = {Binary(), "--data-dir", data, "--sounds-dir", sounds, "create",
                                         "--output", dir / "long.mp3", "--stop", "20:00"};
        // The program is started by fork and execv instead of Run, because the signal must reach
        // the program itself and not the shell or the timeout command around it.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // A signal that is ignored stays ignored across execv. If the tests were started that
            // way, for instance under nohup for SIGHUP, the program would inherit it, so the
            // default is restored first.
            std::signal(signal, SIG_DFL);
            const int err = open((dir / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(err, STDERR_FILENO);
            std::vector<char*> argv;
            for (auto& arg : args)
                argv.push_back(arg.data());
            // execv finds the end of the arguments by this null pointer. The others point into the
            // strings of args, which must stay unchanged until the call.
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only if execv fails. _exit leaves without running the test program's own
            // cleanup a second time in the child, and 127 differs from the 1 expected below.
            _exit(127);
        }
        // The signal has to come after the program has set up its handling and while it is still
        // encoding.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
        // A process killed by the signal has no exit code, so this must hold before WEXITSTATUS
        // means anything.
        ASSERT_TRUE(WIFEXITED(status)) << "the program ends by itself, not by signal " << signal;
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(ReadText(dir / "stderr"), "warning: Create Cancelled The unfinished output was removed.\n");
        // Nothing of the output is left, not even a temporary file.
        for (const auto& entry : fs::directory_iterator(dir.path()))
            EXPECT_TRUE(entry.path().filename() == "stderr" || entry.path().filename() == "demo") << entry.path();
    }
}

TEST_F(CliTest, AddAndDeleteGoThroughTheCollectionAndSave)
{
    const std::string before = ReadText(config);
    // 0:30 is the offset that "ThirtySeconds" has. The two adds and the delete that follow are all
    // refused, and the file must stay the same through all three.
    Result taken = RunDemo({"add", "--time", "2", "--starting", "0:30"});
    EXPECT_EQ(taken.exitCode, 1);
    EXPECT_EQ(taken.err,
              "warning: Couldn't add new recording: \"ThirtySeconds\" already has the offset 00:30.0; two messages "
              "cannot share an offset.\n");
    Result followed = RunDemo({"add", "--time", "2", "--after", "Go"});
    EXPECT_EQ(followed.exitCode, 1);
    EXPECT_EQ(followed.err, "warning: Couldn't add new recording: Go already has a message running after it.\n");
    // "Time Message 1" runs after "Go"; deleting "Go" would leave it following a message that is
    // gone.
    Result held = RunDemo({"delete", "Go"});
    EXPECT_EQ(held.exitCode, 1);
    EXPECT_EQ(held.err, "warning: record Go has records that run after on it\n");
    EXPECT_EQ(ReadText(config), before);

    // The number in the name comes from a saved counter. The demo already has "Time Message 1",
    // and the two refused adds above used up no number, so this one is 2.
    Result added = RunDemo({"add", "--time", "2", "--finishing", "00:45.5"});
    EXPECT_EQ(added.exitCode, 0) << added.err;
    EXPECT_EQ(added.out, "Added Time Message 2\n");
    // A message may be added before its sound is recorded: the missing file brings a warning, but
    // the exit code is 0 and the message is saved.
    Result recorded = RunDemo({"add", "--recording", "Later", "--after", "TenSeconds"});
    EXPECT_EQ(recorded.exitCode, 0);
    EXPECT_EQ(recorded.err, "warning: There is no recording Later.wav in " + data + "/Custom yet.\n");
    Result removed = RunDemo({"delete", "OneMinute"});
    EXPECT_EQ(removed.exitCode, 0) << removed.err;

    const std::string after = ReadText(config);
    // The neighbouring tags are searched as one text, so both values must stand in the same record
    // and not merely somewhere in the file.
    EXPECT_NE(after.find("<m_TimingTime>00:45.5</m_TimingTime><m_FinishAtTime>1</m_FinishAtTime>"),
              std::string::npos);
    EXPECT_NE(after.find("<m_Name>Later</m_Name><m_FollowMsgName>TenSeconds</m_FollowMsgName>"), std::string::npos);
    EXPECT_EQ(after.find("OneMinute"), std::string::npos);
    EXPECT_EQ(after.find("<m_TimeRecordsCreated>2</m_TimeRecordsCreated>") != std::string::npos, true);

    // A message name is also a file name, as "Later" is looked for in Custom/Later.wav, so a name
    // with a slash would point out of that folder.
    Result unsafe = RunDemo({"add", "--recording", "../x", "--starting", "0:10"});
    EXPECT_EQ(unsafe.exitCode, 1);
    EXPECT_EQ(unsafe.err, "warning: Couldn't add new recording: Record name ../x can't contain <, >, /, \\ or "
                          "control characters.\n");
}

TEST_F(CliTest, ConcurrentAddsAllLand)
{
    // Many real processes at once: every load, change and save must see the
    // one before it, or a message (or a spoken time's number) is lost.
    const int count = 40;
    std::string script;
    for (int i = 0; i < count; ++i) {
        char timing[16];
        // Gives each process its own offset, since two messages cannot share one: i = 0 gives
        // 2:00.0, i = 1 gives 2:00.5 and i = 39 gives 2:19.5. These also stay clear of the demo's
        // offsets, which are below one minute, so no add has a reason to be refused.
        std::snprintf(timing, sizeof timing, "2:%02d.%d", i / 2, i % 2 * 5);
        std::vector<std::string> args = {Binary(), "--data-dir", data, "add"};
        if (i % 2)
            args.insert(args.end(), {"--recording", "R" + std::to_string(i)});
        else
            args.insert(args.end(), {"--time", "3"});
        args.insert(args.end(), {"--starting", timing});
        for (const auto& arg : args)
            script += Quote(arg) + " ";
        // Appending lets the processes share one file without cutting off each other's lines. The
        // warnings about recordings that do not exist yet are dropped, and & starts the next
        // process without waiting.
        script += ">>" + Quote(dir / "stdout") + " 2>/dev/null & ";
    }
    script += "wait";
    // A plain wait returns 0 whatever the processes returned, so this only shows that the script
    // ran. A failed add is noticed by its missing line below.
    ASSERT_EQ(std::system(("rm -f " + Quote(dir / "stdout") + "; " + script).c_str()), 0);

    std::vector<std::string> added = Lines(ReadText(dir / "stdout"));
    // Sorting brings equal lines together, which adjacent_find needs to see a name that was given
    // twice.
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added.size(), static_cast<size_t>(count));
    EXPECT_EQ(std::adjacent_find(added.begin(), added.end()), added.end()) << "a name was given twice";
    const std::string saved = ReadText(config);
    // "Added " is six characters long, so substr(6) leaves the name: "Added R7" becomes "R7".
    for (const std::string& line : added)
        EXPECT_NE(saved.find("<m_Name>" + line.substr(6) + "</m_Name>"), std::string::npos) << line;
    Result list = RunDemo({"list"});
    EXPECT_EQ(Lines(list.out).size(), static_cast<size_t>(5 + count));
}

TEST_F(CliTest, EditsAreRefusedWhileTheDesktopProgramHasTheConfiguration)
{
    const std::string before = ReadText(config);
    // The test process takes the part of the desktop program by holding the lock itself, while the
    // commands run as separate processes.
    CConfigLock desktop;
    ASSERT_TRUE(desktop.HoldOpen(config));
    const std::string refusal = "error: The configuration " + config +
                                " is open in the desktop program, which saves its own changes over it. Make the change "
                                "there, or close it first; nothing was changed.\n";
    for (const auto& args : std::vector<std::vector<std::string>>{{"add", "--time", "4", "--starting", "0:40"},
                                                                  {"delete", "TenSeconds"}}) {
        Result r = RunDemo(args);
        EXPECT_EQ(r.exitCode, 1) << args[0];
        EXPECT_EQ(r.err, refusal);
    }
    EXPECT_EQ(ReadText(config), before);
    EXPECT_EQ(RunDemo({"list"}).exitCode, 0) << "reading is not an edit";

    desktop.Release();
    // The same delete was refused above, so its success now shows that the lock alone stood in the
    // way.
    EXPECT_EQ(RunDemo({"delete", "TenSeconds"}).exitCode, 0);
}

TEST_F(CliTest, AnEditKeepsAConfigurationThatDidNotLoadInFull)
{
    const std::string bad = "<Record><Type>Custom</Type><m_Name>Far</m_Name><m_TimingTime>99999:00:00.0</m_TimingTime>"
                            "</Record>\n";
    std::string text = ReadText(config);
    // The bad record goes in front of the first good one, so the check for "ThirtySeconds" also
    // shows that loading goes on after a record it has to skip.
    text.insert(text.find("<Record>"), bad);
    WriteBytes(config, std::vector<uint8_t>(text.begin(), text.end()));

    Result r = RunDemo({"delete", "TenSeconds"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "warning: Record Far has the timing 99999:00:00.0, which is not a time of up to 24 hours. It "
                     "was not loaded. The file as it was is kept as " + config + ".bak.\n");
    // Saving drops the record that did not load, so the kept copy is the one place where it
    // survives; it must match the damaged file exactly.
    EXPECT_EQ(ReadText(config + ".bak"), text);
    EXPECT_EQ(ReadText(config).find("Far"), std::string::npos);
    EXPECT_NE(ReadText(config).find("<m_Name>ThirtySeconds</m_Name>"), std::string::npos);

    // Where the copy cannot be made, nothing is saved.
    WriteBytes(config, std::vector<uint8_t>(text.begin(), text.end()));
    // The first delete left a file of this name, which has to go before a folder can be made
    // there. A folder with something in it cannot be replaced by a file, so keeping the copy
    // fails.
    fs::remove(config + ".bak");
    fs::create_directories(config + ".bak/full");
    Result refused = RunDemo({"delete", "ThirtySeconds"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("The file could not be kept: "), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("Nothing was changed."), std::string::npos) << refused.err;
    EXPECT_EQ(ReadText(config), text);
}

TEST_F(CliTest, ExportThenImportMovesTheConfigurationToAFreshDataFolder)
{
    const std::string sounds = std::string(KESTRUNE_SOURCE_DIR) + "/sounds";
    // No message uses this sound, so the export must leave it out.
    WriteSilentWav(data + "/Custom/Unused.wav", 10);
    Result exported = RunDemo({"export", dir / "usb"});
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out, "Exported 5 messages to " + dir / "usb" + "\n");
    EXPECT_TRUE(fs::exists(dir / "usb/Custom/Go.wav"));
    // The demo's starts lie between 14:00 and 14:05, yet the hour 23 sound is exported too: the
    // clock sounds go along whatever times are set now.
    EXPECT_TRUE(fs::exists(dir / "usb/Custom/kshour23.wav"));
    EXPECT_FALSE(fs::exists(dir / "usb/Custom/Unused.wav"));

    // The target folder does not exist beforehand, so import has to create it.
    Result imported = Run({"--data-dir", dir / "fresh", "--sounds-dir", sounds, "import", dir / "usb"});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(ReadBytes(dir / "fresh/forDoruvan.xml"), ReadBytes(config));

    // The moved configuration builds the same file there.
    Result here = RunDemo({"create", "--output", dir / "here.wav"});
    Result there = Run({"--data-dir", dir / "fresh", "--sounds-dir", sounds, "create", "--output", dir / "there.wav"});
    ASSERT_EQ(here.exitCode, 0) << here.err;
    ASSERT_EQ(there.exitCode, 0) << there.err;
    EXPECT_EQ(ReadBytes(dir / "here.wav"), ReadBytes(dir / "there.wav"));

    Result missing = Run({"--data-dir", dir / "fresh", "import", dir / "nowhere"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "warning: File " + dir / "nowhere/forDoruvan.xml" + " doesn't exist. Nothing imported.\n");
}

TEST_F(CliTest, ExportKeepsAConfigurationThereUnlessToldToReplaceIt)
{
    const std::string usb = dir / "usb";
    ASSERT_EQ(RunDemo({"export", usb}).exitCode, 0);
    // Makes the data folder differ from what was exported. Otherwise a kept configuration and a
    // replaced one would look the same below.
    RunDemo({"delete", "TenSeconds"});
    const std::string exported = ReadText(usb + "/forDoruvan.xml");

    Result again = RunDemo({"export", usb});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, "error: " + usb + " already holds a configuration: nothing was exported. Add --replace to "
                         "replace it.\n");
    EXPECT_EQ(ReadText(usb + "/forDoruvan.xml"), exported);

    Result replaced = RunDemo({"export", usb, "--replace"});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_EQ(ReadText(usb + "/forDoruvan.xml"), ReadText(config));
    EXPECT_TRUE(fs::exists(usb + "/Custom/Copy of Go.wav")) << "sounds already there are kept";
}

TEST_F(CliTest, ImportSaysWhatItCannotTake)
{
    const std::string before = ReadText(config);
    Result itself = RunDemo({"import", data});
    EXPECT_EQ(itself.exitCode, 1);
    EXPECT_EQ(itself.err, "warning: " + data + " is the data folder itself: there is nothing to import.\n");

    // The export comes before the lock is taken, so that the import has a valid source and its
    // refusal can only be due to the lock.
    ASSERT_EQ(RunDemo({"export", dir / "usb"}).exitCode, 0);
    CConfigLock desktop;
    ASSERT_TRUE(desktop.HoldOpen(config));
    Result held = RunDemo({"import", dir / "usb"});
    EXPECT_EQ(held.exitCode, 1);
    EXPECT_NE(held.err.find("is open in the desktop program"), std::string::npos) << held.err;
    EXPECT_EQ(ReadText(config), before);
}

TEST_F(CliTest, RecordAndPlayThroughTheSoundDevice)
{
    CFileSoundDevice device;
    device.SetInput(Ramp(22050));
    // Half a second is 0.5 x 44100 = 22050 bytes after the 46 of the header. The size check below
    // is a minimum, since a recording may run a little over.
    Result recorded = RunDemo({"record", "Hello", "--seconds", "0.5", "--device", CFileSoundDevice::kInput});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    // The name was given as "Hello" but is stored in lower case, and "HELLO" finds the same file
    // further down.
    const std::vector<uint8_t> wav = ReadBytes(data + "/Custom/hello.wav");
    ASSERT_GE(wav.size(), 46u + 22050u);
    const std::vector<uint8_t> expected = SampleBytes(Ramp(22050));
    EXPECT_TRUE(std::equal(wav.begin() + 46, wav.begin() + 46 + 22050, expected.begin()))
        << "the first half second of the input, in order";

    Result played = RunDemo({"play", "HELLO", "--device", CFileSoundDevice::kOutput});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    // The device must have received all the samples and nothing else, neither header bytes nor
    // extra silence.
    EXPECT_EQ(device.Output(), std::vector<uint8_t>(wav.begin() + 46, wav.end()));

    // Refusals exit with 1 unless a case says 2, which stands for wrong usage, as in the first
    // test.
    struct Case {
        std::vector<std::string> args;
        std::string err;
        int exitCode = 1;
    } refusals[] = {
        {{"record", "kshour05"}, "warning: Names starting 'kshour' or 'ksnum' are reserved.\n"},
        {{"record", "../evil", "--seconds", "1"}, "warning: '../evil' is not a valid PC file name\n"},
        {{"record", "x", "--seconds", "0"}, "error: --seconds needs a number of seconds above 0 and at most 3600.\n", 2},
        {{"play"}, "error: play needs one name. Try 'kestrune-cli play --help'.\n", 2},
        {{"play", "nothing"}, "warning: There is no recording nothing in " + data + "/Custom or " +
                                   std::string(KESTRUNE_SOURCE_DIR) + "/sounds.\n"},
        // A FIFO would block the opening until a writer came.
        {{"play", "fifo"}, "warning: Cannot open " + data + "/Custom/fifo.wav: it is not a regular file\n"},
    };
    // Has to exist before the loop gets to its case; otherwise play would report a missing
    // recording, as it does for "nothing".
    ASSERT_EQ(mkfifo((data + "/Custom/fifo.wav").c_str(), 0600), 0);
    for (const Case& c : refusals) {
        Result r = RunDemo(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0];
        EXPECT_EQ(r.err, c.err);
    }
}

} // namespace
