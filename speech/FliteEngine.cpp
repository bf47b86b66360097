// English through the flite library with the voices Debian ships with it.
#include <flite/flite.h>

#include <algorithm>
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

constexpr int kFliteRate = 22050;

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

// What the voice's streaming hook needs: whom to tell, and whether it stopped.
struct CFliteListener {
    const SpeechProgress& progress;
    bool stopped = false;
};

// Called for each piece of sound as it is made; the wave already has the
// whole utterance's length.
int OnFliteSound(const cst_wave* wave, int start, int size, int, cst_audio_streaming_info* info)
{
    auto* listener = static_cast<CFliteListener*>(info->userdata);
    const double done = wave->num_samples > 0 ? static_cast<double>(start + size) / wave->num_samples : 0;
    if (listener->progress(std::min(done, 1.0)))
        return CST_AUDIO_STREAM_CONT;
    listener->stopped = true;
    return CST_AUDIO_STREAM_STOP;
}

cst_wave* SpeakWithListener(const std::string& text, cst_voice* voice, CFliteListener& listener)
{
    cst_audio_streaming_info* info = new_audio_streaming_info();
    info->asc = OnFliteSound;
    info->userdata = &listener;
    // The voice owns the hook from here and frees it when it is removed.
    feat_set(voice->features, "streaming_info", audio_streaming_info_val(info));
    cst_wave* wave = flite_text_to_wave(text.c_str(), voice);
    feat_remove(voice->features, "streaming_info");
    return wave;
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
                         std::string& error, const SpeechProgress& progress)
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
    CFliteListener listener{progress};
    cst_wave* wave = SpeakWithListener(text, voice, listener);
    if (listener.stopped) {
        if (wave)
            delete_wave(wave);
        error = kSpeakingCancelled;
        return false;
    }
    if (!wave || wave->num_channels != 1) {
        if (wave)
            delete_wave(wave);
        error = "The flite voice '" + name + "' could not speak the text.";
        return false;
    }
    if (wave->sample_rate != kFliteRate) {
        // Half the level first, so the resampling filter cannot clip.
        cst_wave_rescale(wave, 32768);
        cst_wave_resample(wave, kFliteRate);
    }
    samples.assign(wave->samples, wave->samples + wave->num_samples);
    delete_wave(wave);
    return true;
}
