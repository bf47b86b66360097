/*
 * Implements an encoder library that copies samples through instead of compressing them, and lets
 * a test steer and inspect it. Every library operation logs its name in the single g_state before
 * doing anything else, then obeys the settings the test put there. The test reaches that same
 * object through fakeEncoderState. Two preprocessor switches each leave one operation out, so a
 * caller can be tried against a library that lacks it.
 */
#include "tests/sound/FakeEncoder.h"

#include "mp3enc/Mp3Encoder.h"

#include <cstring>
#include <unistd.h>

namespace {
FakeEncoderState g_state;
constexpr HBE_STREAM kHandle = 42;
} // namespace

extern "C" {

BE_EXPORT FakeEncoderState* fakeEncoderState() { return &g_state; }

BE_ERR beInitStream(const BE_CONFIG* config, uint32_t* samplesPerChunk, uint32_t* outputBufferSize,
                    HBE_STREAM* stream)
{
    g_state.calls.push_back("beInitStream");
    // The record is kept as raw bytes, padding included, so a test can compare all of it.
    g_state.config.assign(reinterpret_cast<const uint8_t*>(config),
                          reinterpret_cast<const uint8_t*>(config) + sizeof(BE_CONFIG));
    if (!g_state.truncateOnInit.empty()) {
        const char* path = g_state.truncateOnInit.c_str();
        if ((g_state.truncateTo < 0 ? unlink(path) : truncate(path, g_state.truncateTo)) != 0)
            return BE_ERR_FILE;
    }
    if (g_state.failInit)
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    *samplesPerChunk = g_state.samplesPerChunk;
    *outputBufferSize = g_state.samplesPerChunk * 2 + g_state.flushBytes;
    *stream = kHandle;
    return BE_ERR_SUCCESSFUL;
}

BE_ERR beEncodeChunk(HBE_STREAM stream, uint32_t sampleCount, const int16_t* samples, uint8_t* output,
                     uint32_t* outputBytes)
{
    g_state.calls.push_back("beEncodeChunk");
    // chunkSizes holds accepted chunks only, so its size is the index of the current one:
    // failChunk 1 refuses the second chunk, and the default -1 matches none.
    if (stream != kHandle || sampleCount > g_state.samplesPerChunk ||
        static_cast<int>(g_state.chunkSizes.size()) == g_state.failChunk)
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    g_state.chunkSizes.push_back(sampleCount);
    std::memcpy(output, samples, sampleCount * 2);
    *outputBytes = sampleCount * 2;
    return BE_ERR_SUCCESSFUL;
}

#ifndef FAKE_NO_DEINIT
BE_ERR beDeinitStream(HBE_STREAM, uint8_t* output, uint32_t* outputBytes)
{
    g_state.calls.push_back("beDeinitStream");
    if (g_state.failFlush)
        return BE_ERR_INVALID_FORMAT_PARAMETERS;
    std::memset(output, 'F', g_state.flushBytes);
    *outputBytes = g_state.flushBytes;
    return BE_ERR_SUCCESSFUL;
}
#endif

BE_ERR beCloseStream(HBE_STREAM)
{
    g_state.calls.push_back("beCloseStream");
    return BE_ERR_SUCCESSFUL;
}

BE_ERR beWriteVBRHeader(const char* mp3Path)
{
    g_state.calls.push_back(std::string("beWriteVBRHeader ") + mp3Path);
    return BE_ERR_SUCCESSFUL;
}

#ifndef FAKE_NO_INFO_TAG
BE_ERR beWriteInfoTag(HBE_STREAM, const char* mp3Path)
{
    g_state.calls.push_back(std::string("beWriteInfoTag ") + mp3Path);
    return BE_ERR_SUCCESSFUL;
}
#endif

} // extern "C"
