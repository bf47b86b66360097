#pragma once
#include <cstdint>
#include <vector>

// The stock clock voice peaks at -1 dBFS; speech made here is scaled to the
// same peak, so typed messages and spoken times sound equally loud.
inline constexpr int16_t kStockPeak = 29205;
// Quieter than -45 dBFS counts as silence when trimming, as for the stock words.
inline constexpr int16_t kSilenceLevel = 184;

// Scales the samples so that the loudest one reaches kStockPeak.
void MatchStockPeak(std::vector<int16_t>& samples);
// Removes the silence around the sound, so that its first sample is audible
// (louder than kSilenceLevel) and the words follow at once: stray peaks and
// short bursts in a faint hiss do not count. The last 5 ms fade out.
void TrimSilence(std::vector<int16_t>& samples);
// Both, in the order that makes the silence level relative to the final peak.
void ShapeSpeech(std::vector<int16_t>& samples);
