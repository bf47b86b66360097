/*
 * Checks that an MP3 converted from a known wave reads back through the sample source interface in
 * step with its WAV, from the start and after seeks, and that unusable files are refused with an
 * exception whose message names them. The fixture makes a fresh WAV and MP3 for each of its tests,
 * so a test may overwrite or shorten them. The tests that need no converted file make their own
 * small ones in a scratch folder. Where an exception is expected, an ADD_FAILURE right after the
 * call catches the case that nothing was thrown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <malloc.h>
#include <regex>

#include "core/AppPaths.h"
#include "live/SampleSource.h"
#include "sound/Mp3Converter.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr size_t kRate = 22050;

// Three seconds: silence with two tone bursts.
std::vector<int16_t> Bursts()
{
    // The bursts fill samples 11025 to 16536 and 44100 to 49611. Two frequencies are mixed because
    // a single sine would match itself almost as well one period off, which would blur the search
    // for the best lag. The peaks add up to 12000 at most, well within int16_t.
    std::vector<int16_t> samples(3 * kRate, 0);
    for (size_t start : {kRate / 2, 2 * kRate}) {
        for (size_t i = 0; i < kRate / 4; ++i)
            samples[start + i] = static_cast<int16_t>(8000 * std::sin(i * 0.07) + 4000 * std::sin(i * 0.31));
    }
    return samples;
}

// `from` must not exceed the total, or the unsigned subtraction wraps. The result is cut to what
// Read returned, so a short read shows up as a wrong size in the caller.
std::vector<int16_t> ReadAll(ISampleSource& source, uint64_t from)
{
    source.Seek(from);
    std::vector<int16_t> samples(source.GetTotalSamples() - from);
    samples.resize(source.Read(samples.data(), samples.size()));
    return samples;
}

// The sum is largest when `b` is `a` delayed by `lag` samples. It is not normalised, so only sums
// for the same pair can be compared. Places shifted outside `b` count as silence.
double Correlation(const std::vector<int16_t>& a, const std::vector<int16_t>& b, long lag)
{
    // Products reach 144 million, so a 32-bit sum would overflow after some 15 of them.
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const long j = static_cast<long>(i) + lag;
        if (j >= 0 && j < static_cast<long>(b.size()))
            sum += static_cast<double>(a[i]) * b[static_cast<size_t>(j)];
    }
    return sum;
}

class Mp3SourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The encoder library is found beside the program, as installed.
        CAppPaths paths = GetAppPaths();
        paths.programFolder = GetProgramFolder();
        SetAppPaths(paths);
        WriteWav(dir / "out.wav", wave);
        std::string error;
        // A fatal failure here keeps the test body from running on a missing MP3.
        ASSERT_TRUE(ConvertWaveToMp3(dir / "out.wav", dir / "out.mp3", nullptr, error)) << error;
    }
    RecordingNotifier notifier;
    ScratchDir dir;
    std::vector<int16_t> wave = Bursts();
};

// Sample N of the MP3 is sample N of the WAV: same length, sounds in their
// places (no encoder delay), silence far from them exactly zero.
TEST_F(Mp3SourceTest, DecodesGaplessToTheWavSamples)
{
    auto mp3 = OpenSampleSource(dir / "out.mp3");
    auto wav = OpenSampleSource(dir / "out.wav");
    ASSERT_EQ(mp3->GetTotalSamples(), wav->GetTotalSamples());
    const auto decoded = ReadAll(*mp3, 0);
    ASSERT_EQ(decoded.size(), wave.size());

    // The search spans more than two MP3 frames of 576 samples each way. Only a strictly larger
    // sum replaces `best`, so a tie cannot move it off 0.
    long best = 0;
    for (long lag = -1200; lag <= 1200; ++lag) {
        if (Correlation(wave, decoded, lag) > Correlation(wave, decoded, best))
            best = lag;
    }
    EXPECT_EQ(best, 0);
    // Lossy coding smears a sound a little around its edges, so the check covers only samples
    // 22050 to 33074, which begin over 5500 samples after the first burst ends.
    for (size_t i = kRate; i < kRate + kRate / 2; ++i)
        ASSERT_EQ(decoded[i], 0) << i;
}

// The tail is compared with a full decode of the same MP3, not with the WAV, since lossy coding
// changes the values. Each ReadAll runs to the end, so each later seek goes backwards; two of the
// targets lie inside a burst.
TEST_F(Mp3SourceTest, SeeksToTheSample)
{
    auto mp3 = OpenSampleSource(dir / "out.mp3");
    const auto whole = ReadAll(*mp3, 0);
    for (uint64_t from : {uint64_t{1}, uint64_t{kRate / 2 + 17}, uint64_t{2 * kRate + 1000}}) {
        const auto tail = ReadAll(*mp3, from);
        ASSERT_EQ(tail.size(), whole.size() - from);
        EXPECT_TRUE(std::equal(tail.begin(), tail.end(), whole.begin() + static_cast<long>(from))) << from;
    }
}

// A file cut short while it plays is an error, not the end of the sound.
TEST_F(Mp3SourceTest, SaysWhenTheFileIsCutShortWhilePlaying)
{
    const auto whole = ReadBytes(dir / "out.mp3");
    for (size_t cut : {whole.size() / 3, whole.size() / 2 + 100, whole.size() - 1000, whole.size() - 400}) {
        // The previous round left the file cut, so it is made whole again first.
        WriteBytes(dir / "out.mp3", whole);
        auto mp3 = OpenSampleSource(dir / "out.mp3");
        // The cut comes after the opening, which stands outside the try: only a read can meet the
        // missing bytes and give the expected message.
        std::filesystem::resize_file(dir / "out.mp3", cut);
        std::vector<int16_t> samples(mp3->GetTotalSamples());
        try {
            // `at` advances by a full block whatever Read returns, so a source that wrongly
            // reports an early end still leaves the loop and reaches the failure below.
            for (size_t at = 0; at < samples.size(); at += 4096)
                mp3->Read(samples.data() + at, std::min<size_t>(4096, samples.size() - at));
            ADD_FAILURE() << "read to the end after a cut at " << cut;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Cannot read " + dir / "out.mp3" + ": the file is shorter than when it was opened.")
                << cut;
        }
    }
}

// A file whose sound stops before its header says is damaged, not stale:
// bytes overwritten in the middle, or its second half missing.
TEST_F(Mp3SourceTest, ADamagedFileIsSaidToBeSo)
{
    // Here the damage is done before the opening, so it is OpenSampleSource itself that must
    // refuse.
    const auto whole = ReadBytes(dir / "out.mp3");
    auto zeroed = whole;
    std::fill(zeroed.begin() + static_cast<long>(whole.size() / 2), zeroed.begin() + static_cast<long>(whole.size() / 2 + 4000), 0);
    for (const auto& bytes : {zeroed, std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2))}) {
        WriteBytes(dir / "out.mp3", bytes);
        try {
            OpenSampleSource(dir / "out.mp3");
            ADD_FAILURE() << "opened";
        } catch (const std::exception& e) {
            // The milliseconds are left open because the exact place where the sound stops depends
            // on how the encoder laid out its bytes; the middle of the file lies somewhere in the
            // second second.
            EXPECT_TRUE(std::regex_match(e.what(), std::regex(".*/out\\.mp3 is damaged or cut short: its sound ends after "
                                                              "1\\.[0-9]{3} s of the 3\\.000 s its header announces\\. "
                                                              "Create it again\\.")))
                << e.what();
        }
    }
}

