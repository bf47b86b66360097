#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "speech/SpeechVoices.h"

// The two libraries behind SpeechVoices; each is used by one thread at a time.
// Both tell `progress` as they go and stop when it answers false.
std::vector<CSpeechVoice> ListFliteVoices();
bool SynthesizeWithFlite(const std::string& voice, const std::string& text, std::vector<int16_t>& samples,
                         std::string& error, const SpeechProgress& progress);

std::vector<CSpeechVoice> ListEspeakVoices();
bool SynthesizeWithEspeak(const std::string& voice, const std::string& text, std::vector<int16_t>& samples,
                          std::string& error, const SpeechProgress& progress);
