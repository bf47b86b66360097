// say, voices and clock-voice through the real kestrune-cli binary, and what
// create then makes of their recordings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "tests/platform/FileSoundDevice.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Drives the speech commands of kestrune-cli as child processes and judges them by exit code,
// printed text and the WAV files left on disk. Each test gets its own scratch folder, and the runs
// within one test share it, so the steps build on each other: say or clock-voice writes into
// Custom, add schedules a sound, and create renders the output file. Samples then turns recordings
// and output into sample vectors, so that a recording can be found again at an exact position in
// the output.
std::vector<int16_t> Samples(const std::string& path)
{
    const std::vector<uint8_t> bytes = ReadBytes(path);
    // The first 46 bytes are skipped as header and the rest is taken as 16-bit samples: a 50-byte
    // file gives 2. A file of 46 bytes or fewer gives none, and the check before the subtraction
    // keeps the unsigned size from wrapping round. An odd last byte is dropped by the division.
    std::vector<int16_t> samples(bytes.size() > 46 ? (bytes.size() - 46) / 2 : 0);
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.data() + 46, samples.size() * 2);
    return samples;
}

class CliSpeechTest : public ::testing::Test {
protected:
    // kestrune-cli on a fresh data folder with the stock sounds.
    Result Run(std::vector<std::string> args)
    {
        // The folder options go in front of the command word, so a test passes only the command
        // and its own arguments.
        args.insert(args.begin(), {"--data-dir", data, "--sounds-dir", std::string(KESTRUNE_SOURCE_DIR) + "/sounds"});
        const char* binDir = std::getenv("KESTRUNE_BIN_DIR");
        std::string command = Quote(std::string(binDir ? binDir : ".") + "/kestrune-cli");
        for (const auto& arg : args)
            command += " " + Quote(arg);
        // Both streams go to files that the next run overwrites. With /dev/null as input, the
        // program meets end of file instead of waiting at a terminal.
        command += " >" + Quote(dir / "stdout") + " 2>" + Quote(dir / "stderr") + " </dev/null";
        const int status = std::system(command.c_str());
        // A shell that did not exit normally gives -1, which no expected exit code equals.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(dir / "stdout"), ReadText(dir / "stderr")};
    }

    // Must stay the first member: data and custom are initialised from it, and members are
    // initialised in the order of their declaration.
    ScratchDir dir;
    std::string data = dir / "data";
    std::string custom = dir / "data/Custom";
};

TEST_F(CliSpeechTest, SaidGoSoundsAtItsMomentInTheOutput)
{
    Result said = Run({"say", "go", "Go"});
    ASSERT_EQ(said.exitCode, 0) << said.err;
    EXPECT_EQ(said.out, "Spoke " + custom + "/go.wav with the voice awb\n");
    ASSERT_EQ(Run({"add", "--recording", "go", "--starting", "0:10"}).exitCode, 0);
    const std::string output = dir / "out.wav";
    // Start and stop are the same time, so the schedule holds a single start and the output a
    // single "go".
    Result created = Run({"create", "--start", "10:00", "--stop", "10:00", "--interval", "1:00", "--output", output});
    ASSERT_EQ(created.exitCode, 0) << created.err;

    // The file begins on 10:00:00, so "go" begins 10 s in: silence up to
    // that sample, then the recording, whose first sample is already sound.
    const std::vector<int16_t> go = Samples(custom + "/go.wav");
    const std::vector<int16_t> all = Samples(output);
    // At 22050 samples a second, 10 s is sample 220500, counted from zero.
    const size_t moment = 10 * 22050;
    // The output ends with the last sample of the recording. This is an ASSERT because the
    // comparisons below walk through all up to moment + go.size() and would leave the vector if it
    // were shorter.
    ASSERT_EQ(all.size(), moment + go.size());
    EXPECT_TRUE(std::all_of(all.begin(), all.begin() + moment, [](int16_t s) { return s == 0; }));
    EXPECT_GT(std::abs(all[moment]), 184) << "audible from its very first sample";
    EXPECT_TRUE(std::equal(go.begin(), go.end(), all.begin() + moment));
}

