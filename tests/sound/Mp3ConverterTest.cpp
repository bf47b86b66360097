/*
 * Drives ConvertToMp3 against encoder libraries loaded at run time, mostly the fake one, and
 * checks the MP3 bytes, the library calls and what becomes of the WAV. A test picks a library
 * through the fixture, writes a WAV and names the MP3 to make; the WAV is found beside it under
 * the same stem. Test and fake library share one FakeEncoderState, and UseFake resets it, so
 * settings must be made after that call. Failures arrive either as a CTextException or as a false
 * return, and both leave their text in errorText. The last test runs the real library and has
 * outside decoders judge the result.
 */
#include "sound/Mp3Converter.h"

#include "core/AppPaths.h"
#include "core/Progress.h"
#include "core/TextException.h"
#include "tests/sound/FakeEncoder.h"
#include "tests/mp3enc/Mp3Probe.h"
#include "tests/support/TestSupport.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

const std::string kLibraryMissing =
    "Couldn't locate mp3 transformation dll (liblame_enc.so).\nPlease find a copy, \nand copy to same folder as "
    "this program\nNote: some versions work better than others.";

// Records what the conversion drives; cancels once it has seen cancelAfter steps.
class RecordingProgress : public IProgressWnd {
public:
    void SetRange(int lower, int upper, int) override { range = {lower, upper}; }
    // Returns the position before the change, as StepIt does.
    int SetPos(int p) override { return std::exchange(pos, p); }
    int StepIt() override
    {
        ++steps;
        return pos++;
    }
    void SetStatusText(const std::string& text) override { status = text; }
    void SetTitle(const std::string& t) override { title = t; }
    // A cancel shows only once the conversion pumps messages. With cancelAfter 5 the pump after
    // the fifth step sets the flag; the default -1 never does.
    void PumpMessages(bool) override { cancelled = cancelAfter >= 0 && steps >= cancelAfter; }
    bool IsCancelled() const override { return cancelled; }

    std::pair<int, int> range{-1, -1};
    int pos = 0, steps = 0, cancelAfter = -1;
    bool cancelled = false;
    std::string status, title;
};

// Runs each test with the program folder pointing where the test says.
class Mp3Conversion : public ::testing::Test {
protected:
    // The paths are global to the process, so they are put back after each test for the sake of
    // the next one.
    void SetUp() override { m_saved = GetAppPaths(); }
    void TearDown() override { SetAppPaths(m_saved); }

    void UseLibraryIn(const std::string& folder)
    {
        // Starts from the saved paths, so only the program folder differs however often a test
        // calls this.
        CAppPaths paths = m_saved;
        paths.programFolder = folder;
        SetAppPaths(paths);
    }

    // Loads a stand-in library (kept loaded, so the conversion's load finds
    // the same instance) and returns its state, reset.
    FakeEncoderState& UseFake(const std::string& variant)
    {
        const std::string folder = std::string(FAKE_ENCODER_DIR) + "/fake_" + variant;
        // One fake is held at a time. A reference from an earlier UseFake must not be used after
        // this point, because its state lives inside the library being closed.
        if (m_fake)
            dlclose(m_fake);
        m_fake = dlopen((folder + "/liblame_enc.so").c_str(), RTLD_NOW);
        EXPECT_NE(m_fake, nullptr) << dlerror();
        // The library's own accessor is looked up by name, which gives the very object its
        // operations read and write.
        auto state = reinterpret_cast<FakeEncoderState* (*)()>(dlsym(m_fake, "fakeEncoderState"))();
        *state = FakeEncoderState{};
        UseLibraryIn(folder);
        return *state;
    }

    ~Mp3Conversion() override
    {
        if (m_fake)
            dlclose(m_fake);
    }

    ScratchDir dir;
    RecordingNotifier notifier;
    RecordingProgress progress;
    std::string errorText;

private:
    CAppPaths m_saved;
    void* m_fake = nullptr;
};

// Neighbouring samples differ (1, 8, 15 and so on), so a lost, repeated or swapped chunk shows up
// in a comparison. Long ramps wrap around in the cast to 16 bits.
std::vector<int16_t> Ramp(size_t count)
{
    std::vector<int16_t> s(count);
    for (size_t i = 0; i < count; ++i)
        s[i] = static_cast<int16_t>(i * 7 + 1);
    return s;
}

