/*
 * Checks the three WAV classes against files built with exact header fields. CWave holds a whole
 * sound in memory and writes it with Save, CWaveAppender grows a file in place and needs
 * WriteHeader at the end, and CWaveReader only reports where the samples lie. Each can be
 * constructed on a bad file and then holds the error text, which its operations throw. Byte sizes
 * and sample counts are tracked separately, since a fact chunk may state a count that the data
 * does not bear out. A failed edit must leave both the object and the file as they were.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/stat.h>

#include "core/TextException.h"
#include "sound/Wave.h"
#include "tests/sound/SoundTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

const std::string kNotPcm = "Unable to handle this format - can only handle format 1 (PCM) files.";
const std::string kFmtLength = "Unable to handle this format - fmt chunk is unexpected length.";
const std::string kNot16Bits = "Unable to handle this format - only 16 bits/sample supported.";
const std::string kNot22050 = "Unable to handle this format - only 22050 Hz supported.";
// This is about the byte rate, not the sampling rate: 22050 samples of 2 bytes each.
const std::string kNot44100 = "Unable to handle this format - only 44100 Bytes/sec supported.";
const std::string kNotMono = "Unable to handle this format - only single channel (mono) is supported.";
const std::string kUnexpectedChunk =
    "Unable to handle this format - unexpected chunk found when expecting fact or data.";
const std::string kFactLength = "Unable to handle this format - fact chunk is unexpected length.";
const std::string kDataTooLong = "Unable to handle this format - data chunk is longer than the file.";
const std::string kTooShort = "Unable to handle this format - file is too short.";
const std::string kNotIdentical = "Unable to copy files, they are not in identical format.";
const std::string kTooLong = "Unable to extend this sound - a WAV file cannot hold more than 4 GB.";

// The error text each reader gives for a file, "" when it accepts it.
struct ReaderTexts {
    std::string wave, appender, reader;
};

// Opens one file with all three classes. It also checks that a freshly opened object is valid
// exactly when its text is empty; that link ends later, as a refused append sets a text on an
// object that stays valid.
ReaderTexts ReadAll(const std::string& path)
{
    CWave wave(path);
    CWaveAppender appender(path);
    CWaveReader reader(path);
    EXPECT_EQ(wave.IsValid(), wave.GetErrorText().empty());
    EXPECT_EQ(appender.IsValid(), appender.GetErrorText().empty());
    EXPECT_EQ(reader.IsValid(), reader.GetErrorText().empty());
    return {wave.GetErrorText(), appender.GetErrorText(), reader.GetErrorText()};
}

// Other exception types are not caught here and so fail the test.
void ExpectThrowsText(const std::function<void()>& operation, const std::string& text)
{
    try {
        operation();
        ADD_FAILURE() << "no exception, expected: " << text;
    } catch (const CTextException& e) {
        EXPECT_EQ(e.what(), text);
    }
}

// Steps of 7 from start, so that shifted or overwritten samples are noticed. Long ramps wrap
// around in the cast.
std::vector<int16_t> Ramp(size_t count, int16_t start = 0)
{
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(start + static_cast<int>(i) * 7);
    return samples;
}

// Puts a 12-byte chunk between the format and data chunks. Offset 38 is the end of the 12-byte
// RIFF header plus an 18-byte format chunk with its 8-byte chunk header. The RIFF size is left as
// it was, so a refusal has to come from the chunk itself.
std::vector<uint8_t> WithChunkBeforeData(const std::vector<uint8_t>& wav, const char* id)
{
    std::vector<uint8_t> out(wav.begin(), wav.begin() + 38);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(id[i]));
    out.insert(out.end(), {4, 0, 0, 0, 'I', 'N', 'F', 'O'});
    out.insert(out.end(), wav.begin() + 38, wav.end());
    return out;
}

// ------------------------------------------------------------ reading

struct RefusalCase {
    // The expected texts stand in the order CWave, CWaveAppender, CWaveReader.
    const char* name;
    WavSpec layout;
    ReaderTexts expected;
};

TEST(WaveReading, EachReaderRefusesWithItsMessage)
{
    const std::string rate44100 = "Unable to use this file, sampling rate in file is 44100, 22050Hz is required.";
    // The classes differ on purpose-built cases. CWave insists on the byte rate and tests it
    // before the channel count, so honest stereo fails there with the byte rate text; the other
    // two accept a wrong byte rate. In turn only CWave takes a 16-byte format chunk, because the
    // others expect the next chunk at offset 38. Where several fields are wrong the format tag
    // decides. The 100 samples fill 200 bytes, so a declared 201 is already refused.
    const RefusalCase cases[] = {
        {"float format", {.formatTag = 3}, {kNotPcm, kNotPcm, kNotPcm}},
        {"20-byte format chunk", {.fmtSize = 20}, {kFmtLength, kFmtLength, kFmtLength}},
        {"8 bits", {.bytesPerSecond = 22050, .blockAlign = 1, .bitsPerSample = 8}, {kNot16Bits, kNot16Bits, kNot16Bits}},
        {"44100 Hz", {.sampleRate = 44100, .bytesPerSecond = 88200}, {kNot22050, rate44100, rate44100}},
        {"stereo, honest byte rate", {.channels = 2, .bytesPerSecond = 88200, .blockAlign = 4}, {kNot44100, kNotMono, kNotMono}},
        {"stereo, mono byte rate", {.channels = 2, .blockAlign = 4}, {kNotMono, kNotMono, kNotMono}},
        {"wrong byte rate only", {.bytesPerSecond = 22050}, {kNot44100, "", ""}},
        {"16-byte format chunk", {.fmtSize = 16}, {"", kUnexpectedChunk, kUnexpectedChunk}},
        {"16-byte format chunk with fact", {.fmtSize = 16, .fact = true}, {"", kUnexpectedChunk, kUnexpectedChunk}},
        {"tag checked before size", {.formatTag = 2, .bitsPerSample = 8, .fmtSize = 40}, {kNotPcm, kNotPcm, kNotPcm}},
        {"data longer than the file", {.declaredDataSize = 2'000'000'000}, {kDataTooLong, kDataTooLong, kDataTooLong}},
        {"data one byte too long", {.declaredDataSize = 201}, {kDataTooLong, kDataTooLong, kDataTooLong}},
        {"plain", {}, {"", "", ""}},
        {"fact chunk", {.fact = true}, {"", "", ""}},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / "case.wav";
        WriteWav(path, Ramp(100), c.layout);
        const ReaderTexts texts = ReadAll(path);
        EXPECT_EQ(texts.wave, c.expected.wave);
        EXPECT_EQ(texts.appender, c.expected.appender);
        EXPECT_EQ(texts.reader, c.expected.reader);
    }
}

TEST(WaveReading, RefusesChunksOtherThanFactOrData)
{
    ScratchDir dir;
    const auto plain = MakeWavBytes(Ramp(10));

    WriteBytes(dir / "list.wav", WithChunkBeforeData(plain, "LIST"));
    const ReaderTexts list = ReadAll(dir / "list.wav");
    EXPECT_EQ(list.wave, kUnexpectedChunk);
    EXPECT_EQ(list.appender, kUnexpectedChunk);
    EXPECT_EQ(list.reader, kUnexpectedChunk);

    // A fact chunk of 8 bytes: "fact", size 8.
    auto fact = MakeWavBytes(Ramp(10), {.fact = true});
    // The fact chunk starts at offset 38, so its size field starts at 42. Changing the lowest byte
    // turns 4 into 8.
    fact[42] = 8;
    WriteBytes(dir / "fact8.wav", fact);
    const ReaderTexts factTexts = ReadAll(dir / "fact8.wav");
    EXPECT_EQ(factTexts.wave, kFactLength);
    EXPECT_EQ(factTexts.appender, kFactLength);
    EXPECT_EQ(factTexts.reader, kFactLength);
}

// The system's text stands alone here, without the file's name; AppendWaveFile adds the name when
// it reports such a failure.
TEST(WaveReading, FilesThatAreNotSoundsGiveTheSystemsText)
{
    ScratchDir dir;
    EXPECT_EQ(ReadAll(dir / "missing.wav").wave, std::strerror(ENOENT));
    EXPECT_EQ(ReadAll(dir / "missing.wav").reader, std::strerror(ENOENT));
    EXPECT_EQ(ReadAll(dir.path().string()).appender, std::strerror(EISDIR));

    // A FIFO would block a plain open for reading; it is refused at once.
    ASSERT_EQ(mkfifo((dir / "fifo.wav").c_str(), 0600), 0);
    EXPECT_EQ(ReadAll(dir / "fifo.wav").wave, "Unable to handle this format - not a regular file.");
}

TEST(WaveReading, TruncatedHeadersAreTooShort)
{
    ScratchDir dir;
    const auto full = MakeWavBytes(Ramp(4), {.fact = true});
    // The lengths stop inside or right after each part: 11 and 12 at the RIFF header, 37 one byte
    // short of the format chunk's end, 40 in the fact id, 45 in its size, 50 just before the data
    // header and 57 one byte short of the samples.
    for (size_t length : {0, 11, 12, 37, 40, 45, 50, 57}) {
        SCOPED_TRACE(length);
        WriteBytes(dir / "short.wav", std::vector<uint8_t>(full.begin(), full.begin() + length));
        const ReaderTexts texts = ReadAll(dir / "short.wav");
        EXPECT_EQ(texts.wave, kTooShort);
        EXPECT_EQ(texts.reader, kTooShort);
    }
}

TEST(WaveReading, SampleCountComesFromTheFactChunk)
{
    ScratchDir dir;
    // The count claims 2205 samples where the data holds 100. Duration follows the claim, 2205 /
    // 22050 = 0.1 s, while data size and contents follow the bytes.
    WriteWav(dir / "fact.wav", Ramp(100), {.fact = true, .factSamples = 2205});
    CWave wave(dir / "fact.wav");
    ASSERT_TRUE(wave.IsValid());
    EXPECT_DOUBLE_EQ(wave.GetDuration(), 0.1);
    EXPECT_EQ(wave.GetData().size(), 200u);

    CWaveReader reader(dir / "fact.wav");
    ASSERT_TRUE(reader.IsValid());
    // A fact chunk takes 12 bytes and so moves the samples from 46 to 58.
    EXPECT_EQ(reader.GetDataOffset(), 58u);
    EXPECT_EQ(reader.GetDataSize(), 200u);
    EXPECT_DOUBLE_EQ(reader.GetDuration(), 0.1);
}

TEST(WaveReading, ReaderReportsWhereTheSamplesAre)
{
    ScratchDir dir;
    WriteWav(dir / "plain.wav", Ramp(22050));
    CWaveReader reader(dir / "plain.wav");
    ASSERT_TRUE(reader.IsValid());
    EXPECT_EQ(reader.GetFileName(), dir / "plain.wav");
    // 12 bytes of RIFF header, 26 of format chunk and 8 of data header come before the samples.
    EXPECT_EQ(reader.GetDataOffset(), 46u);
    EXPECT_EQ(reader.GetDataSize(), 44100u);
    EXPECT_EQ(reader.GetBytesPerSample(), 2u);
    EXPECT_DOUBLE_EQ(reader.GetDuration(), 1.0);
}

TEST(WaveReading, EveryOperationOnAnInvalidObjectThrowsItsText)
{
    ScratchDir dir;
    WriteWav(dir / "stereo.wav", Ramp(10), {.channels = 2, .blockAlign = 4});
    WriteWav(dir / "good.wav", Ramp(10));
    CWave good(dir / "good.wav");
    CWave wave(dir / "stereo.wav");
    CWaveAppender appender(dir / "stereo.wav");
    CWaveReader reader(dir / "missing.wav");
    const std::string missing = std::strerror(ENOENT);

    // The calls are wrapped so that each one runs inside ExpectThrowsText. An invalid argument
    // counts as well: good.Append(wave) throws the text of wave, though good itself is valid.
    const std::pair<std::function<void()>, std::string> operations[] = {
        {[&] { wave.GetDuration(); }, kNotMono},
        {[&] { wave.AddSilence(1.0f); }, kNotMono},
        {[&] { wave.Append(good); }, kNotMono},
        {[&] { good.Append(wave); }, kNotMono},
        {[&] { wave.Save(); }, kNotMono},
        {[&] { wave.ApplyGain(1.2f); }, kNotMono},
        {[&] { appender.GetDuration(); }, kNotMono},
        {[&] { appender.AppendSilence(1.0f); }, kNotMono},
        {[&] { appender.AppendWave(good); }, kNotMono},
        {[&] { appender.WriteHeader(); }, kNotMono},
        {[&] { reader.GetDuration(); }, missing},
        {[&] { reader.GetDataOffset(); }, missing},
        {[&] { reader.GetDataSize(); }, missing},
        {[&] { reader.GetBytesPerSample(); }, missing},
    };
    for (const auto& [operation, text] : operations)
        ExpectThrowsText(operation, text);
    // The file name is the exception: it can be asked of an invalid object and is empty.
    EXPECT_EQ(appender.GetFileName(), "");
    EXPECT_EQ(reader.GetFileName(), "");
    // Neither Save nor WriteHeader wrote anything before throwing.
    EXPECT_EQ(ReadBytes(dir / "stereo.wav"), MakeWavBytes(Ramp(10), {.channels = 2, .blockAlign = 4}));
}

// ------------------------------------------------------------ CWave editing

TEST(WaveSilence, BytesAndSamplesAreRoundedSeparately)
{
    // 0.05 s is 2205 bytes, which would split a sample. The data grows by 2206 bytes, or 1103
    // samples, but the count by 1102. For 0.01 s the 441 bytes become 440, and the count grows by
    // 220. Deriving one number from the other would break the first case.
    struct Case {
        float seconds;
        size_t bytes;
        uint32_t samples;
    };
    const Case cases[] = {
        {0.05f, 2206, 1102}, {0.1f, 4410, 2205}, {1.0f, 44100, 22050}, {0.0f, 0, 0}, {0.01f, 440, 220},
    };
    ScratchDir dir;
    // The ramp starts at 1 and never hits zero, so silence written over the sound can't go
    // unnoticed.
    WriteWav(dir / "base.wav", Ramp(500, 1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Loaded afresh for each case and never saved, so the silences do not add up.
        CWave wave(dir / "base.wav");
        wave.AddSilence(c.seconds);
        const auto& data = wave.GetData();
        ASSERT_EQ(data.size(), 1000 + c.bytes);
        EXPECT_EQ(wave.GetHeader().dataSize, 1000 + c.bytes);
        EXPECT_EQ(wave.GetHeader().sampleCount, 500 + c.samples);
        EXPECT_DOUBLE_EQ(wave.GetDuration(), (500 + c.samples) / 22050.0);
        EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + 1000), PcmBytes(Ramp(500, 1)));
        EXPECT_TRUE(std::all_of(data.begin() + 1000, data.end(), [](uint8_t b) { return b == 0; }));
    }
}

TEST(WaveSilence, TooLongForTheFormatIsRefusedUnchanged)
{
    ScratchDir dir;
    WriteWav(dir / "base.wav", Ramp(500));
    CWave wave(dir / "base.wav");
    // 100,000 seconds need 4.41 billion bytes, more than a 32-bit size can hold.
    ExpectThrowsText([&] { wave.AddSilence(100000.0f); }, kTooLong);
    // This length exceeds every integer type, so it has to be refused before it is converted to a
    // byte count.
    ExpectThrowsText([&] { wave.AddSilence(1e30f); }, kTooLong);
    EXPECT_EQ(wave.GetData().size(), 1000u);
    EXPECT_TRUE(wave.IsValid());

    // A fact chunk claiming nearly 2^32 samples cannot grow either.
    WriteWav(dir / "fact.wav", Ramp(500), {.fact = true, .factSamples = 0xFFFFFF00});
    CWave full(dir / "fact.wav");
    // The data is small, but only 255 more samples fit in the 32-bit count and one second needs
    // 22050.
    ExpectThrowsText([&] { full.AddSilence(1.0f); }, kTooLong);
}

TEST(WaveAppend, IdenticalFormatsConcatenate)
{
    ScratchDir dir;
    WriteWav(dir / "a.wav", Ramp(300, 1));
    // The fact chunk counts 150 of the 200 samples, which lets the test tell an added count from
    // one worked out from the bytes.
    WriteWav(dir / "b.wav", Ramp(200, -500), {.fact = true, .factSamples = 150});
    CWave a(dir / "a.wav");
    CWave b(dir / "b.wav");
    ASSERT_TRUE(a.Append(b));
    EXPECT_EQ(a.GetHeader().dataSize, 1000u);
    // 300 + 150 from the two headers, not the 500 samples the data holds.
    EXPECT_EQ(a.GetHeader().sampleCount, 450u);
    auto expected = Ramp(300, 1);
    const auto tail = Ramp(200, -500);
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(a.GetData(), PcmBytes(expected));

    // Appending a sound to itself doubles it. The source grows while it is being read, so an
    // append that kept iterators into the old buffer would fail here.
    ASSERT_TRUE(b.Append(b));
    EXPECT_EQ(b.GetHeader().dataSize, 800u);
    EXPECT_EQ(b.GetHeader().sampleCount, 300u);
}

TEST(WaveAppend, OtherFormatIsRefusedOnceAndChangesNothing)
{
    RecordingNotifier notifier;
    ScratchDir dir;
    WriteWav(dir / "a.wav", Ramp(300));
    // This byte rate is accepted by the appender but refused by CWave, so the CWave half of the
    // test needs a second file that differs in block alignment.
    WriteWav(dir / "odd.wav", Ramp(300), {.bytesPerSecond = 22050});
    CWave a(dir / "a.wav");
    CWaveAppender oddFile(dir / "odd.wav");
    ASSERT_TRUE(oddFile.IsValid());
    WriteWav(dir / "odd16.wav", Ramp(300), {.blockAlign = 4, .fmtSize = 16});
    CWave odd(dir / "odd16.wav");
    ASSERT_TRUE(odd.IsValid());

    EXPECT_FALSE(a.Append(odd));
    EXPECT_FALSE(odd.Append(a));
    // The text is set on the sound that was to grow, not on the argument.
    EXPECT_EQ(a.GetErrorText(), kNotIdentical);
    EXPECT_EQ(odd.GetErrorText(), kNotIdentical);
    EXPECT_TRUE(a.IsValid()) << "a refused append leaves the sound usable";
    EXPECT_EQ(a.GetHeader().dataSize, 600u);
    EXPECT_EQ(odd.GetHeader().dataSize, 600u);

    EXPECT_FALSE(oddFile.AppendWave(a));
    EXPECT_EQ(oddFile.GetErrorText(), kNotIdentical);
    EXPECT_TRUE(notifier.notices.empty()) << "the caller says it";
    EXPECT_EQ(oddFile.GetHeader().dataSize, 600u);
    EXPECT_EQ(ReadBytes(dir / "odd.wav"), MakeWavBytes(Ramp(300), {.bytesPerSecond = 22050}));
}

struct GainCase {
    float factor;
    int16_t before, after;
};

TEST(WaveGain, ScalesInSinglePrecisionClipsAndTruncates)
{
    // 1.2 times 1001 is 1201.2 and gives 1201; 0.85 times -3 is -2.55 and gives -2, so fractions
    // are cut toward zero on both sides. 1.2 times 30000 is 36000 and clips to 32767, while the
    // negative side clips to -32768.
    const GainCase cases[] = {
        {1.2f, 1001, 1201},     {1.2f, -1001, -1201},   {1.2f, 30000, 32767}, {1.2f, -30000, -32768},
        {1.2f, 32000, 32767},   {1.2f, -32768, -32768}, {1.2f, 1000, 1200},   {0.85f, 1000, 850},
        {0.85f, 3, 2},          {0.85f, -3, -2},        {0.85f, 100, 85},     {0.85f, -100, -85},
        {0.85f, 1200, 1020},    {0.85f, 99, 84},        {0.85f, -99, -84},    {1.2f, 0, 0},
    };
    std::vector<int16_t> before;
    for (const auto& c : cases)
        before.push_back(c.before);
    ScratchDir dir;
    // All samples share one file, and each factor is applied to all of them. Only those listed for
    // that factor are then checked.
    WriteWav(dir / "g.wav", before);
    for (float factor : {1.2f, 0.85f}) {
        CWave wave(dir / "g.wav");
        wave.ApplyGain(factor);
        const auto& data = wave.GetData();
        for (size_t i = 0; i < before.size(); ++i) {
            if (cases[i].factor != factor)
                continue;
            // Samples are stored low byte first.
            const auto sample = static_cast<int16_t>(data[2 * i] | data[2 * i + 1] << 8);
            EXPECT_EQ(sample, cases[i].after) << cases[i].before << " x " << factor;
        }
    }
}

TEST(WaveGain, AmplifyThenDampenIsNotNeutralAndLeavesUncountedSamples)
{
    ScratchDir dir;
    // The fact chunk counts only the first two of three samples.
    WriteWav(dir / "g.wav", {1000, -1000, 1000}, {.fact = true, .factSamples = 2});
    CWave wave(dir / "g.wav");
    wave.ApplyGain(1.2f);
    wave.ApplyGain(0.85f);
    // 1000 becomes 1200 and then 1020, so the two gains do not cancel out. The third sample lies
    // beyond the count and keeps its value.
    EXPECT_EQ(SamplesOf(wave.GetData()), (std::vector<int16_t>{1020, -1020, 1000}));
}

// ------------------------------------------------------------ saving

TEST(WaveSave, WritesTheFortySixByteLayout)
{
    ScratchDir dir;
    // The input differs from the saved layout in its format chunk and its fact chunk. The count of
    // 300 is lost with the latter, so a later reader finds all 333 samples.
    WriteWav(dir / "in.wav", Ramp(333, -40), {.fmtSize = 16, .fact = true, .factSamples = 300});
    CWave wave(dir / "in.wav");
    ASSERT_TRUE(wave.IsValid());
    ASSERT_TRUE(wave.Save());
    // The program's own layout: 18-byte format chunk, extension 0, no fact
    // chunk, RIFF size = data size + 38.
    const auto saved = ReadBytes(dir / "in.wav");
    EXPECT_EQ(saved, MakeWavBytes(Ramp(333, -40)));
    EXPECT_EQ(saved.size(), 46u + 666u);
    // Offset 4 holds the RIFF size and offset 16 the size of the format chunk.
    EXPECT_EQ(Le32(saved, 4), 666u + 38u);
    EXPECT_EQ(Le32(saved, 16), 18u);

    ExpectProgramFormatBySox(dir / "in.wav", 333);
}

TEST(WaveSave, AFailedWriteKeepsTheOldFile)
{
    ScratchDir dir;
    WriteWav(dir / "big.wav", Ramp(5000));
    CWave wave(dir / "big.wav");
    wave.AddSilence(1.0f);
    {
        FileSizeLimit limit(4096);
        // A failed write is a false return with a text, whereas saving an invalid object throws.
        // The sound in memory stays usable.
        EXPECT_FALSE(wave.Save());
    }
    EXPECT_EQ(wave.GetErrorText(), "Unable to save " + (dir / "big.wav") + ": " + std::strerror(EFBIG));
    EXPECT_TRUE(wave.IsValid());
    // This rules out a save that cuts the old file before the new contents are complete.
    EXPECT_EQ(ReadBytes(dir / "big.wav"), MakeWavBytes(Ramp(5000)));
    // Nothing is left behind beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(WaveSave, KeepsTheFilesPermissions)
{
    ScratchDir dir;
    WriteWav(dir / "p.wav", Ramp(10));
    // Set explicitly so that the umask plays no part. A save that puts a new file in place of the
    // old one has to carry the mode over.
    chmod((dir / "p.wav").c_str(), 0640);
    CWave wave(dir / "p.wav");
    ASSERT_TRUE(wave.Save());
    struct stat st {};
    ASSERT_EQ(stat((dir / "p.wav").c_str(), &st), 0);
    // The mask drops the file type bits, which st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// ------------------------------------------------------------ CWaveAppender

struct AppenderCase {
    const char* name;
    bool fact;
    // Where the samples start: 46 in the plain layout, 58 with a fact chunk. The header fields
    // checked below are found relative to it.
    uint32_t dataOffset;
};

class WaveAppenderLayout : public ::testing::TestWithParam<AppenderCase> {};

TEST_P(WaveAppenderLayout, GrowsTheFileAndKeepsItsLayout)
{
    const AppenderCase& c = GetParam();
    RecordingNotifier notifier;
    ScratchDir dir;
    WriteWav(dir / "out.wav", Ramp(1000), {.fact = c.fact});
    WriteWav(dir / "msg.wav", Ramp(700, 9));
    CWave message(dir / "msg.wav");

    CWaveAppender out(dir / "out.wav");
    ASSERT_TRUE(out.IsValid());
    EXPECT_EQ(out.GetFileName(), dir / "out.wav");
    out.AppendSilence(0.05f);
    ASSERT_TRUE(out.AppendWave(message));
    out.AppendSilence(7.0f); // longer than one write chunk
    // The header on disk is stale until rewritten.
    EXPECT_EQ(Le32(ReadBytes(dir / "out.wav"), c.dataOffset - 4), 2000u);
    out.WriteHeader();
    EXPECT_TRUE(notifier.notices.empty());

    // The original sound, 0.05 s of silence, the message and 7 s of silence.
    const uint32_t dataSize = 2000 + 2206 + 1400 + 308700;
    // 157,152, one fewer than the 314,306 bytes hold, because the short silence counts 1102
    // samples for its 2206 bytes.
    const uint32_t samples = 1000 + 1102 + 700 + 154350;
    EXPECT_EQ(out.GetHeader().dataSize, dataSize);
    EXPECT_DOUBLE_EQ(out.GetDuration(), samples / 22050.0);

    const auto bytes = ReadBytes(dir / "out.wav");
    ASSERT_EQ(bytes.size(), c.dataOffset + dataSize);
    // The RIFF size is the file size less 8, so the fact layout gives 12 more than the plain one.
    EXPECT_EQ(Le32(bytes, 4), dataSize + c.dataOffset - 8);
    EXPECT_EQ(Le32(bytes, c.dataOffset - 4), dataSize);
    if (c.fact) {
        EXPECT_EQ(std::string(bytes.begin() + 38, bytes.begin() + 42), "fact");
        // The count follows the id and size of the fact chunk that starts at 38.
        EXPECT_EQ(Le32(bytes, 46), samples);
    }
    const auto original = MakeWavBytes(Ramp(1000), {.fact = c.fact});
    // The old samples must not have moved or changed while the file grew.
    EXPECT_TRUE(std::equal(original.begin() + c.dataOffset, original.end(), bytes.begin() + c.dataOffset));
    const size_t messageAt = c.dataOffset + 2000 + 2206;
    EXPECT_TRUE(std::all_of(bytes.begin() + c.dataOffset + 2000, bytes.begin() + messageAt,
                            [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::equal(message.GetData().begin(), message.GetData().end(), bytes.begin() + messageAt));
    EXPECT_TRUE(std::all_of(bytes.begin() + messageAt + 1400, bytes.end(), [](uint8_t b) { return b == 0; }));

    CWaveReader reader(dir / "out.wav");
    ASSERT_TRUE(reader.IsValid());
    EXPECT_EQ(reader.GetDataSize(), dataSize);
    // sox goes by the data size, so it reports one sample more than the header's count.
    ExpectProgramFormatBySox(dir / "out.wav", dataSize / 2);
}

// The lambda names each run after its layout, so a failure says which one it was.
INSTANTIATE_TEST_SUITE_P(Layouts, WaveAppenderLayout,
                         ::testing::Values(AppenderCase{"plain", false, 46}, AppenderCase{"fact", true, 58}),
                         [](const auto& info) { return std::string(info.param.name); });

// A chunk after the samples is ignored when reading; the appender writes over
// it, since it would otherwise end up inside the sound.
TEST(WaveAppender, TrailingChunksAreIgnoredThenDropped)
{
    ScratchDir dir;
    auto bytes = MakeWavBytes(Ramp(10));
    bytes.insert(bytes.end(), {'L', 'I', 'S', 'T', 4, 0, 0, 0, 'I', 'N', 'F', 'O'});
    WriteBytes(dir / "out.wav", bytes);
    EXPECT_EQ(CWave(dir / "out.wav").GetData(), PcmBytes(Ramp(10)));
    EXPECT_EQ(CWaveReader(dir / "out.wav").GetDataSize(), 20u);

    CWaveAppender out(dir / "out.wav");
    // 0.001 s becomes 22 samples, or 44 bytes, which covers the whole 12-byte chunk.
    out.AppendSilence(0.001f);
    out.WriteHeader();
    auto expected = Ramp(10);
    expected.resize(expected.size() + 22, 0);
    EXPECT_EQ(ReadBytes(dir / "out.wav"), MakeWavBytes(expected));
}

// A write that cannot happen: the file has vanished, or the disk is full.
// Silence, a sound and a sound file alike throw the file's name and the
// reason, and the file keeps what it held.
TEST(WaveAppender, AFailedWriteIsThrownWithTheFileAndChangesNothing)
{
    struct Case {
        const char* name;
        bool removeFile;
        int error;
    };
    for (const Case& c : {Case{"file removed", true, ENOENT}, Case{"disk full", false, EFBIG}}) {
        SCOPED_TRACE(c.name);
        RecordingNotifier notifier;
        ScratchDir dir;
        WriteWav(dir / "out.wav", Ramp(1000));
        WriteWav(dir / "msg.wav", Ramp(3000));
        CWave message(dir / "msg.wav");
        // Opened while the file still exists, so the failure arises in the append and not in the
        // constructor.
        CWaveAppender out(dir / "out.wav");
        if (c.removeFile)
            std::filesystem::remove(dir / "out.wav");
        {
            // Optional, so that the limit applies to the disk case alone. It is lifted at the end
            // of the block, before the file is examined.
            std::optional<FileSizeLimit> limit;
            if (!c.removeFile)
                limit.emplace(5000);
            // The file holds 2046 bytes. The silence needs 44,100 more and the message 6000, so
            // each attempt runs past 5000, possibly after part of it was written.
            const std::string failure = "Unable to write " + dir / "out.wav" + ": " + std::strerror(c.error);
            ExpectThrowsText([&] { out.AppendSilence(1.0f); }, failure);
            ExpectThrowsText([&] { out.AppendWave(message); }, failure);
            ExpectThrowsText([&] { out.AppendWaveFile(dir / "msg.wav"); }, failure);
            EXPECT_EQ(out.GetErrorText(), failure);
        }
        EXPECT_TRUE(out.IsValid());
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(notifier.notices.empty()) << notifier.Texts().front();
        // The size is raised only by an append that succeeded; otherwise the next one would start
        // at the wrong offset.
        EXPECT_EQ(out.GetHeader().dataSize, 2000u);
        if (c.removeFile) {
            EXPECT_THROW(out.WriteHeader(), CTextException);
            // A vanished file must not be created anew, as it would hold a header without the
            // earlier sound.
            EXPECT_FALSE(std::filesystem::exists(dir / "out.wav"));
        } else {
            // The partial write was cut off again.
            EXPECT_EQ(ReadBytes(dir / "out.wav"), MakeWavBytes(Ramp(1000)));
        }
    }
}

TEST(WaveAppender, GrowingPastTheFormatsSizesIsRefused)
{
    RecordingNotifier notifier;
    ScratchDir dir;
    // A sparse file just under 4 GB, holding all the samples it declares.
    const uint32_t nearlyFull = 0xFFFFFFFFu - 50 - 1000;
    auto header = MakeWavBytes({}, {.declaredDataSize = nearlyFull});
    WriteBytes(dir / "huge.wav", header);
    std::filesystem::resize_file(dir / "huge.wav", 46 + uint64_t{nearlyFull});
    WriteWav(dir / "msg.wav", Ramp(1000));
    CWave message(dir / "msg.wav");

    CWaveAppender out(dir / "huge.wav");
    ASSERT_TRUE(out.IsValid());
    out.AppendSilence(0.01f); // 440 bytes still fit
    ExpectThrowsText([&] { out.AppendSilence(1.0f); }, kTooLong);
    // The same limit is reported in two ways: AppendSilence throws, but AppendWave returns false
    // and sets the text.
    EXPECT_FALSE(out.AppendWave(message));
    EXPECT_EQ(out.GetErrorText(), kTooLong);
    EXPECT_TRUE(notifier.notices.empty());
    out.WriteHeader();
    // The refused appends added nothing, and the header written afterwards agrees with the file.
    EXPECT_EQ(std::filesystem::file_size(dir / "huge.wav"), 46 + uint64_t{nearlyFull} + 440);
    EXPECT_EQ(CWaveReader(dir / "huge.wav").GetDataSize(), nearlyFull + 440);
}

} // namespace
