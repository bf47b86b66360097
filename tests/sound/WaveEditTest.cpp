/*
 * Checks AppendWaveFile, which adds one WAV file's sound to another, by comparing whole files
 * before and after. An absent target gets a plain copy, while an existing one is rewritten in the
 * program's 46-byte layout. Results come back in three ways: true, false with a possible text in
 * refusal, or a CTextException naming the file. The tests fix which failure takes which way and
 * that the target's sound survives each of them.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/TextException.h"
#include "sound/Wave.h"
#include "sound/WaveEdit.h"
#include "tests/sound/SoundTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

// A square wave that starts at -level, so Tone(2, 100) is -100, 100. Different levels tell two
// joined sounds apart.
std::vector<int16_t> Tone(size_t count, int16_t level)
{
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(i % 2 ? level : -level);
    return samples;
}

TEST(AppendWaveFile, ToAMissingTargetCopiesByteForByte)
{
    std::string refusal;
    // The odd layouts, including a fact count of 7 for 100 samples, show that a copy is not
    // normalised.
    const std::pair<const char*, WavSpec> sources[] = {
        {"plain", {}},
        {"fact chunk", {.fact = true, .factSamples = 7}},
        {"16-byte format chunk", {.fmtSize = 16}},
        {"16-byte format chunk and fact", {.fmtSize = 16, .fact = true}},
    };
    ScratchDir dir;
    for (const auto& [name, layout] : sources) {
        SCOPED_TRACE(name);
        WriteWav(dir / "src.wav", Tone(100, 300), layout);
        // The previous round made the target, and left in place it would turn this copy into an
        // append.
        std::filesystem::remove(dir / "dst.wav");
        EXPECT_TRUE(AppendWaveFile(dir / "src.wav", dir / "dst.wav", refusal));
        EXPECT_EQ(ReadBytes(dir / "dst.wav"), ReadBytes(dir / "src.wav"));
    }
}

TEST(AppendWaveFile, ToAnExistingTargetAppendsAndRewritesIt)
{
    std::string refusal;
    RecordingNotifier notifier;
    ScratchDir dir;
    WriteWav(dir / "dst.wav", Tone(1000, 100), {.fact = true});
    WriteWav(dir / "src.wav", Tone(300, 2000), {.fmtSize = 16});

    EXPECT_TRUE(AppendWaveFile(dir / "src.wav", dir / "dst.wav", refusal));
    auto expected = Tone(1000, 100);
    const auto tail = Tone(300, 2000);
    expected.insert(expected.end(), tail.begin(), tail.end());
    // Neither the target's fact chunk nor the source's short format chunk survives: the result is
    // the plain layout with 1300 samples.
    EXPECT_EQ(ReadBytes(dir / "dst.wav"), MakeWavBytes(expected));

    // Again, onto a target this system saved: grows by exactly the source.
    EXPECT_TRUE(AppendWaveFile(dir / "src.wav", dir / "dst.wav", refusal));
    // The first append left 1300 samples, or 2600 bytes, and the source adds 300 more samples.
    EXPECT_EQ(CWaveReader(dir / "dst.wav").GetDataSize(), 2600u + 600u);
    EXPECT_TRUE(notifier.notices.empty());

    ExpectProgramFormatBySox(dir / "dst.wav", 1600);
}

TEST(AppendWaveFile, OtherFormatLeavesTheTargetsSoundButRewritesItsLayout)
{
    std::string refusal;
    RecordingNotifier notifier;
    ScratchDir dir;
    WriteWav(dir / "dst.wav", Tone(50, 100), {.fact = true});
    // Only the block alignment makes the formats differ, and that is enough for a refusal.
    WriteWav(dir / "src.wav", Tone(50, 100), {.blockAlign = 4, .fmtSize = 16});
    EXPECT_FALSE(AppendWaveFile(dir / "src.wav", dir / "dst.wav", refusal));
    EXPECT_EQ(refusal, "Unable to copy files, they are not in identical format.");
    EXPECT_TRUE(notifier.notices.empty()) << "the caller says it";
    // Even a refused append drops the target's fact chunk, but its samples are unchanged.
    EXPECT_EQ(ReadBytes(dir / "dst.wav"), MakeWavBytes(Tone(50, 100)));
}

TEST(AppendWaveFile, AnUnreadableFileThrowsItsTextAndChangesNothing)
{
    std::string refusal;
    ScratchDir dir;
    WriteWav(dir / "good.wav", Tone(50, 100));
    WriteWav(dir / "stereo.wav", Tone(50, 100), {.channels = 2, .blockAlign = 4});
    const std::string mono = "Unable to handle this format - only single channel (mono) is supported.";
    const auto good = ReadBytes(dir / "good.wav");
    const auto stereo = ReadBytes(dir / "stereo.wav");

    // The text names the file it is about.
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"stereo.wav", "good.wav", "stereo.wav", mono}, // source
        {"good.wav", "stereo.wav", "stereo.wav", mono}, // target
        {"missing.wav", "good.wav", "missing.wav", std::strerror(ENOENT)},
    };
    for (const auto& [source, target, named, text] : cases) {
        SCOPED_TRACE(source + " onto " + target);
        try {
            AppendWaveFile(dir / source, dir / target, refusal);
            ADD_FAILURE() << "no exception";
        } catch (const CTextException& e) {
            EXPECT_EQ(e.what(), "Unable to read " + (dir / named) + ": " + text);
        }
        EXPECT_EQ(ReadBytes(dir / "good.wav"), good);
        EXPECT_EQ(ReadBytes(dir / "stereo.wav"), stereo);
    }
}

// With no target either, an absent source is a plain false without a text. With an existing target
// it throws, as tested above.
TEST(AppendWaveFile, AMissingSourceCopiesNothing)
{
    std::string refusal;
    ScratchDir dir;
    EXPECT_FALSE(AppendWaveFile(dir / "missing.wav", dir / "dst.wav", refusal));
    EXPECT_EQ(refusal, "");
    EXPECT_FALSE(std::filesystem::exists(dir / "dst.wav"));
}

TEST(AppendWaveFile, AFailedWriteIsAnErrorAndLosesNothing)
{
    std::string refusal;
    ScratchDir dir;
    WriteWav(dir / "dst.wav", Tone(1000, 100));
    WriteWav(dir / "src.wav", Tone(3000, 100));
    const auto before = ReadBytes(dir / "dst.wav");
    {
        // The joined file would need 8046 bytes and the copy 6046, so both exceed 4096. The append
        // throws, but the failed copy returns false.
        FileSizeLimit limit(4096);
        EXPECT_THROW(AppendWaveFile(dir / "src.wav", dir / "dst.wav", refusal), CTextException);
        // A copy that does not fit leaves no partial file behind.
        EXPECT_FALSE(AppendWaveFile(dir / "src.wav", dir / "copy.wav", refusal));
    }
    EXPECT_EQ(ReadBytes(dir / "dst.wav"), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "copy.wav"));
}

} // namespace
