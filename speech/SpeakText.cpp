#include "speech/SpeakText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/RecordingName.h"
#include "core/AppPaths.h"
#include "core/FileNames.h"
#include "sound/WaveWriter.h"
#include "speech/SpeechShaping.h"

bool SpeakText(const std::string& text, const CSpeechVoice& voice, std::vector<int16_t>& samples, std::string& error,
               const SpeechProgress& progress)
{
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); })) {
        error = "Text to speak must be supplied.";
        return false;
    }
    if (CountCharacters(text) > kMaxSpokenTextLength) {
        error = "Text to speak is limited to " + std::to_string(kMaxSpokenTextLength) + " characters.";
        return false;
    }
    if (!SynthesizeSpeech(voice, text, samples, error, progress))
        return false;
    ShapeSpeech(samples);
    // flite speaks with the stock words' own voice, as loud at the same peak;
    // espeak-ng's voices are 2 to 4 dB quieter there and are brought level.
    if (voice.engine == SpeechEngine::Espeak)
        MatchStockLoudness(samples);
    if (samples.empty()) {
        error = "The voice '" + voice.name + "' made no sound for \"" + text + "\".";
        return false;
    }
    return true;
}

bool SpeakTextToFile(const std::string& text, const CSpeechVoice& voice, const std::string& path, std::string& error,
                     const SpeechProgress& progress)
{
    std::vector<int16_t> samples;
    return SpeakText(text, voice, samples, error, progress) && WriteWaveSamples(path, samples, error);
}

bool SpeakIntoRecording(const std::string& name, const std::string& text, const CSpeechVoice& voice,
                        std::string& path, std::string& error, const SpeechProgress& progress)
{
    std::string fileName;
    if (!MakeRecordingFileName(name, fileName, error))
        return false;
    std::vector<int16_t> samples;
    if (!SpeakText(text, voice, samples, error, progress)) {
        if (error == kSpeakingCancelled)
            error = "Speaking the text was cancelled; nothing was changed.";
        return false;
    }
    const std::string& folder = GetAppPaths().customFolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    path = FindFileNoCase(folder, fileName);
    if (path.empty())
        path = folder + "/" + fileName;
    return WriteWaveSamples(path, samples, error);
}
