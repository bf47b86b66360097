#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The offline speech voices: the flite voices of the stock clock (English)
// and the espeak-ng voices (the other languages).
enum class SpeechEngine { Flite, Espeak };

struct CSpeechVoice {
    std::string name;                   // as typed after --voice: "awb", "de", "en-us"
    std::vector<std::string> languages; // codes it speaks, the main one first
    SpeechEngine engine = SpeechEngine::Flite;
    std::string description;
};

inline constexpr const char* kDefaultLanguage = "en";
// English speaks with the stock clock words' voice.
inline constexpr const char* kEnglishVoice = "awb";

// Every voice this machine can speak with: flite's first, then espeak-ng's
// (none of its when the library finds no data).
const std::vector<CSpeechVoice>& ListSpeechVoices();

// Whether the voice speaks the language ("en"), or a variant of it ("en-us").
bool SpeaksLanguage(const CSpeechVoice& voice, const std::string& language);

// The voice for a language and an optional voice name: the named voice,
// which must speak the language when one is given, or else the language's
// usual voice (English: awb). An empty language means the named voice's own,
// or English. False with the text to show when there is none.
bool ChooseSpeechVoice(const std::string& language, const std::string& voiceName, CSpeechVoice& chosen,
                       std::string& error);

// Told how much of the text is spoken (0 to 1) while a voice speaks it;
// returning false stops the voice.
using SpeechProgress = std::function<bool(double done)>;

inline constexpr const char* kSpeakingCancelled = "Speaking was cancelled.";

// The text spoken by the voice as 16-bit samples at 22,050 Hz, untrimmed.
// False with the reason when the voice could not speak it, or with
// kSpeakingCancelled when `progress` stopped it.
bool SynthesizeSpeech(const CSpeechVoice& voice, const std::string& text, std::vector<int16_t>& samples,
                      std::string& error, const SpeechProgress& progress = {});

// The characters of a UTF-8 text (not its bytes).
size_t CountCharacters(const std::string& text);
