#include "speech/SpeechShaping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr size_t kFadeOutSamples = 110; // 5 ms
constexpr size_t kWindowSamples = 110;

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
    // Synthesis leaves a faint hiss with stray peaks around the words: the
    // sound starts in the first 5 ms whose level is above the silence level,
    // at its first audible sample, and ends likewise in the last such 5 ms.
    const size_t window = std::min(samples.size(), kWindowSamples);
    const int64_t quietSum = static_cast<int64_t>(window) * kSilenceLevel * kSilenceLevel;
    std::vector<int64_t> sums(samples.size() + 1, 0);
    for (size_t i = 0; i < samples.size(); ++i)
        sums[i + 1] = sums[i] + static_cast<int64_t>(samples[i]) * samples[i];
    size_t first = samples.size(), last = 0;
    for (size_t i = 0; window > 0 && i + window <= samples.size(); ++i) {
        if (sums[i + window] - sums[i] > quietSum) {
            first = std::min(first, i);
            last = i + window;
        }
    }
    if (first >= last) {
        samples.clear();
        return;
    }
    const auto begin = std::find_if(samples.begin() + first, samples.begin() + last, Audible);
    const auto end = std::find_if(std::make_reverse_iterator(samples.begin() + last),
                                  std::make_reverse_iterator(begin), Audible).base();
    samples = std::vector<int16_t>(begin, end);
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
