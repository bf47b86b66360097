/*
 * Offers LAME's constant bit rate encoding through six C operations. beInitStream checks the
 * record, sets up an encoder and files it under a number; the caller then encodes chunks, flushes
 * with beDeinitStream and closes. Closing frees the encoder but keeps the table entry with its
 * Info tag, until beWriteInfoTag or beWriteVBRHeader takes the tag and drops the entry. One mutex
 * guards the table and is held while encoding, so calls on different streams take turns.
 */
#include "mp3enc/Mp3Encoder.h"

#include <lame/lame.h>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Frames per chunk: large enough that a call's overhead (and the caller's
// read per chunk) is small beside the encoding, small enough to stay in cache.
constexpr uint32_t kFramesPerChunk = 8;

struct Stream {
    Stream() = default;
    // Not copyable, since two copies would close the same encoder twice.
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream()
    {
        if (lame) // a stream never closed, released when the library unloads
            lame_close(lame);
    }
    lame_global_flags* lame = nullptr;
    int channels = 1;
    uint32_t samplesPerChunk = 0;
    uint32_t outputBufferSize = 0;
    std::vector<unsigned char> infoTag; // kept from close until it is written
};

// Handles are numbers, never pointers: a stale or foreign handle is refused
// instead of being followed.
std::mutex g_mutex;
std::map<HBE_STREAM, std::unique_ptr<Stream>> g_streams;
HBE_STREAM g_nextHandle = 1;
// 0 means that no closed stream is waiting for its tag; handles start at 1.
HBE_STREAM g_lastClosed = 0;

// Call with g_mutex held, and keep it while using the pointer: another thread could otherwise
// erase the stream.
Stream* FindStream(HBE_STREAM handle)
{
    auto it = g_streams.find(handle);
    return it == g_streams.end() ? nullptr : it->second.get();
}

// The Info tag can only be read before the encoder is released.
void ReleaseEncoder(Stream& s)
{
    // A closed stream passes through here again from TakeInfoTag; returning early keeps the tag
    // already read.
    if (!s.lame)
        return;
    if (lame_get_bWriteVbrTag(s.lame)) {
        // With no buffer, LAME only reports the size the tag needs. If the real read then gives
        // another size, the tag is dropped and nothing gets written later.
        size_t size = lame_get_lametag_frame(s.lame, nullptr, 0);
        s.infoTag.resize(size);
        if (size && lame_get_lametag_frame(s.lame, s.infoTag.data(), size) != size)
            s.infoTag.clear();
    }
    lame_close(s.lame);
    s.lame = nullptr;
}

std::vector<unsigned char> TakeInfoTag(HBE_STREAM handle)
{
    std::vector<unsigned char> tag;
    if (Stream* s = FindStream(handle)) {
        ReleaseEncoder(*s);
        // Moved out before the erase, which destroys the stream and its tag.
        tag = std::move(s->infoTag);
        g_streams.erase(handle);
    }
    // Forgotten as well, so that beWriteVBRHeader does not go looking for an erased stream.
    if (g_lastClosed == handle)
        g_lastClosed = 0;
    return tag;
}

// The encoder reserved the file's first frame for this tag.
BE_ERR WriteInfoTag(const char* mp3Path, const std::vector<unsigned char>& tag)
{
    // Tested before the path: without a tag there is nothing to write, and even a null path
    // succeeds.
    if (tag.empty())
        return BE_ERR_SUCCESSFUL;
    if (!mp3Path)
        return BE_ERR_FILE;
    // "r+b" overwrites from the first byte and keeps the rest; "wb" would empty the finished MP3.
    // It also fails when the file does not exist.
    FILE* f = std::fopen(mp3Path, "r+b");
    if (!f)
        return BE_ERR_FILE;
    bool ok = std::fwrite(tag.data(), 1, tag.size(), f) == tag.size();
    // fclose comes first in the condition so that the file is closed even after a failed write.
    // Its result counts because buffered bytes may reach the disk only then.
    ok = std::fclose(f) == 0 && ok;
    return ok ? BE_ERR_SUCCESSFUL : BE_ERR_FILE;
}

