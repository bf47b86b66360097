/*
 * Checks a message whose sound is a WAV file named after it in the custom folder: its saved text,
 * its length and the sound it makes. ModelFolders points the program's folders at a scratch
 * folder, and the tests that need recordings write them there first. Failures surface in two ways:
 * measuring gives zero and a notice, while creating the sound throws.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "model/CustomRecording.h"
#include "tests/model/ModelTestSupport.h"

namespace {

CHighTime At(int hour, int minute)
{
    CHighTime t;
    t.SetTime(hour, minute, 0);
    return t;
}

std::vector<int16_t> Tone(size_t count, int16_t value) { return std::vector<int16_t>(count, value); }

TEST(CustomRecording, NamesKindAndPicture)
{
    ModelFolders folders;
    CCustomRecording offset("Welcome", false, "00:05.0");
    CCustomRecording after("Goodbye", std::string("Welcome"));
    EXPECT_EQ(offset.GetFileName(), folders.Custom("Welcome.wav"));
    EXPECT_EQ(offset.GetImageIndex(), 2);
    EXPECT_EQ(after.GetImageIndex(), 3);
    EXPECT_FALSE(offset.IsTimeMessage());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(offset.GetTaggedText().rfind("<Type>Custom</Type><m_Name>Welcome</m_Name>", 0), 0u);

    const CCustomRecording copy(after.GetTaggedText());
    EXPECT_EQ(copy.GetName(), "Goodbye");
    EXPECT_EQ(copy.GetFollowMsgName(), "Welcome");
    EXPECT_TRUE(copy.IsAfterMsg());
    EXPECT_EQ(copy.GetTaggedText(), after.GetTaggedText());
}

TEST(CustomRecording, MeasuresItsRecording)
{
    ModelFolders folders;
    // 55125 samples at 22050 per second are 2.5 s.
    WriteWav(folders.Custom("Welcome.wav"), Tone(55125, 1000)); // 2.5 s
    CCustomRecording r("Welcome", false, "00:00.0");
    RecordingNotifier notifier;
    EXPECT_FLOAT_EQ(r.GetDuration(), 2.5f);
    EXPECT_EQ(r.GetDurationAt(At(14, 5)), CHighTimeSpan(0, 0, 0, 2, 500));
    EXPECT_EQ(r.GetDurationAt(At(0, 0)), CHighTimeSpan(0, 0, 0, 2, 500));
    EXPECT_TRUE(notifier.notices.empty());
}

// Recordings made on a platform that ignored letter case keep working.
TEST(CustomRecording, FindsItsFileWhateverTheCase)
{
    ModelFolders folders;
    WriteWav(folders.Custom("WELCOME.Wav"), Tone(2205, 5));
    CCustomRecording r("Welcome", false, "00:00.0");
    // The path comes back with the spelling found on disk, not the one built from the message
    // name.
    EXPECT_EQ(r.GetFileName(), folders.Custom("WELCOME.Wav"));
    EXPECT_FLOAT_EQ(r.GetDuration(), 0.1f);
}

TEST(CustomRecording, UnusableRecordingIsToldAndCountsAsZero)
{
    struct Case {
        const char* what;
        bool write;
        WavSpec layout;
        std::string reason;
    };
    WavSpec rate44k;
    rate44k.sampleRate = 44100;
    // 44100 samples of 2 bytes each, so the header agrees with itself and only the rate is
    // refused.
    rate44k.bytesPerSecond = 88200;
    const Case cases[] = {
        {"missing", false, {}, std::strerror(ENOENT)},
        {"44,100 Hz", true, rate44k, "Unable to handle this format - only 22050 Hz supported."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New folders for each case, so no file from one case can serve another.
        ModelFolders folders;
        if (c.write)
            WriteWav(folders.Custom("Welcome.wav"), Tone(100, 1), c.layout);
        CCustomRecording r("Welcome", false, "00:00.0");
        RecordingNotifier notifier;
        EXPECT_EQ(r.GetDuration(), 0.0f);
        // Stops here on a wrong count, because the lines below read element 0.
        ASSERT_EQ(notifier.notices.size(), 1u);
        // A missing file is reported with its path before the reason; a refused format gives the
        // reason alone.
        const std::string file = c.write ? "" : folders.Custom("Welcome.wav") + ": ";
        EXPECT_EQ(notifier.notices[0].text, "Problem with Welcome: " + file + c.reason);
        EXPECT_EQ(notifier.notices[0].icon, NoticeIcon::Warning);
    }
}

TEST(CustomRecording, CreateSoundCopiesThenAppends)
{
    ModelFolders folders;
    WriteWav(folders.Custom("Welcome.wav"), Tone(300, 42));
    CCustomRecording r("Welcome", false, "00:00.0");
    const std::string out = folders.Custom("../out.wav");

    ASSERT_TRUE(r.CreateSound(At(14, 0), out));
    // With no output there yet, the result is the recording byte for byte.
    EXPECT_EQ(ReadBytes(out), ReadBytes(r.GetFileName()));

    ASSERT_TRUE(r.CreateSound(At(14, 1), out));
    // The second call adds its 300 samples to the first 300 under one header, rather than joining
    // two whole files.
    EXPECT_EQ(ReadBytes(out), MakeWavBytes(Tone(600, 42)));
}

TEST(CustomRecording, CreateSoundOfAMissingRecordingThrows)
{
    ModelFolders folders;
    const std::string out = folders.Custom("../out.wav");
    WriteWav(out, Tone(10, 1));
    CCustomRecording r("Welcome", false, "00:00.0");
    EXPECT_EQ(ThrownText([&] { r.CreateSound(At(14, 0), out); }),
              "Unable to read " + folders.Custom("Welcome.wav") + ": " + std::strerror(ENOENT));
    // The output that was already there keeps its 10 samples when the call throws.
    EXPECT_EQ(ReadBytes(out), MakeWavBytes(Tone(10, 1)));
}

} // namespace
