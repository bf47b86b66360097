#pragma once
#include <cstdint>
#include <vector>

// The stock clock voice peaks at -1 dBFS; speech made here is scaled to the
// same peak, so typed messages and spoken times sound equally loud.
inline constexpr int16_t kStockPeak = 29205;
// The stock clock words' loudness: their mean RMS level, -15.4 dBFS.
inline constexpr int16_t kStockLoudness = 5587;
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
// Scales trimmed speech so that its RMS level is kStockLoudness: voices with
// a higher peak-to-average ratio than the stock words' would otherwise sound
// quieter at the same peak. Peaks the gain would raise beyond kStockPeak are
// bent softly towards full scale instead of clipped.
void MatchStockLoudness(std::vector<int16_t>& samples);
