/*
 * Reads the shipped clock-voice recordings straight from the source folder and checks them at
 * three levels: the set of names, the header bytes, and the sound itself. StockNames gives the
 * expected list that the tests loop over, while WavFilesIn lists what a folder really holds, so
 * missing and surplus files both show. The byte helpers decode a file already read into memory,
 * and Samples turns the part after the header into numbers for Peak. The last two tests compare
 * whole files, first with the copies in the build tree and then with a fresh run of the generating
 * script. That last run is skipped where its tools are not installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/AppPaths.h"
#include "sound/Wave.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The macro must expand to a string literal, because it is joined to "/sounds" by literal
// concatenation.
const std::string kShipped = KESTRUNE_SOURCE_DIR "/sounds";

// gap.wav and the 93 clock-voice files.
std::vector<std::string> StockNames()
{
    // The list is not in sorted order as a whole, so a caller comparing it with WavFilesIn has to
    // sort it first.
    std::vector<std::string> names{"gap.wav"};
    for (const std::string& name : ClockVoiceNames())
        names.push_back(name);
    return names;
}

// Only the exact lower-case extension counts, so the script kept in the same folder is passed
// over. A missing folder makes the iterator throw.
std::vector<std::string> WavFilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".wav")
            names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting makes two listings comparable with a plain equality.
    std::sort(names.begin(), names.end());
    return names;
}

// Little-endian reads: the bytes 22 56 00 00 (hex) give 0x5622, which is 22050. The top byte is
// widened to unsigned before its shift, since 24 places could push a bit into the sign of an int.
// None of these helpers checks bounds; the caller must know that the bytes are there.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24; }
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
std::string Id(const std::vector<uint8_t>& b, size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

std::vector<int16_t> Samples(const std::vector<uint8_t>& b)
{
    // Needs at least 46 bytes, as the subtraction is unsigned and would wrap. An odd last byte is
    // dropped by the division.
    std::vector<int16_t> s((b.size() - 46) / 2);
    std::memcpy(s.data(), b.data() + 46, s.size() * 2);
    return s;
}

int Peak(std::vector<int16_t>::const_iterator from, std::vector<int16_t>::const_iterator to)
{
    // An empty range gives 0. The result is an int because the magnitude of -32768 does not fit in
    // 16 bits.
    int peak = 0;
    for (auto it = from; it != to; ++it)
        peak = std::max(peak, std::abs(int(*it)));
    return peak;
}

TEST(StockSounds, AllNamesAreShipped)
{
    std::vector<std::string> expected = StockNames();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(WavFilesIn(kShipped), expected);
}

// 46-byte header: RIFF, an 18-byte format chunk, no fact chunk, then data.
TEST(StockSounds, EveryFileIsInTheProgramsOwnLayout)
{
    for (const std::string& name : StockNames()) {
        SCOPED_TRACE(name);
        const std::string path = kShipped + "/" + name;
        const std::vector<uint8_t> b = ReadBytes(path);
        // Stops this test here if the file is short, because the reads below reach up to byte 45.
        ASSERT_GT(b.size(), 46u);
        EXPECT_EQ(Id(b, 0), "RIFF");
        // The RIFF size leaves out its own 8 bytes of id and length.
        EXPECT_EQ(U32(b, 4), b.size() - 8);
        EXPECT_EQ(Id(b, 8), "WAVE");
        EXPECT_EQ(Id(b, 12), "fmt ");
        EXPECT_EQ(U32(b, 16), 18u);
        EXPECT_EQ(U16(b, 20), 1);     // PCM
        EXPECT_EQ(U16(b, 22), 1);     // mono
        EXPECT_EQ(U32(b, 24), 22050u);
        // Bytes per second: 22050 samples of 2 bytes. The next two values agree with it, 2 bytes
        // per sample frame and 16 bits per sample.
        EXPECT_EQ(U32(b, 28), 44100u);
        EXPECT_EQ(U16(b, 32), 2);
        EXPECT_EQ(U16(b, 34), 16);
        // The two bytes that make the format chunk 18 long instead of 16: the size of an
        // extension, here none. The data id therefore sits at 12 + 8 + 18 = 38 and the samples
        // begin at 46.
        EXPECT_EQ(U16(b, 36), 0);
        EXPECT_EQ(Id(b, 38), "data");
        EXPECT_EQ(U32(b, 42), b.size() - 46);
        EXPECT_EQ(b.size() % 2, 0u);

        // The same file must also be accepted by the three classes that handle recordings, so the
        // byte checks and the program's own view cannot drift apart.
        const CWave wave(path);
        EXPECT_TRUE(wave.IsValid()) << wave.GetErrorText();
        const CWaveReader reader(path);
        ASSERT_TRUE(reader.IsValid());
        EXPECT_EQ(reader.GetDataOffset(), 46u);
        const CWaveAppender appender(path);
        EXPECT_TRUE(appender.IsValid()) << appender.GetErrorText();
    }
}

TEST(StockSounds, GapIsHalfASecondOfSilence)
{
    const std::vector<int16_t> s = Samples(ReadBytes(kShipped + "/gap.wav"));
    // 11025 of 22050 samples per second is half a second.
    EXPECT_EQ(s.size(), 11025u);
    EXPECT_EQ(Peak(s.begin(), s.end()), 0);
}

// Spoken words trimmed close, at one loudness, starting and ending at zero
// so that joined words do not click.
TEST(StockSounds, VoiceIsTightAndEven)
{
    for (const std::string& name : StockNames()) {
        if (name == "gap.wav")
            continue;
        SCOPED_TRACE(name);
        const std::vector<int16_t> s = Samples(ReadBytes(kShipped + "/" + name));
        // Between 4410 and 33075 samples, that is 0.2 to 1.5 seconds.
        EXPECT_GT(s.size(), 22050u / 5);
        EXPECT_LT(s.size(), 22050u * 3 / 2);
        // 32768 times 10^(-1/20) is about 29205; the tolerance of 400 is roughly 0.12 dB either
        // way.
        EXPECT_NEAR(Peak(s.begin(), s.end()), 29205, 400); // -1 dBFS
        EXPECT_GT(Peak(s.begin(), s.begin() + 441), 100);  // sound within the first 20 ms
        EXPECT_GT(Peak(s.end() - 441, s.end()), 100);      // and the last 20 ms
        EXPECT_EQ(s.front(), 0);
        EXPECT_EQ(s.back(), 0);
    }
}

// The programs in the build tree find the same files beside them.
TEST(StockSounds, BuildTreeHasThemBesideThePrograms)
{
    const char* bin = std::getenv("KESTRUNE_BIN_DIR");
    // Without the variable the test ends here, before a null pointer could be turned into a
    // string.
    ASSERT_NE(bin, nullptr);
    const std::string folder = FindSoundsFolder(bin);
    // Compared as paths, element by element, so a doubled slash in the variable makes no
    // difference.
    EXPECT_EQ(fs::path(folder), fs::path(bin) / "sounds");
    for (const std::string& name : StockNames())
        EXPECT_EQ(ReadBytes(folder + "/" + name), ReadBytes(kShipped + "/" + name)) << name;
}

// The committed files are exactly what the script makes.
TEST(StockSounds, ScriptRegeneratesThemByteForByte)
{
    // The shell returns nonzero when either tool is missing, and the test is then skipped rather
    // than failed.
    if (std::system("command -v flite >/dev/null && command -v sox >/dev/null") != 0)
        GTEST_SKIP() << "flite or sox is not installed";
    ScratchDir out;
    // The script takes its output folder as an argument, so the committed files are not
    // overwritten. The single quotes keep a path with spaces in one piece.
    const std::string command = "bash '" KESTRUNE_SOURCE_DIR "/sounds/make-voice.sh' '" + out.path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Names come first: the byte loop alone would not notice an extra file made by the script.
    EXPECT_EQ(WavFilesIn(out.path().string()), WavFilesIn(kShipped));
    for (const std::string& name : StockNames())
        EXPECT_EQ(ReadBytes(out / name), ReadBytes(kShipped + "/" + name)) << name;
}

} // namespace
