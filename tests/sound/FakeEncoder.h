#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A stand-in for the encoder library with the same six operations: its
// "encoding" copies the samples through, so a test sees exactly what the
// conversion streamed, and it fails on request.
struct FakeEncoderState {
    // Set by the test.
    uint32_t samplesPerChunk = 1000;
    uint32_t flushBytes = 0;  // bytes the flush produces ('F')
    bool failInit = false;
    int failChunk = -1;       // index of the chunk that fails
    bool failFlush = false;
    std::string truncateOnInit; // a file cut to truncateTo bytes (removed when negative) when the stream opens
    long truncateTo = 0;
    // Recorded by the library.
    std::vector<uint8_t> config;       // the record passed to beInitStream
    std::vector<uint32_t> chunkSizes;  // samples per beEncodeChunk
    std::vector<std::string> calls;    // operation names, with the path where one is passed
};

extern "C" FakeEncoderState* fakeEncoderState();
