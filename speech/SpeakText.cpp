/*
 * Speaks a text with a chosen voice, either into memory, to a given path or as a named recording
 * in the custom folder. Both file variants go through the in-memory one, so they share its limits
 * and shaping, and they write after speech has succeeded.
 */
#include "speech/SpeakText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/RecordingName.h"
#include "core/AppPaths.h"
#include "core/FileNames.h"
#include "sound/WaveWriter.h"
#include "speech/SpeechShaping.h"

bool SpeakText(const std::string& text, const CSpeechVoice& voice, std::vector<int16_t>& samples, std::string& error)
{
    // True for an empty text as well. The unsigned char matters because isspace is undefined for
    // negative values, which UTF-8 bytes can be in a plain char.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); })) {
        error = "Text to speak must be supplied.";
        return false;
    }
    if (text.size() > kMaxSpokenTextLength) {
        error = "Text to speak is limited to " + std::to_string(kMaxSpokenTextLength) + " characters.";
        return false;
    }
    if (!SynthesizeSpeech(voice, text, samples, error))
        return false;
    ShapeSpeech(samples);
    // Tested after shaping, since trimming silence can leave nothing of a sound that had samples.
    if (samples.empty()) {
        error = "The voice '" + voice.name + "' made no sound for \"" + text + "\".";
        return false;
    }
    return true;
}

bool SpeakTextToFile(const std::string& text, const CSpeechVoice& voice, const std::string& path, std::string& error)
{
    std::vector<int16_t> samples;
    return SpeakText(text, voice, samples, error) && WriteWaveSamples(path, samples, error);
}

bool SpeakIntoRecording(const std::string& name, const std::string& text, const CSpeechVoice& voice,
                        std::string& path, std::string& error)
{
    // The name is checked before the slower synthesis, and the folder is created once there is
    // sound to put in it.
    std::string fileName;
    if (!MakeRecordingFileName(name, fileName, error))
        return false;
    std::vector<int16_t> samples;
    if (!SpeakText(text, voice, samples, error))
        return false;
    const std::string& folder = GetAppPaths().customFolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    path = FindFileNoCase(folder, fileName);
    if (path.empty())
        path = folder + "/" + fileName;
    return WriteWaveSamples(path, samples, error);
}
