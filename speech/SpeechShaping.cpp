#include "speech/SpeechShaping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr size_t kFadeOutSamples = 110; // 5 ms
constexpr size_t kNarrowWindow = 110;   // 5 ms
constexpr size_t kWideWindow = 441;     // 20 ms

// The level of any run of samples, from running sums of their squares.
class CLevels {
public:
    explicit CLevels(const std::vector<int16_t>& samples) : m_sums(samples.size() + 1, 0)
    {
        for (size_t i = 0; i < samples.size(); ++i)
            m_sums[i + 1] = m_sums[i] + static_cast<int64_t>(samples[i]) * samples[i];
    }
    // Whether the RMS level of `length` samples from `start` is above the silence level.
    bool Loud(size_t start, size_t length) const
    {
        return m_sums[start + length] - m_sums[start] > static_cast<int64_t>(length) * kSilenceLevel * kSilenceLevel;
    }

private:
    std::vector<int64_t> m_sums;
};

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

void MatchStockLoudness(std::vector<int16_t>& samples)
{
    double squares = 0;
    for (int16_t sample : samples)
        squares += static_cast<double>(sample) * sample;
    if (squares == 0)
        return;
    const double gain = kStockLoudness / std::sqrt(squares / samples.size());
    constexpr double knee = kStockPeak, room = 32767.0 - kStockPeak;
    for (int16_t& sample : samples) {
        const double level = std::abs(sample * gain);
        const double bent = level <= knee ? level : knee + room * std::tanh((level - knee) / room);
        sample = static_cast<int16_t>(std::lround(std::copysign(bent, sample)));
    }
}

void TrimSilence(std::vector<int16_t>& samples)
{
    // Synthesis leaves a faint hiss, with bursts, around the words. The
    // words are where the level over 20 ms rises above the silence level;
    // their first 5 ms above it, and its first audible sample, start the
    // sound. The end is found likewise from the other side.
    const CLevels levels(samples);
    const size_t count = samples.size();
    const size_t wide = std::min(count, kWideWindow), narrow = std::min(count, kNarrowWindow);
    size_t first = 0;
    while (first + wide <= count && !levels.Loud(first, wide))
        ++first;
    if (wide == 0 || first + wide > count) {
        samples.clear();
        return;
    }
    while (first + narrow < count && !levels.Loud(first, narrow))
        ++first;
    size_t last = count - wide;
    while (!levels.Loud(last, wide))
        --last;
    last += wide - narrow;
    while (last > first && !levels.Loud(last, narrow))
        --last;
    const auto begin = std::find_if(samples.begin() + first, samples.begin() + first + narrow, Audible);
    const auto end = std::find_if(std::make_reverse_iterator(samples.begin() + last + narrow),
                                  std::make_reverse_iterator(samples.begin() + last), Audible).base();
    samples = std::vector<int16_t>(begin, std::max(begin, end));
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
