/*
 * Checks the encoder's C interface from configuration record to finished file. A stream is opened
 * from a copy of the 331-byte program record, fed samples chunk by chunk, then deinitialised and
 * closed. The info tag comes last: it is written into the saved file with the handle of the stream
 * already closed. Results are read back by a separate header parser, ffprobe and mpg123, so the
 * encoder does not judge its own output. Other tests cover records and calls that must be refused.
 */
#include "mp3enc/Mp3Encoder.h"
#include "tests/mp3enc/Mp3Probe.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// The copy takes sizeof c bytes from a 331-byte vector, so BE_CONFIG must be packed and no larger
// than that; padding would shift the fields and read past the end.
BE_CONFIG ProgramRecord()
{
    BE_CONFIG c;
    const auto bytes = ProgramEncoderRecordBytes();
    std::memcpy(&c, bytes.data(), sizeof c);
    return c;
}

struct OpenStream {
    HBE_STREAM handle = 0;
    uint32_t samplesPerChunk = 0;
    uint32_t bufferSize = 0;
};

// Uses EXPECT because GoogleTest's ASSERT macros need a function returning void. After a failed
// open the caller therefore still gets a struct, with whatever the call left in it.
OpenStream Open(const BE_CONFIG& config = ProgramRecord())
{
    OpenStream s;
    EXPECT_EQ(beInitStream(&config, &s.samplesPerChunk, &s.bufferSize, &s.handle), BE_ERR_SUCCESSFUL);
    return s;
}

// Encodes the samples the way the program does, up to the close; returns the
// frames written.
std::vector<uint8_t> EncodeAndClose(const OpenStream& s, const std::vector<int16_t>& samples)
{
    std::vector<uint8_t> file, buffer(s.bufferSize);
    uint32_t produced = 0;
    for (size_t at = 0; at < samples.size(); at += s.samplesPerChunk) {
        // The last chunk may be short. With 1152 samples per chunk, 22050 samples give 19 full
        // chunks and a last one of 162. samplesPerChunk must be above zero, as it is also the
        // loop's step.
        const auto n = static_cast<uint32_t>(std::min<size_t>(s.samplesPerChunk, samples.size() - at));
        EXPECT_EQ(beEncodeChunk(s.handle, n, samples.data() + at, buffer.data(), &produced), BE_ERR_SUCCESSFUL);
        // The buffer is reused for each chunk, so just its first `produced` bytes belong to this
        // call.
        file.insert(file.end(), buffer.begin(), buffer.begin() + produced);
    }
    // Deinitialising hands out the last encoded bytes, so they are appended too. It has to come
    // before the close, after which the handle no longer accepts encoding calls.
    EXPECT_EQ(beDeinitStream(s.handle, buffer.data(), &produced), BE_ERR_SUCCESSFUL);
    file.insert(file.end(), buffer.begin(), buffer.begin() + produced);
    EXPECT_EQ(beCloseStream(s.handle), BE_ERR_SUCCESSFUL);
    return file;
}

} // namespace

TEST(Mp3Encoder, RecordIsReadAtTheDocumentedOffsets)
{
    const BE_CONFIG c = ProgramRecord();
    EXPECT_EQ(c.kind, BE_CONFIG_LAME);
    EXPECT_EQ(c.structSize, 331u);
    EXPECT_EQ(c.sampleRate, 22050u);
    EXPECT_EQ(c.mode, BE_MP3_MODE_MONO);
    EXPECT_EQ(c.bitRate, 128u);
    EXPECT_EQ(c.preset, 3);
    EXPECT_EQ(c.mpegVersion, static_cast<uint32_t>(BE_MPEG2));
    EXPECT_EQ(c.original, 1);
    EXPECT_EQ(c.writeVbrHeader, 1);
    EXPECT_EQ(c.vbrQuality, 3);
    // The last field set in the record ends at byte 76, and 76 + 255 reserved bytes make up the
    // 331.
    EXPECT_EQ(std::vector<uint8_t>(c.reserved, c.reserved + sizeof c.reserved), std::vector<uint8_t>(255, 0));
}

