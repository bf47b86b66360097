/*
 * Converts between spans, sample counts and seconds.
 */
#include "core/SoundFormat.h"

namespace {
constexpr int64_t kUnitsPerSecond = 10'000'000; // of CHighTime: 100 ns
}

uint64_t SpanToSamples(const CHighTimeSpan& span)
{
    const int64_t units = span.GetValue();
    if (units <= 0)
        return 0;
    // Adding half the divisor rounds to the nearest sample: 1000 units are 2.205 samples and give
    // 2.
    return static_cast<uint64_t>((units * kSampleRate + kUnitsPerSecond / 2) / kUnitsPerSecond);
}

CHighTimeSpan SamplesToSpan(uint64_t samples)
{
    // The product can exceed 64 bits. The division truncates, so sample 1 lies at 453 units.
    const unsigned __int128 units = static_cast<unsigned __int128>(samples) * kUnitsPerSecond / kSampleRate;
    return CHighTimeSpan::FromValue(static_cast<int64_t>(units));
}

double SamplesToSeconds(uint64_t samples)
{
    return static_cast<double>(samples) / kSampleRate;
}
