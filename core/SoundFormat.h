#pragma once
#include <cstdint>

#include "core/HighTime.h"

// The program's one sound format, as every layer writes, reads, records and
// plays it: PCM, mono, 16-bit little-endian samples, 22,050 a second.
constexpr uint16_t kFormatPcm = 1;
constexpr uint32_t kSampleRate = 22050;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr uint32_t kBytesPerSample = kBitsPerSample / 8;
constexpr uint32_t kBytesPerSecond = kSampleRate * kBytesPerSample;

// The sample nearest to a span after the first sample.
uint64_t SpanToSamples(const CHighTimeSpan& span);
// The span from the first sample to sample `samples`, never past it (to the
// 100 ns below), so the nearest sample of the result is that sample again.
CHighTimeSpan SamplesToSpan(uint64_t samples);
// Seconds as a fraction, for display and for the sound libraries' lengths.
double SamplesToSeconds(uint64_t samples);
