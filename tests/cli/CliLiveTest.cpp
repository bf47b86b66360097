// kestrune-cli live and the timeline's cue sheets, through the real binary
// on a copy of the demo data folder, playing to the file-backed ALSA device.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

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

    Result Finish(pid_t pid)
    {
        int status = 0;
        waitpid(pid, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(dir / "stdout"), ReadText(dir / "stderr")};
    }

    Result Run(const std::vector<std::string>& args) { return Finish(Start(args)); }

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

// Given its start time, live waits for it and plays the file through the
// device: every sound arrives whole, and each message's onset is printed
// with its measured error.
TEST_F(CliLiveTest, PlaysAtTheGivenTimeOnTheFileDevice)
{
    CFileSoundDevice device;
    std::vector<int16_t> samples(22050 * 2, 0);
    for (size_t i = 0; i < samples.size(); ++i) {
        if ((i >= 2000 && i < 5000) || (i >= 30000 && i < 34000))
            samples[i] = static_cast<int16_t>(1 + i % 3000);
    }
    WriteWav(dir / "out.wav", samples);

    const auto before = std::chrono::system_clock::now();
    Result r = Run({"live", "--output", dir / "out.wav", "--stop", "14:00", "--at", ClockIn(2), "--device",
                    CFileSoundDevice::kOutput});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_GE(std::chrono::system_clock::now() - before, std::chrono::milliseconds(2500));

    std::vector<int16_t> played(device.Output().size() / 2);
    std::memcpy(played.data(), device.Output().data(), played.size() * 2);
    EXPECT_EQ(NonZeroStretches(played), NonZeroStretches(samples));

    // The demo's first three messages lie within these two seconds.
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;
    const std::regex onset(R"(\d\d:\d\d:\d\d\.\d{3}\t(.+)\t([+-]\d+\.\d) ms)");
    const char* names[] = {"Go", "Time Message 1", "OneMinute"};
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, onset)) << lines[i];
        EXPECT_EQ(match[1], names[i]);
        EXPECT_LE(std::abs(std::stod(match[2])), 30.0) << lines[i]; // real time on a shared machine
    }
    // A warning when the kernel says the clock is not synchronised.
    EXPECT_TRUE(r.err.rfind("info: Playing ", 0) == 0 || r.err.rfind("warning: Playing ", 0) == 0) << r.err;
    EXPECT_NE(r.err.find("; clock "), std::string::npos) << r.err;
}

TEST_F(CliLiveTest, ServesTheStartClockWhilePlaying)
{
    CFileSoundDevice device;
    WriteWav(dir / "out.wav", std::vector<int16_t>(22050, 0));
    Result r = Run({"live", "--output", dir / "out.wav", "--stop", "14:00", "--at", ClockIn(1), "--device",
                    CFileSoundDevice::kOutput, "--display", "127.0.0.1:0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Start clock: http://127.0.0.1:", 0), 0u) << r.out;

    // An address it cannot serve on stops before anything plays.
    Result bad = Run({"live", "--output", dir / "out.wav", "--stop", "14:00", "--at", ClockIn(1), "--device",
                      CFileSoundDevice::kOutput, "--display", "nowhere:x"});
    EXPECT_NE(bad.exitCode, 0);
}

TEST_F(CliLiveTest, RefusesWhatCannotBePlayed)
{
    CFileSoundDevice device;
    WriteWav(dir / "short.wav", std::vector<int16_t>(22050, 0));
    WriteBytes(dir / "text.wav", {'h', 'e', 'l', 'l', 'o'});
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    };
    const Case cases[] = {
        {{"--at", "25:00"}, 2, "error: --at needs a time of day HH:MM or HH:MM:SS, not '25:00'.\n"},
        {{"--at", ClockIn(-7200)}, 1, "ended at"},
        {{"--at", ClockIn(5), "--output", dir / "text.wav"}, 1, "text.wav"},
        {{"--at", ClockIn(5), "--output", dir / "missing.wav"}, 1, "missing.wav"},
        {{"--at", ClockIn(5), "--device", "kestrune_no_such_device"}, 1, "kestrune_no_such_device"},
        {{"stray"}, 2, "live takes no arguments"},
        // The demo's schedule makes almost six minutes, not one second.
        {{}, 1, "is stale: create it again, or give the time of its first sample."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"live", "--output", dir / "short.wav"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Result r = Run(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.err << ": " << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_TRUE(NothingPlayed(device));
    }
}

// On a terminal (here the pseudo-terminal of script(1)) one line is redrawn:
// the countdown and the next message with its moment while waiting, then
// the message sounding and the measured error; no onset lines.
TEST_F(CliLiveTest, StatusLineOnATerminal)
{
    CFileSoundDevice device;
    WriteWav(dir / "short.wav", std::vector<int16_t>(22050, 0));
    std::string command;
    for (const auto& arg : Command({"live", "--output", dir / "short.wav", "--stop", "14:00", "--at", ClockIn(2),
                                    "--device", CFileSoundDevice::kOutput}))
        command += Quote(arg) + " ";
    const std::string line = "script -qec " + Quote(command) + " /dev/null >" + Quote(dir / "tty") + " 2>&1";
    ASSERT_EQ(std::system(line.c_str()), 0) << ReadText(dir / "tty");
    const std::string tty = ReadText(dir / "tty");
    EXPECT_NE(tty.find("\r\033[K"), std::string::npos) << tty;
    EXPECT_TRUE(std::regex_search(tty, std::regex(R"(\d\d:\d\d:\d\d  starts in 00:00:0[0-3]  now: -  next: Go at \d\d:\d\d:\d\d)")))
        << tty;
    EXPECT_TRUE(std::regex_search(tty, std::regex(R"(now: (Go|Time Message 1)  next: .+ at \d\d:\d\d:\d\d  error [+-]\d+\.\d ms)")))
        << tty;
    EXPECT_EQ(tty.find("\tGo\t"), std::string::npos) << tty;
}

// Ctrl-C while waiting for the start ends at once, exit status 130.
TEST_F(CliLiveTest, InterruptStops)
{
    CFileSoundDevice device;
    WriteWav(dir / "short.wav", std::vector<int16_t>(22050, 0));
    const pid_t pid =
        Start({"live", "--output", dir / "short.wav", "--at", ClockIn(60), "--device", CFileSoundDevice::kOutput});
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const auto sent = std::chrono::steady_clock::now();
    kill(pid, SIGINT);
    Result r = Finish(pid);
    EXPECT_EQ(r.exitCode, 130) << r.err;
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(2));
}

} // namespace
