/*
 * Makes a folder's clock voice by speaking a language's phrases and writing one wave file per
 * title. The work runs in a fixed order: check the phrases, check for files already there, speak
 * everything into memory, write, then remove hour words the language does not have. Refusals,
 * failed speech and cancelling all come before the first write.
 */
#include "speech/ClockVoice.h"

#include <cstdint>
#include <filesystem>

#include "core/FileNames.h"
#include "sound/WaveWriter.h"
#include "speech/SpeakText.h"

std::vector<std::string> ExistingClockVoiceFiles(const std::string& folder)
{
    std::vector<std::string> existing;
    for (const auto* titles : {&ClockVoiceTitles(), &ClockVoiceHourTitles()})
        for (const std::string& title : *titles) {
            const std::string path = FindFileNoCase(folder, title + ".wav");
            if (!path.empty())
                existing.push_back(path);
        }
    return existing;
}

bool MakeClockVoice(const CClockLanguage& language, const CSpeechVoice& voice, const std::string& folder,
                    bool replace, std::string& error, const std::function<bool()>& step)
{
    // This check also guards the lookup with at() further down, which would throw for a title
    // without a phrase.
    const std::vector<std::string> missing = language.MissingTitles();
    if (!missing.empty()) {
        error = "The clock-voice phrases of '" + language.code + "' lack " + std::to_string(missing.size()) +
                " of the 93 words, the first being " + missing.front() + ".";
        return false;
    }
    // Optional hour files count as well, so a single one left in the folder is enough to ask for
    // confirmation.
    const size_t existing = ExistingClockVoiceFiles(folder).size();
    if (existing > 0 && !replace) {
        error = "The Custom folder already holds " + std::to_string(existing) +
                " clock-voice files; they are kept unless replacing them is confirmed.";
        return false;
    }
    // Spoken in full first, so a voice that fails half-way changes nothing.
    const std::vector<std::string> titles = language.SpokenTitles();
    std::vector<std::vector<int16_t>> sounds;
    for (const std::string& title : titles) {
        sounds.emplace_back();
        if (!SpeakText(language.phrases.at(title), voice, sounds.back(), error)) {
            error = title + ": " + error;
            return false;
        }
        // Asked after the last phrase too, so cancelling is still possible when all is spoken but
        // nothing is written.
        if (step && !step()) {
            error = "Making the clock voice was cancelled; nothing was changed.";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (size_t i = 0; i < sounds.size(); ++i) {
        const std::string name = titles[i] + ".wav";
        // An existing file keeps its name and letter case: KSHOUR14.WAV is overwritten, with no
        // second kshour14.wav beside it.
        std::string path = FindFileNoCase(folder, name);
        if (path.empty())
            path = folder + "/" + name;
        if (!WriteWaveSamples(path, sounds[i], error))
            return false;
    }
    // A previous language's hour words would otherwise speak in this one's times.
    for (const std::string& title : ClockVoiceHourTitles())
        if (!language.phrases.count(title))
            if (const std::string path = FindFileNoCase(folder, title + ".wav"); !path.empty())
                std::filesystem::remove(path, ec);
    return true;
}
