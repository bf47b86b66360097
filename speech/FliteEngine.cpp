// English through the flite library with the voices Debian ships with it.
#include <flite/flite.h>

#include <mutex>

#include "speech/SpeechEngines.h"

extern "C" {
cst_voice* register_cmu_us_awb(const char* voxdir);
cst_voice* register_cmu_us_kal(const char* voxdir);
cst_voice* register_cmu_us_kal16(const char* voxdir);
cst_voice* register_cmu_us_rms(const char* voxdir);
cst_voice* register_cmu_us_slt(const char* voxdir);
}

namespace {

struct CFliteVoiceEntry {
    const char* name;
    cst_voice* (*reg)(const char*);
    const char* description;
};

const CFliteVoiceEntry kVoices[] = {
    {"awb", register_cmu_us_awb, "Scottish English, male (the stock clock voice)"},
    {"rms", register_cmu_us_rms, "American English, male"},
    {"slt", register_cmu_us_slt, "American English, female"},
    {"kal", register_cmu_us_kal, "American English, male, diphone"},
    {"kal16", register_cmu_us_kal16, "American English, male, diphone, 16 kHz"},
};

constexpr int kRate = 22050;

std::mutex g_fliteMutex;

// Registered once and kept: a voice holds large tables, loaded on first use.
cst_voice* LoadVoice(const CFliteVoiceEntry& entry)
{
    static bool initialised = false;
    static cst_voice* loaded[std::size(kVoices)] = {};
    if (!initialised) {
        flite_init();
        initialised = true;
    }
    cst_voice*& voice = loaded[&entry - kVoices];
    if (!voice)
        voice = entry.reg(nullptr);
    return voice;
}

} // namespace

std::vector<CSpeechVoice> ListFliteVoices()
{
    std::vector<CSpeechVoice> voices;
    for (const CFliteVoiceEntry& entry : kVoices)
        voices.push_back({entry.name, {"en"}, SpeechEngine::Flite, entry.description});
    return voices;
}

bool SynthesizeWithFlite(const std::string& name, const std::string& text, std::vector<int16_t>& samples,
                         std::string& error)
{
    std::lock_guard lock(g_fliteMutex);
    const CFliteVoiceEntry* entry = nullptr;
    for (const CFliteVoiceEntry& candidate : kVoices) {
        if (name == candidate.name)
            entry = &candidate;
    }
    cst_voice* voice = entry ? LoadVoice(*entry) : nullptr;
    if (!voice) {
        error = "The flite voice '" + name + "' could not be loaded.";
        return false;
    }
    cst_wave* wave = flite_text_to_wave(text.c_str(), voice);
    if (!wave || wave->num_channels != 1) {
        if (wave)
            delete_wave(wave);
        error = "The flite voice '" + name + "' could not speak the text.";
        return false;
    }
    if (wave->sample_rate != kRate) {
        // Half the level first, so the resampling filter cannot clip.
        cst_wave_rescale(wave, 32768);
        cst_wave_resample(wave, kRate);
    }
    samples.assign(wave->samples, wave->samples + wave->num_samples);
    delete_wave(wave);
    return true;
}