// Gives the samples in memory order, which is also how the fake encoder's memcpy lays them into
// the MP3.
std::vector<uint8_t> SampleBytes(const std::vector<int16_t>& samples)
{
    std::vector<uint8_t> bytes(samples.size() * 2);
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

std::string RealLibraryFolder()
{
    // The environment variable wins over the compiled-in folder; an empty value counts as unset.
    const char* bin = std::getenv("KESTRUNE_BIN_DIR");
    return bin && *bin ? bin : REAL_ENCODER_DIR;
}

} // namespace

// Checks the whole successful path. 2500 samples must arrive as chunks of 1000, 1000 and 500,
// while 3000 must give three full chunks and no empty fourth. Without samples no chunk is encoded
// and the MP3 holds just the flushed bytes.
TEST_F(Mp3Conversion, StreamsExactlyTheDeclaredSamplesInTheAnnouncedChunks)
{
    struct Case {
        const char* what;
        bool fact;
        size_t samples;
        uint32_t flushBytes;
        bool trailingChunk;
    } cases[] = {
        {"no fact chunk, last chunk short", false, 2500, 10, false},
        {"fact chunk, length a multiple of the chunk", true, 3000, 10, false},
        {"flush produces nothing", false, 2000, 0, false},
        {"a chunk after the samples is not sound", true, 1500, 4, true},
        {"no samples at all", false, 0, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeEncoderState& fake = UseFake("full");
        fake.flushBytes = c.flushBytes;
        const auto samples = Ramp(c.samples);
        auto wav = MakeWavBytes(samples, WavSpec{.fact = c.fact});
        if (c.trailingChunk)
            for (char ch : std::string("LIST\4\0\0\0abcd"))
                wav.push_back(static_cast<uint8_t>(ch));
        WriteBytes(dir / "show.wav", wav);

        ASSERT_TRUE(ConvertToMp3(dir / "show.mp3", &progress, errorText));

        // The fake copies samples and flushes 'F' bytes, so the MP3 can be predicted exactly: 2500
        // samples and a flush of 10 give 5010 bytes.
        auto expected = SampleBytes(samples);
        expected.insert(expected.end(), c.flushBytes, 'F');
        EXPECT_EQ(ReadBytes(dir / "show.mp3"), expected);
        // A successful conversion consumes its WAV.
        EXPECT_FALSE(fs::exists(dir / "show.wav"));
        std::vector<uint32_t> chunks;
        // The step of 1000 is the fake's default samplesPerChunk and has to change with it.
        for (size_t at = 0; at < c.samples; at += 1000)
            chunks.push_back(static_cast<uint32_t>(std::min<size_t>(1000, c.samples - at)));
        EXPECT_EQ(fake.chunkSizes, chunks);
        // The tag is written by path into the finished file, so it has to come after the stream is
        // closed.
        EXPECT_EQ(fake.calls.back(), "beWriteInfoTag " + (dir / "show.mp3"));
        EXPECT_EQ(fake.calls.end()[-2], "beCloseStream");
        EXPECT_TRUE(notifier.notices.empty());
    }
}

// Also shows that a null progress window is accepted.
TEST_F(Mp3Conversion, PassesTheRecordByteForByte)
{
    FakeEncoderState& fake = UseFake("full");
    WriteWav(dir / "a.wav", Ramp(10));
    ASSERT_TRUE(ConvertToMp3(dir / "a.mp3", nullptr, errorText));
    EXPECT_EQ(fake.config, ProgramEncoderRecordBytes());
}

// Each failure is switched on in the fake, and its text must come both in the exception and in
// errorText. The stream must be closed exactly when beInitStream had succeeded, since a failed
// init gives no handle to close.
TEST_F(Mp3Conversion, FailuresThrowTheirTextCloseTheStreamAndKeepTheWav)
{
    struct Case {
        const char* text;
        void (*arrange)(FakeEncoderState&);
        bool streamOpened;
    } cases[] = {
        {"Error on call to beInitStream.", [](FakeEncoderState& f) { f.failInit = true; }, false},
        {"Unable to encode data - call to beEnCodeChunk failed", [](FakeEncoderState& f) { f.failChunk = 1; }, true},
        {"Call to beDeinitStream failed", [](FakeEncoderState& f) { f.failFlush = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FakeEncoderState& fake = UseFake("full");
        // Must follow UseFake, which would otherwise wipe the failure just arranged.
        c.arrange(fake);
        WriteWav(dir / "show.wav", Ramp(2500));
        try {
            ConvertToMp3(dir / "show.mp3", &progress, errorText);
            ADD_FAILURE() << "no exception";
        } catch (const CTextException& e) {
            EXPECT_EQ(e.GetText(), c.text);
        }
        EXPECT_EQ(errorText, c.text);
        EXPECT_TRUE(fs::exists(dir / "show.wav"));
        const bool closed = std::find(fake.calls.begin(), fake.calls.end(), "beCloseStream") != fake.calls.end();
        EXPECT_EQ(closed, c.streamOpened);
        // A position of 0 means the name starts with "beWrite", which covers both the info tag and
        // the VBR header.
        EXPECT_NE(fake.calls.back().rfind("beWrite", 0), 0u) << "no tag written after a failure";
    }
}

TEST_F(Mp3Conversion, FileFailuresNameTheFile)
{
    // The WAV vanishes after it was checked.
    FakeEncoderState& fake = UseFake("full");
    WriteWav(dir / "gone.wav", Ramp(2500));
    fake.truncateOnInit = dir / "gone.wav";
    // A negative size makes beInitStream unlink the WAV, so it disappears after the format check
    // but before its samples are streamed.
    fake.truncateTo = -1;
    EXPECT_THROW(ConvertToMp3(dir / "gone.mp3", &progress, errorText), CTextException);
    EXPECT_EQ(errorText, "Unable to open " + (dir / "gone.wav"));

    // The disk fills: a file size limit makes the second write fail.
    UseFake("full");
    WriteWav(dir / "full.wav", Ramp(2500));
    const std::string mp3 = dir / "full.mp3";
    auto convertOnAFullDisk = [&] {
        // The default action of SIGXFSZ ends the process. When it is ignored, the write fails with
        // EFBIG instead, which is the error wanted here.
        signal(SIGXFSZ, SIG_IGN);
        // A chunk of 1000 samples is 2000 bytes, so the first fits under 3000 and the second would
        // reach 4000.
        const rlimit limit{3000, 3000};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            ConvertToMp3(mp3, nullptr, errorText);
        } catch (const CTextException& e) {
            std::fprintf(stderr, "%s\n", e.what());
            // The exit code carries the verdict: 0 for an exception with the WAV kept, 2 for an
            // exception with the WAV gone, 1 for no exception.
            std::exit(fs::exists(dir / "full.wav") ? 0 : 2);
        }
        std::exit(1);
    };
    // The conversion runs in a child process, because an unprivileged process can't raise a
    // lowered hard limit again. The child's message is matched through stderr.
    EXPECT_EXIT(convertOnAFullDisk(), ::testing::ExitedWithCode(0),
                "^Unable to write " + mp3 + ": File too large\n$");
}

TEST_F(Mp3Conversion, AnInvalidWavFailsWithTheWaveLayersText)
{
    UseFake("full");
    WriteWav(dir / "stereo.wav", Ramp(100), WavSpec{.channels = 2, .bytesPerSecond = 88200, .blockAlign = 4});
    EXPECT_THROW(
        {
            try {
                ConvertToMp3(dir / "stereo.mp3", &progress, errorText);
            } catch (const CTextException& e) {
                EXPECT_EQ(e.GetText(), "Unable to handle this format - only single channel (mono) is supported.");
                // Thrown on so that the surrounding EXPECT_THROW still sees the type; the text has
                // been checked by then.
                throw;
            }
        },
        CTextException);
    EXPECT_TRUE(fs::exists(dir / "stereo.wav"));
    EXPECT_THROW(ConvertToMp3(dir / "absent.mp3", &progress, errorText), CTextException);
    EXPECT_FALSE(errorText.empty());
}

TEST_F(Mp3Conversion, AShortWavNeverHangs)
{
    // Declared longer than it is: the WAV layer refuses it.
    FakeEncoderState& fake = UseFake("full");
    const auto samples = Ramp(1500);
    WriteWav(dir / "short.wav", samples, WavSpec{.declaredDataSize = 10'000'000});
    EXPECT_THROW(ConvertToMp3(dir / "short.mp3", &progress, errorText), CTextException);
    EXPECT_FALSE(errorText.empty());
    EXPECT_TRUE(fs::exists(dir / "short.wav"));

    // Cut short after it was checked: the conversion ends at its last byte.
    WriteWav(dir / "short.wav", samples);
    fake.truncateOnInit = dir / "short.wav";
    // The 46 header bytes and 1200 of the 1500 samples remain, 2446 bytes in all. A loop that
    // waited for the declared 1500 would never finish.
    fake.truncateTo = 46 + 2 * 1200;
    ASSERT_TRUE(ConvertToMp3(dir / "short.mp3", &progress, errorText));
    EXPECT_EQ(ReadBytes(dir / "short.mp3"), SampleBytes({samples.begin(), samples.begin() + 1200}));
    // The fake was not reset between the two conversions, so this also shows that the refused file
    // sent no chunk.
    EXPECT_EQ(fake.chunkSizes, (std::vector<uint32_t>{1000, 200}));
}

TEST_F(Mp3Conversion, ProgressStepsAboutAHundredTimesAndCancelStops)
{
    FakeEncoderState& fake = UseFake("full");
    // 100,000 samples in chunks of 100 make 1000 chunks. For a range of 100 that is about one step
    // per ten chunks, not one per chunk.
    fake.samplesPerChunk = 100;
    WriteWav(dir / "long.wav", Ramp(100'000));
    ASSERT_TRUE(ConvertToMp3(dir / "long.mp3", &progress, errorText));
    EXPECT_EQ(progress.title, "Convert to mp3");
    EXPECT_EQ(progress.status, "Converting wave file to mp3");
    EXPECT_EQ(progress.range, std::make_pair(0, 100));
    EXPECT_GE(progress.steps, 90);
    EXPECT_LE(progress.steps, 100);

    RecordingProgress cancelling;
    cancelling.cancelAfter = 5;
    UseFake("full").samplesPerChunk = 100;
    // Written again because the first conversion removed it.
    WriteWav(dir / "long.wav", Ramp(100'000));
    try {
        ConvertToMp3(dir / "long.mp3", &cancelling, errorText);
        ADD_FAILURE() << "no exception";
    } catch (const CTextException& e) {
        EXPECT_EQ(e.GetText(), "Create Cancelled");
    }
    // Exactly five steps means the cancel was noticed before a sixth could be taken.
    EXPECT_EQ(cancelling.steps, 5);
    EXPECT_TRUE(fs::exists(dir / "long.wav"));
}

// beWriteInfoTag is optional: a library without it still converts, and beWriteVBRHeader takes its
// place as the last call.
TEST_F(Mp3Conversion, WithoutInfoTagTheVbrHeaderIsWritten)
{
    FakeEncoderState& fake = UseFake("no_info_tag");
    WriteWav(dir / "a.wav", Ramp(10));
    ASSERT_TRUE(ConvertToMp3(dir / "a.mp3", nullptr, errorText));
    EXPECT_EQ(fake.calls.back(), "beWriteVBRHeader " + (dir / "a.mp3"));
}

// Unlike the info tag, beDeinitStream is required. Its absence is found before any operation is
// called, and is returned rather than thrown.
TEST_F(Mp3Conversion, AMissingOperationReturnsFalseWithWhy)
{
    FakeEncoderState& fake = UseFake("no_deinit");
    WriteWav(dir / "a.wav", Ramp(10));
    EXPECT_FALSE(ConvertToMp3(dir / "a.mp3", nullptr, errorText));
    EXPECT_EQ(errorText, "Unable to load function(s) from liblame_enc.so.");
    EXPECT_TRUE(notifier.notices.empty()) << "the caller shows it";
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_TRUE(fs::exists(dir / "a.wav"));
}

TEST_F(Mp3Conversion, AMissingLibraryIsReturnedAndNoMp3IsMade)
{
    // The bare name is the last place the conversion looks, so a library installed on the system
    // would be found and the failure under test could not happen.
    if (void* system = dlopen("liblame_enc.so", RTLD_NOW)) {
        dlclose(system);
        GTEST_SKIP() << "an encoder library is installed on the system's search path";
    }
    ScratchDir empty;
    UseLibraryIn(empty.path().string());
    WriteWav(dir / "a.wav", Ramp(10));
    EXPECT_FALSE(ConvertToMp3(dir / "a.mp3", nullptr, errorText));
    EXPECT_EQ(errorText, kLibraryMissing);
    EXPECT_TRUE(notifier.notices.empty()) << "the caller shows it";
    EXPECT_FALSE(fs::exists(dir / "a.mp3"));
    EXPECT_TRUE(fs::exists(dir / "a.wav"));
}

// The suffix is checked before anything else happens: the library is not called, the WAV stays,
// and the file of the wrong type keeps its three bytes.
TEST_F(Mp3Conversion, ANameWithoutMp3SuffixIsRefusedAndTouchesNothing)
{
    FakeEncoderState& fake = UseFake("full");
    WriteWav(dir / "schedule.wav", Ramp(10));
    WriteBytes(dir / "schedule.mp4", {1, 2, 3});
    try {
        ConvertToMp3(dir / "schedule.mp4", &progress, errorText);
        ADD_FAILURE() << "no exception";
    } catch (const CTextException& e) {
        EXPECT_EQ(e.GetText(), "File must have mp3 suffix");
    }
    EXPECT_EQ(errorText, "File must have mp3 suffix");
    EXPECT_TRUE(fs::exists(dir / "schedule.wav"));
    EXPECT_EQ(ReadBytes(dir / "schedule.mp4"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(fake.calls.empty());
}

TEST_F(Mp3Conversion, AnOldMp3IsReplacedButAFolderOfThatNameIsNot)
{
    UseFake("full");
    WriteWav(dir / "a.wav", Ramp(10));
    // Far longer than the 20 bytes that replace it, so any remainder of the old file would show.
    WriteBytes(dir / "a.mp3", std::vector<uint8_t>(5000, 9));
    ASSERT_TRUE(ConvertToMp3(dir / "a.mp3", nullptr, errorText));
    EXPECT_EQ(ReadBytes(dir / "a.mp3"), SampleBytes(Ramp(10)));

    WriteWav(dir / "b.wav", Ramp(10));
    // An empty folder is the telling case, since std::filesystem::remove would delete it. It has
    // to survive, and the refusal is returned, not thrown.
    fs::create_directory(dir / "b.mp3");
    EXPECT_FALSE(ConvertToMp3(dir / "b.mp3", nullptr, errorText));
    EXPECT_EQ(errorText, "File " + (dir / "b.mp3") +
                             " exists and can't be deleted.\nMake sure it isn't opened by another program.");
    EXPECT_TRUE(notifier.notices.empty());
    EXPECT_TRUE(fs::is_directory(dir / "b.mp3"));
    EXPECT_TRUE(fs::exists(dir / "b.wav"));
}

TEST(Mp3ConversionLibrary, IsLookedForBesideTheProgramThenInstalledThenOnTheSearchPath)
{
    const auto candidates = GetEncoderLibraryCandidates("/opt/k/bin");
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0], "/opt/k/bin/liblame_enc.so");
    // Only the start and the end are checked, which leaves the exact name of the library directory
    // open.
    EXPECT_EQ(candidates[1].rfind("/opt/k/lib", 0), 0u) << candidates[1];
    EXPECT_TRUE(candidates[1].ends_with("/kestrune/liblame_enc.so")) << candidates[1];
    EXPECT_EQ(candidates[2], "liblame_enc.so");
}

// The real library, read back by independent decoders.
TEST_F(Mp3Conversion, UpperCaseMp3NameGivesAFileTheDecodersAgreeWith)
{
    // The first length is about 1.25 seconds and the second, 66,273 samples, ends at an odd place.
    struct Case {
        const char* what;
        size_t samples;
    } cases[] = {
        {"a multiple of the chunk", 4608 * 6},
        {"three seconds and a bit", 3 * 22050 + 123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseLibraryIn(RealLibraryFolder());
        auto tone = MakeTone(static_cast<double>(c.samples) / 22050, 440);
        WriteWav(dir / "schedule.wav", tone);
        // The suffix is matched without regard to case, while the WAV is still found under its
        // lower-case name.
        ASSERT_TRUE(ConvertToMp3(dir / "schedule.MP3", &progress, errorText)) << errorText;
        EXPECT_FALSE(fs::exists(dir / "schedule.wav"));

        const std::string mp3 = dir / "schedule.MP3";
        const auto file = ReadBytes(mp3);
        const auto frames = WalkFrames(file);
        ASSERT_TRUE(frames);
        // LAME marks constant bit rate files with "Info" and variable ones with "Xing".
        EXPECT_EQ(TagIdOfFirstFrame(file), "Info");
        const ProbeResult probe = ProbeWithFfprobe(mp3);
        EXPECT_EQ(probe.codec, "mp3");
        EXPECT_EQ(probe.sampleRate, 22050);
        EXPECT_EQ(probe.channels, 1);
        EXPECT_EQ(probe.bitRate, 128000);
        const double seconds = static_cast<double>(c.samples) / 22050;
        // The encoder pads to whole frames of 576 samples, about 26 ms each at this rate, so the
        // length can't match exactly.
        EXPECT_NEAR(probe.duration, seconds, 0.1);
        const auto decoded = DecodeWithMpg123(mp3);
        EXPECT_NEAR(static_cast<double>(decoded.size()) / 22050, seconds, 0.1);
        // A 440 Hz tone crosses zero twice per cycle, hence 880. Sound at the wrong speed would
        // miss this even if the headers looked right.
        EXPECT_NEAR(ZeroCrossingsPerSecond(decoded), 880, 20);
    }
}