TEST(Mp3Encoder, AnnouncesWholeFramesAndABufferForTheWorstCase)
{
    OpenStream s = Open();
    EXPECT_EQ(s.samplesPerChunk % 576, 0u); // MPEG-2 Layer III frames hold 576 samples
    // This is LAME's worst-case bound, 1.25 bytes per sample plus 7200: a chunk of 1152 samples
    // needs at least 1440 + 7200 = 8640 bytes.
    EXPECT_GE(s.bufferSize, s.samplesPerChunk * 5 / 4 + 7200);
    EXPECT_EQ(beCloseStream(s.handle), BE_ERR_SUCCESSFUL);
    EXPECT_EQ(beWriteInfoTag(s.handle, nullptr), BE_ERR_SUCCESSFUL); // forgets it; nothing was encoded
}

TEST(Mp3Encoder, RefusesRecordsItCannotHonour)
{
    struct Case {
        const char* what;
        void (*change)(BE_CONFIG&);
        BE_ERR expected;
    } cases[] = {
        {"other record kind", [](BE_CONFIG& c) { c.kind = 1; }, BE_ERR_INVALID_FORMAT},
        {"truncated record", [](BE_CONFIG& c) { c.structSize = 40; }, BE_ERR_INVALID_FORMAT},
        {"unknown mode", [](BE_CONFIG& c) { c.mode = 7; }, BE_ERR_INVALID_FORMAT_PARAMETERS},
        {"variable bit rate", [](BE_CONFIG& c) { c.enableVbr = 1; }, BE_ERR_INVALID_FORMAT_PARAMETERS},
        {"bit rate MPEG-2 lacks", [](BE_CONFIG& c) { c.bitRate = 192; }, BE_ERR_INVALID_FORMAT_PARAMETERS},
        {"MPEG-1 at 22050 Hz", [](BE_CONFIG& c) { c.mpegVersion = BE_MPEG1; }, BE_ERR_INVALID_FORMAT_PARAMETERS},
        {"quality out of range", [](BE_CONFIG& c) { c.preset = 12; }, BE_ERR_INVALID_FORMAT_PARAMETERS},
        {"no sample rate", [](BE_CONFIG& c) { c.sampleRate = 0; }, BE_ERR_INVALID_FORMAT_PARAMETERS},
    };
    // Each case starts from a fresh valid record and changes one field, so the refusal can be
    // traced to that field. A record that is not recognised gives BE_ERR_INVALID_FORMAT; a bad
    // value inside it gives the PARAMETERS error. The handle must stay 0 in both.
    for (const Case& k : cases) {
        BE_CONFIG c = ProgramRecord();
        k.change(c);
        uint32_t samples = 0, size = 0;
        HBE_STREAM h = 0;
        EXPECT_EQ(beInitStream(&c, &samples, &size, &h), k.expected) << k.what;
        EXPECT_EQ(h, 0u) << k.what;
    }
}

TEST(Mp3Encoder, ASecondOfToneIsMpeg2Layer3At22050HzMono128kWithInfoTag)
{
    ScratchDir dir;
    const std::string path = dir / "tone.mp3";
    const auto tone = MakeTone(1.0, 440);
    OpenStream s = Open();
    WriteBytes(path, EncodeAndClose(s, tone));
    // The tag goes into a file that must already exist, which is why the frames are saved first; a
    // missing path gives BE_ERR_FILE.
    ASSERT_EQ(beWriteInfoTag(s.handle, path.c_str()), BE_ERR_SUCCESSFUL);

    const auto file = ReadBytes(path);
    const auto frames = WalkFrames(file);
    ASSERT_TRUE(frames) << "the file holds MPEG frames only, no ID3 tag";
    for (const MpegFrame& f : *frames) {
        EXPECT_EQ(f.version, 20);
        EXPECT_EQ(f.layer, 3);
        EXPECT_EQ(f.sampleRate, 22050);
        EXPECT_EQ(f.bitRateKbps, 128);
        EXPECT_TRUE(f.mono);
        EXPECT_TRUE(f.original);
        EXPECT_FALSE(f.crc);
    }
    EXPECT_EQ(TagIdOfFirstFrame(file), "Info");

    const ProbeResult probe = ProbeWithFfprobe(path);
    EXPECT_EQ(probe.codec, "mp3");
    EXPECT_EQ(probe.sampleRate, 22050);
    EXPECT_EQ(probe.channels, 1);
    EXPECT_EQ(probe.bitRate, 128000);
    // A frame lasts 576 / 22050 s, about 26 ms, so the tolerance leaves room for between three and
    // four frames of encoder padding.
    EXPECT_NEAR(probe.duration, 1.0, 0.1);

    const auto decoded = DecodeWithMpg123(path);
    EXPECT_NEAR(static_cast<double>(decoded.size()), static_cast<double>(tone.size()), 2205);
    // A sine crosses zero twice per cycle, so 440 Hz gives 880 crossings per second.
    EXPECT_NEAR(ZeroCrossingsPerSecond(decoded), 880, 20);
}