// An existing recording (here a microphone one, whatever the case of its
// name) is replaced only when --replace says so.
TEST_F(CliSpeechTest, SayReplacesAnExistingRecordingOnlyWithReplace)
{
    // The data folder is still empty here, as no command has run yet, so the test makes Custom
    // itself.
    std::filesystem::create_directories(custom);
    WriteWav(custom + "/go.wav", std::vector<int16_t>(4410, 1000));
    const std::vector<int16_t> microphone = Samples(custom + "/go.wav");
    // "Go" has to be matched with the file go.wav; the refusal names the path in lower case.
    Result refused = Run({"say", "Go", "thirty seconds"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "warning: The recording " + custom +
                               "/go.wav exists already; nothing was changed. Add --replace to replace it.\n");
    EXPECT_EQ(Samples(custom + "/go.wav"), microphone);

    Result replaced = Run({"say", "Go", "thirty seconds", "--replace"});
    ASSERT_EQ(replaced.exitCode, 0) << replaced.err;
    // Reads go.wav again, so writing a second file named Go.wav beside it would not pass.
    EXPECT_NE(Samples(custom + "/go.wav"), microphone);
}

TEST_F(CliSpeechTest, AGermanClockVoiceIsUsedByCreateAtOnce)
{
    Result made = Run({"clock-voice", "--language", "de"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(made.out, "Spoke the Deutsch clock voice (de) into " + custom + "\n");
    // With a start at 0:00 the time is spoken from the very first sample, so no silence comes
    // before the hour in the comparison below.
    ASSERT_EQ(Run({"add", "--time", "0", "--starting", "0:00"}).exitCode, 0);
    const std::string output = dir / "out.wav";
    Result created = Run({"create", "--start", "14:05", "--stop", "14:05", "--interval", "1:00", "--output", output});
    ASSERT_EQ(created.exitCode, 0) << created.err;

    // 14:05 is "vierzehn Uhr", a 50 ms pause, then "fünf": as Germans say it.
    const std::vector<int16_t> hour = Samples(custom + "/kshourmin14.wav");
    const std::vector<int16_t> minute = Samples(custom + "/ksnum05.wav");
    const std::vector<int16_t> all = Samples(output);
    // Guards the subtraction in the next check: the sizes are unsigned, and a shorter output would
    // wrap to a huge number.
    ASSERT_GT(all.size(), hour.size() + minute.size());
    // 50 ms is 1102.5 samples, so the tolerance of 1 accepts a pause of 1102 or 1103.
    EXPECT_NEAR(static_cast<double>(all.size() - hour.size() - minute.size()), 0.05 * 22050, 1);
    EXPECT_TRUE(std::equal(hour.begin(), hour.end(), all.begin()));
    // Compared backwards from the end, so the match does not depend on which way the half sample
    // of the pause was rounded.
    EXPECT_TRUE(std::equal(minute.rbegin(), minute.rend(), all.rbegin()));
    // The hour differs from the stock recording of 14. Together with the match at the start of the
    // output, this shows that create took the new file from Custom.
    EXPECT_NE(hour, Samples(std::string(KESTRUNE_SOURCE_DIR) + "/sounds/ksnum14.wav"));
}

TEST_F(CliSpeechTest, ClockVoiceKeepsExistingFilesWithoutReplace)
{
    fs::create_directories(custom);
    WriteSilentWav(custom + "/kshour07.wav", 20);
    const std::vector<uint8_t> mine = ReadBytes(custom + "/kshour07.wav");
    // One file of the set is enough to refuse the whole set; the other files are not filled in
    // around it.
    Result kept = Run({"clock-voice", "--language", "sv"});
    EXPECT_EQ(kept.exitCode, 1);
    EXPECT_EQ(kept.err, "error: " + custom +
                            " already holds 1 clock-voice files; nothing was changed. Add --replace to replace them.\n");
    EXPECT_EQ(ReadBytes(custom + "/kshour07.wav"), mine);
    // Still one entry, so the refusal came before anything was written. A directory_iterator can
    // be walked only once, so each count makes a new one.
    EXPECT_EQ(std::distance(fs::directory_iterator(custom), fs::directory_iterator()), 1);

    Result replaced = Run({"clock-voice", "--language", "sv", "--replace"});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_NE(ReadBytes(custom + "/kshour07.wav"), mine);
    // The 93 include kshour07.wav, which was overwritten in place.
    EXPECT_EQ(std::distance(fs::directory_iterator(custom), fs::directory_iterator()), 93);
}

TEST_F(CliSpeechTest, VoicesListsTheClockVoiceFirstAndEveryLanguageOfThePhrases)
{
    Result voices = Run({"voices"});
    ASSERT_EQ(voices.exitCode, 0) << voices.err;
    // rfind with position 0 can match only at the very beginning, which makes this a test for a
    // prefix.
    EXPECT_EQ(voices.out.rfind("awb\ten\tflite\t", 0), 0u);
    // The leading line break ties each text to the start of a row, and the closing tab ends its
    // third column. The row for nb carries two language codes, joined by a comma.
    for (const char* line : {"\nde\tde\tespeak-ng\t", "\nnb\tnb,no\tespeak-ng\t", "\ncs\tcs\tespeak-ng\t",
                             "\nslt\ten\tflite\t"})
        EXPECT_NE(voices.out.find(line), std::string::npos) << line;
}

TEST_F(CliSpeechTest, PlaySendsTheSpokenRecordingToTheSoundDevice)
{
    CFileSoundDevice device;
    // The program runs in a process of its own, so it is told the device by name, and the test
    // reads what arrived there through the device object.
    Result said = Run({"say", "hi", "Hello", "--play", "--device", CFileSoundDevice::kOutput});
    ASSERT_EQ(said.exitCode, 0) << said.err;
    const std::vector<uint8_t> wav = ReadBytes(custom + "/hi.wav");
    // The device must get the recording without its 46-byte header, sample for sample: nothing
    // added, cut or converted.
    EXPECT_EQ(device.Output(), std::vector<uint8_t>(wav.begin() + 46, wav.end()));
}

TEST_F(CliSpeechTest, RefusalsPrintWhyAndExitNonZero)
{
    // Cases that name no exit code expect 1; those with 2 have missing or surplus arguments. The
    // reserved names are tried in lower, upper and mixed case and with .wav added, as none of
    // these may get past the check.
    struct Case {
        std::vector<std::string> args;
        std::string err;
        int exitCode = 1;
    } cases[] = {
        {{"say", "go"}, "error: say needs a name and a text. Try 'kestrune-cli say --help'.\n", 2},
        {{"say", "go", "Go", "--language", "tlh"},
         "error: There is no speech voice for the language 'tlh'. 'kestrune-cli voices' lists them.\n"},
        {{"say", "go", "Go", "--voice", "hal"},
         "error: There is no speech voice 'hal'. 'kestrune-cli voices' lists them.\n"},
        {{"say", "kshour12", "noon"}, "error: Names starting 'kshour' or 'ksnum' are reserved.\n"},
        {{"say", "KSNUM14", "banana"}, "error: Names starting 'kshour' or 'ksnum' are reserved.\n"},
        {{"say", "Ksnum14.wav", "banana"}, "error: Names starting 'kshour' or 'ksnum' are reserved.\n"},
        {{"say", "../go", "Go"}, "error: '../go' is not a valid PC file name\n"},
        {{"say", "go", ""}, "error: Text to speak must be supplied.\n"},
        {{"clock-voice"}, "error: clock-voice needs --language CODE, one of: en de fr sv no fi es it cs.\n", 2},
        {{"clock-voice", "--language", "tlh"},
         "error: There are no clock-voice phrases for the language 'tlh' in " +
             (fs::path(std::getenv("KESTRUNE_BIN_DIR") ? std::getenv("KESTRUNE_BIN_DIR") : ".") /
              "speech/clock-phrases.txt")
                 .string() +
             "; there are: en de fr sv no fi es it cs.\n"},
        {{"clock-voice", "--language", "de", "--voice", "awb"},
         "error: The speech voice 'awb' does not speak the language 'de'. 'kestrune-cli voices' lists them.\n"},
        {{"voices", "extra"}, "error: voices takes no arguments. Try 'kestrune-cli voices --help'.\n", 2},
    };
    for (const Case& c : cases) {
        // Run takes its arguments by value, so the options it inserts do not reach c.args, and
        // c.args[0] is still the command word in a failure message.
        Result r = Run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0];
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
    // Checked once after the loop, as the cases share one data folder. A missing folder passes as
    // well as an empty one, and exists has to come first because is_empty throws on a missing
    // path.
    EXPECT_FALSE(fs::exists(custom) && !fs::is_empty(custom)) << "nothing written";
}

} // namespace
