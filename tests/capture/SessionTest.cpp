/*
 * Checks how a typed name becomes a recording's file name or is refused, and runs whole recordings
 * through a session on the file-backed sound device. Each session test starts a recording into a
 * scratch folder and waits up to ten seconds for its end. Only then does it ask for the outcome,
 * the error text or the finished sound.
 */
#include <gtest/gtest.h>

#include "core/RecordingName.h"
#include "capture/RecordingSession.h"
#include "sound/Wave.h"
#include "tests/platform/FileSoundDevice.h"

namespace {

using namespace std::chrono_literals;

TEST(RecordingName, FollowsRecordsRules)
{
    // Either fileName or refusal is empty in each row, so the expected return value is read from
    // refusal alone.
    struct Case {
        std::string typed, fileName, refusal;
    };
    const std::vector<Case> cases = {
        {"Hello", "hello.wav", ""},
        {"Go.WAV", "go.wav", ""},
        {"wav", "wav.wav", ""},
        {".wav", ".wav", ""},
        {"Two Words", "two words.wav", ""},
        {"KSHOUR01", "kshour01.wav", ""}, // compared as typed, then lowered
        {"", "", "Name for a recording must be supplied."},
        {"kshour01", "", "Names starting 'kshour' or 'ksnum' are reserved."},
        {"ksnumber", "", "Names starting 'kshour' or 'ksnum' are reserved."},
        {"../up", "", "'../up' is not a valid PC file name"},
        {"sub/name", "", "'sub/name' is not a valid PC file name"},
        {"..\\up", "", "'..\\up' is not a valid PC file name"},
        {"a<b", "", "'a<b' is not a valid PC file name"},
        {"a>b", "", "'a>b' is not a valid PC file name"},
        {"tab\there", "", "'tab\there' is not a valid PC file name"},
        {"del\x7f", "", "'del\x7f' is not a valid PC file name"},
    };
    for (const auto& c : cases) {
        // Fresh for each row, so a result left from the row before cannot satisfy the checks.
        std::string fileName, refusal;
        EXPECT_EQ(MakeRecordingFileName(c.typed, fileName, refusal), c.refusal.empty()) << c.typed;
        EXPECT_EQ(fileName, c.fileName) << c.typed;
        EXPECT_EQ(refusal, c.refusal) << c.typed;
    }
}

TEST(RecordingSession, RecordsTheGivenSecondsOfSound)
{
    CFileSoundDevice files;
    ScratchDir dir;
    const auto input = Ramp(22050);
    files.SetInput(input);
    CRecordingSession session;
    session.Start(dir / "half.wav", 0.5);
    ASSERT_TRUE(session.WaitForEnd(10s));
    EXPECT_TRUE(session.Succeeded()) << session.GetErrorText();
    CWave wave(dir / "half.wav");
    ASSERT_TRUE(wave.IsValid()) << wave.GetErrorText();
    // Whole buffers: at least the 11,025 samples asked for.
    EXPECT_GE(wave.GetData().size(), 22050u);
    // No more than the whole input, at two bytes a sample.
    EXPECT_LE(wave.GetData().size(), 2 * input.size());
    const auto expected = SampleBytes(input);
    // Compares just the half second asked for, 11,025 samples of two bytes, as the length beyond
    // that may vary.
    EXPECT_TRUE(std::equal(wave.GetData().begin(), wave.GetData().begin() + 22050, expected.begin()));
}

TEST(RecordingSession, SaysWhyARecordingFailed)
{
    CFileSoundDevice files;
    ScratchDir dir;
    // One session serves both failures, so the second start must also replace the first error
    // text.
    CRecordingSession session;
    session.Start(dir / "nowhere/x.wav");
    ASSERT_TRUE(session.WaitForEnd(10s));
    EXPECT_FALSE(session.Succeeded());
    EXPECT_EQ(session.GetErrorText(),
              "Cannot create the file " + (dir / "nowhere/x.wav") + ": No such file or directory");

    files.Use("kestrune_no_such_device");
    session.Start(dir / "x.wav");
    ASSERT_TRUE(session.WaitForEnd(10s));
    // Searching from position 0 accepts the prefix only at the very start; the rest of the text is
    // left open.
    EXPECT_EQ(session.GetErrorText().rfind("WAVEIN:", 0), 0u) << session.GetErrorText();
}

TEST(RecordingSession, StopEndsARecordingWithoutALimit)
{
    CFileSoundDevice files;
    ScratchDir dir;
    files.SetInput(Ramp(22050));
    CRecordingSession session;
    session.Start(dir / "stopped.wav");
    // May arrive before any sound has, so the test asks for a valid file and says nothing of its
    // length.
    session.Stop();
    ASSERT_TRUE(session.WaitForEnd(10s));
    EXPECT_TRUE(session.Succeeded()) << session.GetErrorText();
    EXPECT_TRUE(CWave(dir / "stopped.wav").IsValid());
}

} // namespace
