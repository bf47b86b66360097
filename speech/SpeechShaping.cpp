#include "speech/SpeechShaping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr size_t kFadeOutSamples = 110; // 5 ms

bool Audible(int16_t sample) { return std::abs(static_cast<int>(sample)) > kSilenceLevel; }

} // namespace

void MatchStockPeak(std::vector<int16_t>& samples)
{
    int peak = 0;
    for (int16_t sample : samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    if (peak == 0)
        return;
    const double factor = static_cast<double>(kStockPeak) / peak;
    for (int16_t& sample : samples)
        sample = static_cast<int16_t>(std::clamp(std::lround(sample * factor), -32768L, 32767L));
}

void TrimSilence(std::vector<int16_t>& samples)
{
    const auto first = std::find_if(samples.begin(), samples.end(), Audible);
    if (first == samples.end()) {
        samples.clear();
        return;
    }
    const auto last = std::find_if(samples.rbegin(), samples.rend(), Audible).base();
    samples = std::vector<int16_t>(first, last);
    // A short fade, so a sound cut mid-wave ends without a click.
    const size_t fade = std::min<size_t>(samples.size(), kFadeOutSamples);
    for (size_t i = 0; i < fade; ++i) {
        int16_t& sample = samples[samples.size() - fade + i];
        sample = static_cast<int16_t>(sample * static_cast<double>(fade - i) / (fade + 1));
    }
}

void ShapeSpeech(std::vector<int16_t>& samples)
{
    MatchStockPeak(samples);
    TrimSilence(samples);
}
