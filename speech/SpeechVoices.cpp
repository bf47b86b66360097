/*
 * Chooses a speech voice from one combined list and hands text to the engine that owns the voice.
 * The list is built on first use and then kept unchanged for the rest of the run, so the private
 * lookups can return pointers into it, with null for no match. ChooseSpeechVoice lower-cases the
 * language, then gives its caller a copy of the voice found or an error text. The engine stored in
 * that copy decides where SynthesizeSpeech sends the text.
 */
#include "speech/SpeechVoices.h"

#include <algorithm>

#include "core/FileNames.h"
#include "speech/SpeechEngines.h"

namespace {

bool NamedFor(const CSpeechVoice& voice, const std::string& language)
{
    return ToLower(voice.name) == language;
}

bool Speaks(const CSpeechVoice& voice, const std::string& language)
{
    return std::find(voice.languages.begin(), voice.languages.end(), language) != voice.languages.end();
}

// "en" is also spoken by the voices of "en-us" or "en-gb-scotland".
bool SpeaksVariant(const CSpeechVoice& voice, const std::string& language)
{
    return std::any_of(voice.languages.begin(), voice.languages.end(),
                       [&](const std::string& code) { return code.rfind(language + "-", 0) == 0; });
}

const CSpeechVoice* FindVoice(const std::string& name)
{
    for (const CSpeechVoice& voice : ListSpeechVoices()) {
        if (voice.name == name)
            return &voice;
    }
    return nullptr;
}

// Expects a lower-case code, as the comparisons are exact. Each test runs over the whole list
// before the next, looser one starts: for "fr", a voice named "fr" wins over an earlier one that
// merely lists "fr", and a voice with only "fr-be" comes last.
const CSpeechVoice* VoiceForLanguage(const std::string& language)
{
    if (language == kDefaultLanguage)
        return FindVoice(kEnglishVoice);
    const auto& voices = ListSpeechVoices();
    // "fr" is the voice of France before those of Belgium and Switzerland.
    for (auto matches : {NamedFor, Speaks, SpeaksVariant}) {
        auto it = std::find_if(voices.begin(), voices.end(),
                               [&](const CSpeechVoice& voice) { return matches(voice, language); });
        if (it != voices.end())
            return &*it;
    }
    return nullptr;
}

} // namespace

bool SpeaksLanguage(const CSpeechVoice& voice, const std::string& language)
{
    return Speaks(voice, language) || SpeaksVariant(voice, language);
}

const std::vector<CSpeechVoice>& ListSpeechVoices()
{
    // The lambda runs once, on the first call. Flite's voices go in first, so FindVoice returns
    // flite's when both engines have a voice of the same name.
    static const std::vector<CSpeechVoice> voices = [] {
        std::vector<CSpeechVoice> all = ListFliteVoices();
        for (CSpeechVoice& voice : ListEspeakVoices())
            all.push_back(std::move(voice));
        return all;
    }();
    return voices;
}

bool ChooseSpeechVoice(const std::string& language, const std::string& voiceName, CSpeechVoice& chosen,
                       std::string& error)
{
    const std::string code = ToLower(language);
    if (!voiceName.empty()) {
        const CSpeechVoice* voice = FindVoice(voiceName);
        if (!voice) {
            error = "There is no speech voice '" + voiceName + "'.";
            return false;
        }
        if (!code.empty() && !SpeaksLanguage(*voice, code)) {
            error = "The speech voice '" + voiceName + "' does not speak the language '" + language + "'.";
            return false;
        }
        chosen = *voice;
        return true;
    }
    const CSpeechVoice* voice = VoiceForLanguage(code.empty() ? kDefaultLanguage : code);
    if (!voice) {
        error = "There is no speech voice for the language '" + language + "'.";
        return false;
    }
    chosen = *voice;
    return true;
}

bool SynthesizeSpeech(const CSpeechVoice& voice, const std::string& text, std::vector<int16_t>& samples,
                      std::string& error, const SpeechProgress& progress)
{
    // Calling an empty std::function throws, so without a callback the engines get one that lets
    // them carry on.
    const SpeechProgress told = progress ? progress : [](double) { return true; };
    return voice.engine == SpeechEngine::Flite ? SynthesizeWithFlite(voice.name, text, samples, error, told)
                                               : SynthesizeWithEspeak(voice.name, text, samples, error, told);
}

size_t CountCharacters(const std::string& text)
{
    // Every character has one byte that is not a continuation byte.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}