TEST(Mp3Encoder, InfoTagHoldsTheFrameCountAndTheLegacyCallWritesTheSame)
{
    ScratchDir dir;
    const auto tone = MakeTone(0.5, 300);
    const std::string a = dir / "a.mp3", b = dir / "b.mp3";
    OpenStream sa = Open();
    WriteBytes(a, EncodeAndClose(sa, tone));
    ASSERT_EQ(beWriteInfoTag(sa.handle, a.c_str()), BE_ERR_SUCCESSFUL);
    OpenStream sb = Open();
    WriteBytes(b, EncodeAndClose(sb, tone));
    // This call takes a path but no handle, so the tag has to come from a stream it is not told
    // about; sb is the one closed last.
    ASSERT_EQ(beWriteVBRHeader(b.c_str()), BE_ERR_SUCCESSFUL);

    const auto fa = ReadBytes(a);
    EXPECT_EQ(fa, ReadBytes(b));
    // Frame count (big-endian) follows "Info" and its flags; the tag's own frame is counted.
    const size_t at = 4 + 9 + 8;
    // Byte 21 is reached after 4 header bytes, 9 of side information for mono MPEG-2, and 8 for
    // the id and flags. The top byte is widened to unsigned before the shift, since 128 or more
    // shifted by 24 would not fit an int.
    const uint32_t frames = (uint32_t{fa[at]} << 24) | (fa[at + 1] << 16) | (fa[at + 2] << 8) | fa[at + 3];
    // The field is one less than the frames in the file: if it holds 20, the walk finds 21.
    EXPECT_EQ(frames + 1, WalkFrames(fa)->size());
}

TEST(Mp3Encoder, StaleHandlesAndOversizedChunksAreRefused)
{
    OpenStream s = Open();
    std::vector<int16_t> samples(s.samplesPerChunk + 1);
    std::vector<uint8_t> out(s.bufferSize);
    uint32_t produced = 0;
    EXPECT_EQ(beEncodeChunk(s.handle, s.samplesPerChunk + 1, samples.data(), out.data(), &produced),
              BE_ERR_INVALID_FORMAT_PARAMETERS);
    // The refused chunk leaves the stream usable, and zero samples with a null pointer is a valid
    // call.
    EXPECT_EQ(beEncodeChunk(s.handle, 0, nullptr, out.data(), &produced), BE_ERR_SUCCESSFUL);
    EncodeAndClose(s, MakeTone(0.1, 440));
    EXPECT_EQ(beEncodeChunk(s.handle, 1, samples.data(), out.data(), &produced), BE_ERR_INVALID_HANDLE);
    EXPECT_EQ(beCloseStream(s.handle), BE_ERR_INVALID_HANDLE);
    ScratchDir dir;
    EXPECT_EQ(beWriteInfoTag(s.handle, (dir / "missing.mp3").c_str()), BE_ERR_FILE);
    // The failed write above has already dropped what was kept for this handle. Straight after a
    // close, as in the buffer size test, the same null call succeeds.
    EXPECT_EQ(beWriteInfoTag(s.handle, nullptr), BE_ERR_INVALID_HANDLE);
    EXPECT_EQ(beDeinitStream(12345, out.data(), &produced), BE_ERR_INVALID_HANDLE);
}
