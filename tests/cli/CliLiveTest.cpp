// kestrune-cli live and the timeline's cue sheets, through the real binary
// on a copy of the demo data folder, playing to the file-backed ALSA device.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/display/RawHttp.h"
#include "tests/platform/FileSoundDevice.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The local time of day `offset` seconds from now, whole seconds, HH:MM:SS.
std::string ClockIn(int offset)
{
    const time_t when = time(nullptr) + offset;
    tm local{};
    localtime_r(&when, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

std::vector<std::vector<int16_t>> NonZeroStretches(const std::vector<int16_t>& samples)
{
    std::vector<std::vector<int16_t>> stretches;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] == 0)
            continue;
        if (i == 0 || samples[i - 1] == 0)
            stretches.emplace_back();
        stretches.back().push_back(samples[i]);
    }
    return stretches;
}

// The samples of a WAV file's data chunk.
std::vector<int16_t> ReadWavSamples(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (bytes.compare(at, 4, "data") == 0) {
            std::vector<int16_t> samples(std::min<size_t>(size, bytes.size() - at - 8) / 2);
            std::memcpy(samples.data(), bytes.data() + at + 8, samples.size() * 2);
            return samples;
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

// The device's file is made at the first play.
bool NothingPlayed(const CFileSoundDevice& device)
{
    try {
        return device.Output().empty();
    } catch (const std::exception&) {
        return true;
    }
}

class CliLiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(fs::path(KESTRUNE_SOURCE_DIR) / "examples/demo", data, fs::copy_options::recursive);
    }

    std::vector<std::string> Command(const std::vector<std::string>& args) const
    {
        const char* binDir = std::getenv("KESTRUNE_BIN_DIR");
        std::vector<std::string> line = {std::string(binDir ? binDir : ".") + "/kestrune-cli", "--data-dir", data,
                                         "--sounds-dir", std::string(KESTRUNE_SOURCE_DIR) + "/sounds"};
        line.insert(line.end(), args.begin(), args.end());
        return line;
    }

    pid_t Start(const std::vector<std::string>& args)
    {
        const auto line = Command(args);
        const pid_t pid = fork();
        if (pid == 0) {
            std::vector<char*> argv;
            for (const auto& arg : line)
                argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            freopen((dir / "stdout").c_str(), "w", stdout);
            freopen((dir / "stderr").c_str(), "w", stderr);
            freopen("/dev/null", "r", stdin);
            execv(argv[0], argv.data());
            _exit(127);
        }
        return pid;
    }

    // A run that has not ended within a minute is killed: a hang fails the
    // test instead of holding it.
    Result Finish(pid_t pid)
    {
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                ADD_FAILURE() << "the run did not end";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(dir / "stdout"), ReadText(dir / "stderr")};
    }

    Result Run(const std::vector<std::string>& args) { return Finish(Start(args)); }

    // The port of the start clock a running command printed; 0 when it has
    // not within a few seconds.
    int DisplayPort() const
    {
        const std::regex address(R"(Start clock: http://127\.0\.0\.1:(\d+)/)");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            std::smatch match;
            const std::string out = ReadText(dir / "stdout");
            if (std::regex_search(out, match, address))
                return std::stoi(match[1]);
            if (std::chrono::steady_clock::now() > deadline)
                return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    // Runs a command beside one still running (not through Run: that one
    // writes to the same files).
    int RunBeside(const std::vector<std::string>& args) const
    {
        std::string line;
        for (const auto& arg : Command(args))
            line += Quote(arg) + " ";
        return std::system((line + ">/dev/null 2>&1").c_str());
    }

    // The demo without its calls at 30 and 50 s: a start sounds for two seconds.
    void ShortenDemo()
    {
        for (const char* name : {"ThirtySeconds", "TenSeconds"})
            ASSERT_EQ(Run({"delete", name}).exitCode, 0) << name;
    }

    ScratchDir dir;
    std::string data = dir / "demo";
};