// The decoder of an MP3 refused after it was made is freed: hundreds of
// refusals leave the heap as it was.
TEST(SampleSource, RefusedMp3FreesItsDecoder)
{
    ScratchDir dir;
    WriteBytes(dir / "junk.mp3", {0xFF, 0xFB, 0x00, 0x00, 0x01});
    const auto refuse = [&] {
        try {
            OpenSampleSource(dir / "junk.mp3");
        } catch (const std::exception&) {
        }
    };
    // One refusal before measuring keeps allocations made only once out of the comparison.
    refuse();
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 200; ++i)
        refuse();
    // The allowance of 1 MiB over 200 refusals is about 5 KB each, so small heap noise passes and
    // a larger block lost each time does not.
    EXPECT_LT(mallinfo2().uordblks, before + 1024 * 1024);
}

TEST(SampleSource, RefusesWhatIsNoOutput)
{
    ScratchDir dir;
    WriteBytes(dir / "text.wav", {'n', 'o', 't', ' ', 's', 'o', 'u', 'n', 'd'});
    WriteBytes(dir / "junk.mp3", {0xFF, 0xFB, 0x00, 0x00, 0x01});
    WriteWav(dir / "stereo.wav", std::vector<int16_t>(100, 1), WavSpec{1, 2, 22050, 88200, 4, 16});
    for (const char* name : {"text.wav", "junk.mp3", "stereo.wav", "missing.wav"}) {
        try {
            OpenSampleSource(dir / name);
            ADD_FAILURE() << name << " opened";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

// A FIFO as the output would block the opening until a writer came.
TEST(SampleSource, RefusesAFifoBeforeOpeningIt)
{
    ScratchDir dir;
    FifoFixture fifo(dir / "fifo.wav");
    try {
        OpenSampleSource(dir / "fifo.wav");
        ADD_FAILURE() << "opened";
    } catch (const std::exception& e) {
        // The exact text shows that the file type was the reason, not a failed open or a bad
        // header.
        EXPECT_EQ(std::string(e.what()), "Cannot open " + dir / "fifo.wav" + ": it is not a regular file");
    }
}

} // namespace
