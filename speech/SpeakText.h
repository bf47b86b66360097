#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "speech/SpeechVoices.h"

// Longer texts are refused: a message is a short call, and synthesis time
// grows with the text.
inline constexpr size_t kMaxSpokenTextLength = 1000;

// The text spoken by the voice, shaped as a recording: level matched to the
// stock clock voice and silence trimmed, so the first sample is audible.
// `progress` is told how far the voice has come and may stop it.
bool SpeakText(const std::string& text, const CSpeechVoice& voice, std::vector<int16_t>& samples,
               std::string& error, const SpeechProgress& progress = {});

// As SpeakText, written to `path` in the layout of a microphone recording.
bool SpeakTextToFile(const std::string& text, const CSpeechVoice& voice, const std::string& path, std::string& error,
                     const SpeechProgress& progress = {});

// Speaks the text into the custom folder as the recording `name`, under the
// rules for a recording's name; an existing recording of that name (in any
// letter case) is replaced, as a new microphone recording would, and a link
// of that name is replaced by the recording, never written through. `path`
// receives the file written. False with the text to show; nothing is changed
// then, also when `progress` stopped the voice.
bool SpeakIntoRecording(const std::string& name, const std::string& text, const CSpeechVoice& voice,
                        std::string& path, std::string& error, const SpeechProgress& progress = {});