TEST_F(CliLiveTest, CueSheetsInSecondsFromTheFirstSample)
{
    Result labels = Run({"timeline", "--stop", "14:00", "--format", "labels"});
    ASSERT_EQ(labels.exitCode, 0) << labels.err;
    const auto lines = Lines(labels.out);
    ASSERT_GE(lines.size(), 4u);
    // Each sound ends on its last sample: Go holds 5,914 samples.
    EXPECT_EQ(lines[0], "0.000000\t0.268209\tGo");
    EXPECT_EQ(lines[3], "30.000000\t30.934694\tThirtySeconds");

    Result csv = Run({"timeline", "--stop", "14:00", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    const auto rows = Lines(csv.out);
    ASSERT_EQ(rows.size(), lines.size() + 1);
    EXPECT_EQ(rows[0], "moment,start,message,begin,end");
    EXPECT_EQ(rows[1], "14:00:00.000,14:00,Go,0.000,0.268");

    Result bad = Run({"timeline", "--format", "xml"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err, "error: --format is csv or labels, not 'xml'.\n");
}

// Given its start time, live waits for it and plays the configuration's
// output through the device, made first when there is none: every sound
// arrives whole, and each message's onset is printed with its measured
// error.
TEST_F(CliLiveTest, PlaysAtTheGivenTimeOnTheFileDevice)
{
    CFileSoundDevice device;
    ShortenDemo();
    const auto before = std::chrono::system_clock::now();
    Result r = Run({"live", "--output", dir / "out.wav", "--stop", "14:00", "--at", ClockIn(2), "--device",
                    CFileSoundDevice::kOutput});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_GE(std::chrono::system_clock::now() - before, std::chrono::milliseconds(2500));
    EXPECT_NE(r.err.find("info: Made " + (dir / "out.wav") + ": there was none.\n"), std::string::npos) << r.err;

    const auto samples = ReadWavSamples(dir / "out.wav");
    std::vector<int16_t> played(device.Output().size() / 2);
    std::memcpy(played.data(), device.Output().data(), played.size() * 2);
    EXPECT_EQ(NonZeroStretches(played), NonZeroStretches(samples));

    // The demo's first three messages, and once that the file device is
    // paced by the clock.
    const auto lines = Lines(r.out);
    const std::regex onset(R"(\d\d:\d\d:\d\d\.\d{3}\t(.+)\t([+-]\d+\.\d) ms)");
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        std::smatch match;
        if (!std::regex_match(line, match, onset))
            continue;
        names.push_back(match[1]);
        EXPECT_LE(std::abs(std::stod(match[2])), 30.0) << line; // real time on a shared machine
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Go", "Time Message 1", "OneMinute"})) << r.out;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("paced by the clock") != std::string::npos; }),
              1)
        << r.out;
    // A warning when the kernel says the clock is not synchronised.
    EXPECT_NE(r.err.find("Playing "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("; clock "), std::string::npos) << r.err;
}

// A file that does not hold what the configuration makes (a message moved,
// the length kept) is made again before it plays, and the user is told.
TEST_F(CliLiveTest, MakesAStaleOutputAgainFirst)
{
    CFileSoundDevice device;
    ShortenDemo();
    ASSERT_EQ(Run({"create", "--output", dir / "out.wav", "--stop", "14:00"}).exitCode, 0);
    const auto made = ReadWavSamples(dir / "out.wav");
    std::vector<int16_t> stale(made.size(), 0);
    std::copy(made.begin(), made.begin() + 4000, stale.begin() + 100); // Go 100 samples late
    WriteWav(dir / "out.wav", stale);

    Result r = Run({"live", "--output", dir / "out.wav", "--stop", "14:00", "--at", ClockIn(1), "--device",
                    CFileSoundDevice::kOutput});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("info: Made " + (dir / "out.wav") +
                         " again: it did not hold what the configuration makes from 14:00:00.0"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(ReadWavSamples(dir / "out.wav"), made);
}

// A change saved while playing is taken at the next silence: the onsets
// after it follow the new schedule, no sound is cut, and the change is told.
TEST_F(CliLiveTest, FollowsASavedChangeWhilePlaying)
{
    CFileSoundDevice device;
    ShortenDemo();
    const pid_t pid = Start({"live", "--output", dir / "out.wav", "--stop", "14:01", "--interval", "0:05", "--at",
                             ClockIn(1), "--device", CFileSoundDevice::kOutput});
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const auto before = NonZeroStretches(ReadWavSamples(dir / "out.wav"));
    ASSERT_EQ(RunBeside({"delete", "OneMinute"}), 0);
    // Taken within a few seconds of the save.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (ReadText(dir / "stdout").find("Change taken") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::this_thread::sleep_for(std::chrono::seconds(6));
    kill(pid, SIGINT);
    Result r = Finish(pid);
    EXPECT_EQ(r.exitCode, 130) << r.err;

    const auto lines = Lines(r.out);
    const auto taken = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Change taken at ") == 0;
    });
    ASSERT_NE(taken, lines.end()) << r.out;
    EXPECT_NE(taken->find(": OneMinute removed."), std::string::npos) << *taken;
    const auto count = [](auto from, auto to, const std::string& name) {
        return std::count_if(from, to, [&](const std::string& line) { return line.find("\t" + name + "\t") != std::string::npos; });
    };
    EXPECT_GE(count(lines.begin(), taken, "OneMinute"), 1) << r.out;
    EXPECT_EQ(count(taken, lines.end(), "OneMinute"), 0) << r.out;
    EXPECT_GE(count(taken, lines.end(), "Go"), 1) << r.out;

    // Every sound played is whole: one of the old output's or the new one's.
    const auto after = NonZeroStretches(ReadWavSamples(dir / "out.wav"));
    const auto whole = [&](const std::vector<int16_t>& stretch) {
        return std::find(before.begin(), before.end(), stretch) != before.end() ||
               std::find(after.begin(), after.end(), stretch) != after.end();
    };
    std::vector<int16_t> played(device.Output().size() / 2);
    std::memcpy(played.data(), device.Output().data(), played.size() * 2);
    const auto stretches = NonZeroStretches(played);
    ASSERT_FALSE(stretches.empty());
    for (size_t i = 0; i + 1 < stretches.size(); ++i) // the last one may be cut by Ctrl-C
        EXPECT_TRUE(whole(stretches[i])) << i;
}

// Waits up to ten seconds for the start clock's schedule to hold `text`
// (or, with `present` false, no longer to hold it).
bool Serves(int port, const std::string& text, bool present = true)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((Get(port, "/schedule.json").body.find(text) != std::string::npos) != present) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// The start clock of display shows what is saved now: a shift of every
// start, a start list imported, only the start place asked for.
TEST_F(CliLiveTest, DisplayShowsWhatIsSavedWhileItRuns)
{
    const pid_t pid = Start({"display", "--listen", "127.0.0.1:0", "--start-name", "Start 2"});
    const int port = DisplayPort();
    ASSERT_NE(port, 0) << ReadText(dir / "stdout") << ReadText(dir / "stderr");
    EXPECT_TRUE(Serves(port, "\"entries\":[]"));
    const std::string first = Get(port, "/schedule.json").body;

    ASSERT_EQ(RunBeside({"shift", "--minutes", "15"}), 0);
    EXPECT_TRUE(Serves(port, first.substr(first.find("\"starts\":")), false)) << "the shifted starts are shown";

    const std::string list = dir / "list.csv";
    std::ofstream(list) << "Start;Name;Class;Start place\n14:16:00;Ola Berg;H21;Start 1\n14:16:00;Kari Lie;D21;Start 2\n";
    ASSERT_EQ(RunBeside({"startlist", "import", list}), 0);
    EXPECT_TRUE(Serves(port, "\"name\":\"Kari Lie\""));
    EXPECT_EQ(Get(port, "/schedule.json").body.find("Ola Berg"), std::string::npos) << "only Start 2's entries";

    // A configuration that does not read is said, and the clock keeps what it showed.
    std::ofstream(data + "/forDoruvan.xml") << "not a configuration";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ReadText(dir / "stderr").find("still shows") == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NE(ReadText(dir / "stderr").find("warning: The start clock still shows the schedule as it was: "),
              std::string::npos);
    EXPECT_TRUE(Serves(port, "\"name\":\"Kari Lie\""));

    kill(pid, SIGINT);
    EXPECT_EQ(Finish(pid).exitCode, 0);
}

TEST_F(CliLiveTest, ServesTheStartClockWhilePlaying)
{
    CFileSoundDevice device;
    ShortenDemo();
    const std::string at = ClockIn(2);
    const pid_t pid = Start({"live", "--output", dir / "out.wav", "--stop", "14:01", "--interval", "0:05", "--at", at,
                             "--device", CFileSoundDevice::kOutput, "--display", "127.0.0.1:0"});
    const int port = DisplayPort();
    ASSERT_NE(port, 0) << ReadText(dir / "stdout") << ReadText(dir / "stderr");
    EXPECT_EQ(ReadText(dir / "stdout").rfind("Start clock: http://127.0.0.1:", 0), 0u);
    // The moments as they sound: the first message at the --at time, not at 14:00.
    const std::string body = Get(port, "/schedule.json").body;
    const std::regex firstMoment(R"("moments":\[\{"at":(\d+))");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(body, match, firstMoment)) << body;
    const time_t shown = static_cast<time_t>(std::stoll(match[1]) / 1000);
    tm local{};
    localtime_r(&shown, &local);
    char clock[16];
    std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
    EXPECT_EQ(clock, at) << body;
    EXPECT_NE(body.find("\"name\":\"OneMinute\""), std::string::npos) << body;

    // A change taken while playing is what the page shows next.
    ASSERT_EQ(RunBeside({"delete", "OneMinute"}), 0);
    EXPECT_TRUE(Serves(port, "\"name\":\"OneMinute\"", false)) << ReadText(dir / "stdout");
    EXPECT_NE(ReadText(dir / "stdout").find("Change taken"), std::string::npos);
    kill(pid, SIGINT);
    EXPECT_EQ(Finish(pid).exitCode, 130);

    // An address it cannot serve on stops before anything plays.
    Result bad = Run({"live", "--output", dir / "out.wav", "--stop", "14:00", "--at", ClockIn(1), "--device",
                      CFileSoundDevice::kOutput, "--display", "nowhere:x"});
    EXPECT_NE(bad.exitCode, 0);
}

// live --follow takes a start list file the timing software rewrites, once
// whole, and the start clock shows who starts.
TEST_F(CliLiveTest, FollowsAStartListFileTheTimingSoftwareRewrites)
{
    CFileSoundDevice device;
    ShortenDemo();
    const std::string list = dir / "timing.csv";
    const std::string header = "Start;Name;Class\n";
    std::ofstream(list) << header << "14:00:00;Ola Berg;H21\n";
    ASSERT_EQ(Run({"startlist", "import", list}).exitCode, 0);
    const pid_t pid = Start({"live", "--output", dir / "out.wav", "--stop", "14:01", "--interval", "0:05", "--at",
                             ClockIn(2), "--device", CFileSoundDevice::kOutput, "--display", "127.0.0.1:0",
                             "--follow", list});
    const int port = DisplayPort();
    ASSERT_NE(port, 0) << ReadText(dir / "stderr");
    EXPECT_TRUE(Serves(port, "\"name\":\"Ola Berg\""));

    std::ofstream(list) << header << "14:00:00;Kari Lie;D21\n";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::ofstream(list, std::ios::app) << "14:00:05;Per Al;H21\n";
    EXPECT_TRUE(Serves(port, "\"name\":\"Per Al\"")) << ReadText(dir / "stdout");
    EXPECT_TRUE(Serves(port, "\"name\":\"Ola Berg\"", false));
    kill(pid, SIGINT);
    Result r = Finish(pid);
    EXPECT_EQ(r.exitCode, 130) << r.err;
    EXPECT_NE(r.out.find("Read 2 entries from " + list + "."), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Read 1 entry"), std::string::npos) << "the first half alone is never taken: " << r.out;
}

TEST_F(CliLiveTest, RefusesWhatCannotBePlayed)
{
    CFileSoundDevice device;
    WriteWav(dir / "short.wav", std::vector<int16_t>(22050, 0));
    WriteBytes(dir / "text.wav", {'h', 'e', 'l', 'l', 'o'});
    WriteWav(dir / "header.wav", {});
    ASSERT_EQ(mkfifo((dir / "fifo.wav").c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    };
    const Case cases[] = {
        {{"--at", "25:00"}, 2, "error: --at needs a time of day HH:MM or HH:MM:SS, not '25:00'.\n"},
        {{"--at", ClockIn(-7200)}, 1, "ended at"},
        {{"--at", ClockIn(5), "--output", dir / "fifo.wav"}, 1, "fifo.wav"},
        {{"--at", ClockIn(5), "--device", "kestrune_no_such_device"}, 1, "kestrune_no_such_device"},
        {{"stray"}, 2, "live takes no arguments"},
        {{"--at", ClockIn(5), "--output", dir / "out.txt"}, 1, "File must have mp3 suffix"},
        {{"--interval", "0:00"}, 1, "The interval between starts must be longer than zero"},
        {{"--at", ClockIn(5), "--follow", dir / "list.csv"}, 1, "--follow re-reads a start list"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"live", "--output", dir / "out.wav"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Result r = Run(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.err << ": " << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        const auto lines = Lines(r.err);
        EXPECT_TRUE(!lines.empty() && lines.back().rfind("error: ", 0) == 0) << "a failure is an error: " << r.err;
        EXPECT_TRUE(NothingPlayed(device));
    }
}

// On a terminal (here the pseudo-terminal of script(1)) one line is redrawn:
// the countdown and the next message with its moment while waiting, then
// the message sounding and the measured error; no onset lines.
TEST_F(CliLiveTest, StatusLineOnATerminal)
{
    CFileSoundDevice device;
    ShortenDemo();
    std::string command;
    for (const auto& arg : Command({"live", "--output", dir / "out.wav", "--stop", "14:00", "--at", ClockIn(2),
                                    "--device", CFileSoundDevice::kOutput}))
        command += Quote(arg) + " ";
    const std::string line = "script -qec " + Quote(command) + " /dev/null >" + Quote(dir / "tty") + " 2>&1";
    ASSERT_EQ(std::system(line.c_str()), 0) << ReadText(dir / "tty");
    const std::string tty = ReadText(dir / "tty");
    EXPECT_NE(tty.find("\r\033[K"), std::string::npos) << tty;
    EXPECT_TRUE(std::regex_search(tty, std::regex(R"(\d\d:\d\d:\d\d  starts in 00:00:0[0-3]  now: -  next: Go at \d\d:\d\d:\d\d)")))
        << tty;
    EXPECT_TRUE(std::regex_search(tty, std::regex(R"(error [+-]\d+\.\d ms \(paced\)  now: (Go|Time Message 1)  next: )")))
        << tty;
    EXPECT_EQ(tty.find("\tGo\t"), std::string::npos) << tty;
    // The line fits an 80-column terminal, so it never wraps.
    for (size_t at = tty.find("\r\033[K"); at != std::string::npos; at = tty.find("\r\033[K", at + 1)) {
        const size_t end = std::min(tty.find_first_of("\r\n", at + 1), tty.size());
        if (tty.compare(end, 2, "\r\n") == 0 || tty.compare(end, 1, "\n") == 0)
            continue; // a line of the log above the status line
        EXPECT_LE(end - at - 4, 79u) << tty.substr(at + 4, end - at - 4);
    }
}

// Ctrl-C while waiting for the start ends at once, exit status 130.
TEST_F(CliLiveTest, InterruptStops)
{
    CFileSoundDevice device;
    ShortenDemo();
    const pid_t pid =
        Start({"live", "--output", dir / "out.wav", "--at", ClockIn(60), "--device", CFileSoundDevice::kOutput});
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const auto sent = std::chrono::steady_clock::now();
    kill(pid, SIGINT);
    Result r = Finish(pid);
    EXPECT_EQ(r.exitCode, 130) << r.err;
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(2));
}

// Started after its first sample, live joins at the sample due and says so
// once, in the piped output too.
TEST_F(CliLiveTest, SaysWhenItJoinedLate)
{
    CFileSoundDevice device;
    ShortenDemo();
    const pid_t pid = Start({"live", "--output", dir / "out.wav", "--stop", "14:01", "--interval", "0:05", "--at",
                             ClockIn(-1), "--device", CFileSoundDevice::kOutput});
    std::this_thread::sleep_for(std::chrono::seconds(3));
    kill(pid, SIGINT);
    Result r = Finish(pid);
    ASSERT_EQ(r.exitCode, 130) << r.err;
    const std::regex late(R"(\d\d:\d\d:\d\d\.\d{3}\tjoined late at sample (\d+), (\d+\.\d{3}) s after the first)");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(r.out, match, late)) << r.out;
    EXPECT_GE(std::stoul(match[1]), 22050u);
    EXPECT_NEAR(std::stod(match[2]), std::stoul(match[1]) / 22050.0, 0.001);
}

// shift delays every start and saves; a schedule that would leave the day
// is refused and kept.
TEST_F(CliLiveTest, ShiftDelaysEveryStart)
{
    const struct {
        const char* minutes;
        int exitCode;
        const char* out;
        const char* err;
    } cases[] = {
        {"15", 0, "Starts from 14:15 to 14:20\n", ""},
        {"-75", 0, "Starts from 13:00 to 13:05\n", ""},
        {"-781", 1, "", "error: The schedule would leave the day: its starts would run from before 00:00 to 00:04.\n"},
        {"656", 1, "", "error: The schedule would leave the day: its starts would run from 23:56 to after 23:59.\n"},
        {"ten", 2, "", "error: shift needs --minutes N"},
    };
    for (const auto& c : cases) {
        Result r = Run({"shift", "--minutes", c.minutes});
        EXPECT_EQ(r.exitCode, c.exitCode) << c.minutes << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.minutes;
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << c.minutes << ": " << r.err;
    }
    Result list = Run({"timeline"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out.rfind("13:00:00", 0), 0u) << list.out;
}

} // namespace
