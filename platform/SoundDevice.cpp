#include "platform/SoundDevice.h"

#include <alsa/asoundlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
std::mutex g_nameMutex;
std::string g_deviceName = "default";
std::atomic<bool> g_trace{false};
} // namespace

void SetSoundDeviceName(const std::string& name)
{
    std::lock_guard lock(g_nameMutex);
    g_deviceName = name.empty() ? "default" : name;
}

std::string GetSoundDeviceName()
{
    std::lock_guard lock(g_nameMutex);
    return g_deviceName;
}

std::string GetAlsaErrorText(int error)
{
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
