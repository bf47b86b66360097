/*
 * Holds the process-wide sound settings, namely the device name and the trace switch, and wraps
 * ALSA's error and device listing calls. The name is guarded by a mutex and the switch is atomic,
 * so different threads can use them. ALSA's messages reach stderr through a handler that checks
 * the same switch as DebugTrace.
 */
#include "platform/SoundDevice.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
std::mutex g_nameMutex;
std::string g_deviceName = "default";
std::atomic<bool> g_trace{false};

// ALSA's own complaints go to the debug log; the caller shows its own text.
void AlsaErrorToTrace(const char* file, int line, const char* function, int, const char* format, ...)
{
    if (!g_trace)
        return;
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::fprintf(stderr, "ALSA %s:%d (%s) %s\n", file, line, function, text);
}
} // namespace

void QuietAlsaErrors()
{
    static std::once_flag once;
    // The handler applies to the whole process, so repeated calls from playback and recording
    // install it once.
    std::call_once(once, [] { snd_lib_error_set_handler(AlsaErrorToTrace); });
}

void SetSoundDeviceName(const std::string& name)
{
    std::lock_guard lock(g_nameMutex);
    g_deviceName = name.empty() ? "default" : name;
}

std::string GetSoundDeviceName()
{
    std::lock_guard lock(g_nameMutex);
    // The copy is made under the lock, so a concurrent change cannot disturb the caller's string.
    return g_deviceName;
}

std::string GetAlsaErrorText(int error)
{
    // Callers use either sign; 16 and -16 both reach ALSA as -16.
    return snd_strerror(error < 0 ? error : -error);
}

void SetDebugTrace(bool on)
{
    g_trace = on;
}

void DebugTrace(const std::string& line)
{
    if (g_trace)
        std::fputs(line.c_str(), stderr);
}

std::vector<std::string> ListSoundDevices()
{
    std::vector<std::string> names;
    void** hints = nullptr;
    if (snd_device_name_hint(-1, "pcm", &hints) != 0)
        return names;
    for (void** hint = hints; *hint; ++hint) {
        if (char* name = snd_device_name_get_hint(*hint, "NAME")) {
            // The hint string is allocated for the caller, so it is copied and then freed.
            names.emplace_back(name);
            std::free(name);
        }
    }
    snd_device_name_free_hint(hints);
    auto first = std::find(names.begin(), names.end(), "default");
    // Moves one entry and keeps the order of the others: a, default, b becomes default, a, b.
    if (first != names.end())
        std::rotate(names.begin(), first, first + 1);
    return names;
}