int ChannelsOf(int32_t mode)
{
    switch (mode) {
    case BE_MP3_MODE_MONO:
        return 1;
    case BE_MP3_MODE_STEREO:
    case BE_MP3_MODE_JSTEREO:
    case BE_MP3_MODE_DUALCHANNEL:
        return 2;
    // 0 marks an unknown mode, which beInitStream refuses.
    default:
        return 0;
    }
}

MPEG_mode LameModeOf(int32_t mode)
{
    switch (mode) {
    case BE_MP3_MODE_STEREO:
        return STEREO;
    case BE_MP3_MODE_JSTEREO:
        return JOINT_STEREO;
    case BE_MP3_MODE_DUALCHANNEL:
        return DUAL_CHANNEL;
    // Reached for mono only, since ChannelsOf has already turned unknown modes away.
    default:
        return MONO;
    }
}

bool MatchesMpegVersion(uint32_t wanted, int lameVersion)
{
    // lame: 0 MPEG-2, 1 MPEG-1, 2 MPEG-2.5 (the low rates of MPEG-2)
    return wanted == BE_MPEG1 ? lameVersion == 1 : wanted == BE_MPEG2 && lameVersion != 1;
}

lame_global_flags* OpenLame(const BE_CONFIG& c, int channels)
{
    lame_global_flags* gfp = lame_init();
    if (!gfp)
        return nullptr;
    const int outRate = static_cast<int>(c.reSampleRate ? c.reSampleRate : c.sampleRate);
    lame_set_num_channels(gfp, channels);
    lame_set_in_samplerate(gfp, static_cast<int>(c.sampleRate));
    lame_set_out_samplerate(gfp, outRate);
    lame_set_mode(gfp, LameModeOf(c.mode));
    lame_set_VBR(gfp, vbr_off);
    lame_set_brate(gfp, static_cast<int>(c.bitRate));
    lame_set_quality(gfp, c.preset);
    lame_set_emphasis(gfp, static_cast<int>(c.emphasis));
    lame_set_extension(gfp, c.privateBit != 0);
    lame_set_error_protection(gfp, c.crc != 0);
    lame_set_copyright(gfp, c.copyright != 0);
    lame_set_original(gfp, c.original != 0);
    lame_set_bWriteVbrTag(gfp, c.writeVbrHeader != 0);
    // Nothing but frames: no ID3 tags, no replay-gain analysis.
    lame_set_write_id3tag_automatic(gfp, 0);
    lame_set_findReplayGain(gfp, 0);
    // lame would quietly pick the nearest valid rate; a record asking for an
    // impossible stream is refused instead.
    if (lame_init_params(gfp) < 0 || lame_get_brate(gfp) != static_cast<int>(c.bitRate) ||
        lame_get_out_samplerate(gfp) != outRate || !MatchesMpegVersion(c.mpegVersion, lame_get_version(gfp))) {
        lame_close(gfp);
        return nullptr;
    }
    return gfp;
}

BE_ERR Finish(int lameResult, uint32_t* outputBytes)
{
    if (lameResult < 0) {
        *outputBytes = 0;
        // -1 is LAME's answer when the output buffer is too small.
        return lameResult == -1 ? BE_ERR_BUFFER_TOO_SMALL : BE_ERR_INVALID_FORMAT_PARAMETERS;
    }
    *outputBytes = static_cast<uint32_t>(lameResult);
    return BE_ERR_SUCCESSFUL;
}

} // namespace

