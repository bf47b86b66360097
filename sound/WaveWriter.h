#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/AtomicFile.h"

// Writes `samples` as a new sound in the program's format and in the layout a
// microphone recording has: RIFF, an 18-byte format chunk (PCM, mono,
// 22,050 Hz, 16-bit), then the data chunk. The file is replaced only once
// the new one is complete, and a link at `path` is replaced, never written
// through; false with the reason when it could not be.
bool WriteWaveSamples(const std::string& path, const std::vector<int16_t>& samples, std::string& error);

// The same file's bytes written through a descriptor (for a file replaced
// together with others). `samples` must outlive the writer.
FileWriter WaveSamplesWriter(const std::vector<int16_t>& samples);
