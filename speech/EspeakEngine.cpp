// The other languages through the espeak-ng library and its Debian data.
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "speech/SpeechEngines.h"

namespace {

constexpr int kEspeakRate = 22050;

std::mutex g_espeakMutex;

// The library keeps one global state; it is set up once, on first use. The
// sample rate it answers is 0 when it found no data.
int Initialise()
{
    static int rate = -1;
    if (rate < 0) {
        rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate < 0)
            rate = 0;
    }
    return rate;
}

// What one synthesis collects, and whom it tells how far it has come.
struct CEspeakListener {
    std::vector<int16_t>& samples;
    const SpeechProgress& progress;
    size_t characters;
    int position = 0; // the furthest character spoken so far
    bool stopped = false;
};

// Answering 1 stops the synthesis.
int Collect(short* wav, int count, espeak_EVENT* events)
{
    auto* listener = static_cast<CEspeakListener*>(events->user_data);
    if (!listener)
        return 0;
    if (wav && count > 0)
        listener->samples.insert(listener->samples.end(), wav, wav + count);
    for (const espeak_EVENT* event = events; event->type != espeakEVENT_LIST_TERMINATED; ++event)
        listener->position = std::max(listener->position, event->text_position);
    // No samples: the synthesis has ended.
    const double done = !wav ? 1.0
                        : listener->characters > 0 ? static_cast<double>(listener->position) / listener->characters
                                                   : 0;
    if (listener->progress(std::min(done, 1.0)))
        return 0;
    listener->stopped = true;
    return 1;
}

// "gmw/de" -> "de": the last part of the identifier names the voice.
std::string ShortName(const char* identifier)
{
    const char* slash = std::strrchr(identifier, '/');
    return slash ? slash + 1 : identifier;
}

} // namespace

std::vector<CSpeechVoice> ListEspeakVoices()
{
    std::lock_guard lock(g_espeakMutex);
    std::vector<CSpeechVoice> voices;
    if (Initialise() != kEspeakRate)
        return voices;
    for (const espeak_VOICE** v = espeak_ListVoices(nullptr); v && *v; ++v) {
        const espeak_VOICE& voice = **v;
        // mbrola voices need data Debian keeps in other packages.
        if (!voice.identifier || !voice.languages || std::strncmp(voice.identifier, "mb/", 3) == 0)
            continue;
        CSpeechVoice entry{ShortName(voice.identifier), {}, SpeechEngine::Espeak, voice.name ? voice.name : ""};
        // The list is a priority byte, a code, its NUL, and so on up to an empty code.
        for (const char* p = voice.languages; *p; p += std::strlen(p + 1) + 2)
            entry.languages.push_back(p + 1);
        voices.push_back(entry);
    }
    return voices;
}

bool SynthesizeWithEspeak(const std::string& name, const std::string& text, std::vector<int16_t>& samples,
                          std::string& error, const SpeechProgress& progress)
{
    std::lock_guard lock(g_espeakMutex);
    if (Initialise() != kEspeakRate) {
        error = "The espeak-ng voices are not available (is the espeak-ng-data package installed?).";
        return false;
    }
    if (espeak_SetVoiceByName(name.c_str()) != EE_OK) {
        error = "The espeak-ng voice '" + name + "' could not be loaded.";
        return false;
    }
    espeak_SetSynthCallback(Collect);
    samples.clear();
    CEspeakListener listener{samples, progress, CountCharacters(text)};
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                             nullptr, &listener);
    if (listener.stopped) {
        error = kSpeakingCancelled;
        return false;
    }
    if (result != EE_OK) {
        error = "The espeak-ng voice '" + name + "' could not speak the text.";
        return false;
    }
    return true;
}