extern "C" {

BE_ERR beInitStream(const BE_CONFIG* config, uint32_t* samplesPerChunk, uint32_t* outputBufferSize,
                    HBE_STREAM* stream)
{
    if (!config || !samplesPerChunk || !outputBufferSize || !stream)
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    // The record may stop short of its reserved bytes: 76 bytes are enough, the end of vbrQuality.
    // Higher structure versions are accepted too.
    if (config->kind != BE_CONFIG_LAME || config->structVersion < BE_CONFIG_VERSION ||
        config->structSize < offsetof(BE_CONFIG, reserved))
        return BE_ERR_INVALID_FORMAT;
    const int channels = ChannelsOf(config->mode);
    if (!channels || config->enableVbr || config->preset < 0 || config->preset > 9 || !config->sampleRate ||
        !config->bitRate)
        return BE_ERR_INVALID_FORMAT_PARAMETERS;

    // Owned here until it enters the table, so an early return frees it.
    auto s = std::make_unique<Stream>();
    s->lame = OpenLame(*config, channels);
    if (!s->lame)
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    s->channels = channels;
    // With frames of 1152 samples this is 9216 per channel: 9216 samples a chunk for mono, 18432
    // for stereo, and an output buffer of 11520 + 7200 = 18720 bytes.
    const uint32_t perChannel = static_cast<uint32_t>(lame_get_framesize(s->lame)) * kFramesPerChunk;
    s->samplesPerChunk = perChannel * channels;
    // lame's own bound for one call's output, which also covers the flush.
    s->outputBufferSize = perChannel * 5 / 4 + 7200;

    // Locked only now, as setting up the encoder touches nothing shared.
    std::lock_guard lock(g_mutex);
    *samplesPerChunk = s->samplesPerChunk;
    *outputBufferSize = s->outputBufferSize;
    *stream = g_nextHandle++;
    g_streams.emplace(*stream, std::move(s));
    return BE_ERR_SUCCESSFUL;
}

BE_ERR beEncodeChunk(HBE_STREAM stream, uint32_t sampleCount, const int16_t* samples, uint8_t* output,
                     uint32_t* outputBytes)
{
    std::lock_guard lock(g_mutex);
    Stream* s = FindStream(stream);
    // A closed stream is still in the table but has no encoder, hence both tests.
    if (!s || !s->lame)
        return BE_ERR_INVALID_HANDLE;
    // No samples with a null pointer is allowed. An odd count is refused for stereo, where it
    // would split a left and right pair.
    if (!output || !outputBytes || (sampleCount && !samples) || sampleCount > s->samplesPerChunk ||
        sampleCount % s->channels)
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    const int size = static_cast<int>(s->outputBufferSize);
    int produced;
    // Both calls count samples per channel, so 18432 interleaved ones are passed as 9216. For mono
    // the same samples fill the left and the right argument.
    if (s->channels == 1)
        produced = lame_encode_buffer(s->lame, samples, samples, static_cast<int>(sampleCount), output, size);
    else // lame does not write to its input despite the signature
        produced = lame_encode_buffer_interleaved(s->lame, const_cast<short*>(samples),
                                                  static_cast<int>(sampleCount / 2), output, size);
    return Finish(produced, outputBytes);
}

BE_ERR beDeinitStream(HBE_STREAM stream, uint8_t* output, uint32_t* outputBytes)
{
    std::lock_guard lock(g_mutex);
    Stream* s = FindStream(stream);
    if (!s || !s->lame)
        return BE_ERR_INVALID_HANDLE;
    if (!output || !outputBytes)
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    // Flushing leaves the encoder open; beCloseStream still has to follow to release it.
    return Finish(lame_encode_flush(s->lame, output, static_cast<int>(s->outputBufferSize)), outputBytes);
}

BE_ERR beCloseStream(HBE_STREAM stream)
{
    std::lock_guard lock(g_mutex);
    Stream* s = FindStream(stream);
    if (!s || !s->lame)
        return BE_ERR_INVALID_HANDLE;
    ReleaseEncoder(*s);
    // Closing another stream replaces this, and the earlier one's tag is then reached only through
    // beWriteInfoTag with its handle.
    g_lastClosed = stream;
    return BE_ERR_SUCCESSFUL;
}

BE_ERR beWriteVBRHeader(const char* mp3Path)
{
    std::vector<unsigned char> tag;
    {
        std::lock_guard lock(g_mutex);
        if (!g_lastClosed)
            return BE_ERR_INVALID_HANDLE;
        tag = TakeInfoTag(g_lastClosed);
    }
    // The file is written after the lock is released, so a slow disk does not hold up other
    // streams. The tag has left the table by then, and a failed write cannot be repeated with the
    // same handle.
    return WriteInfoTag(mp3Path, tag);
}

BE_ERR beWriteInfoTag(HBE_STREAM stream, const char* mp3Path)
{
    std::vector<unsigned char> tag;
    {
        std::lock_guard lock(g_mutex);
        // Only the table entry is required, not an encoder: a stream still open is closed by
        // TakeInfoTag, without a flush.
        if (!FindStream(stream))
            return BE_ERR_INVALID_HANDLE;
        tag = TakeInfoTag(stream);
    }
    return WriteInfoTag(mp3Path, tag);
}

} // extern "C"
