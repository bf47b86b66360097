#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

// Sound devices without hardware: an ALSA configuration of the test's own
// (through ALSA_CONFIG_PATH) with two PCMs of the `file` plugin over a `null`
// slave. "kestrune_in" captures the raw S16_LE bytes of Input(); it does not
// pace itself, and past the end of the input it returns full reads that leave
// the buffer untouched. "kestrune_out" writes what is played to Output().
// The program's device is set to kestrune_in; Use() switches it.
class CFileSoundDevice {
public:
    static constexpr const char* kInput = "kestrune_in";
    static constexpr const char* kOutput = "kestrune_out";

    CFileSoundDevice();
    ~CFileSoundDevice();

    void Use(const std::string& deviceName);
    void SetInput(const std::vector<std::int16_t>& samples);
    std::vector<std::uint8_t> Output() const;

private:
    ScratchDir m_dir;
};

// The bytes of these samples, little-endian.
std::vector<std::uint8_t> SampleBytes(const std::vector<std::int16_t>& samples);
// `count` samples that differ from their neighbours: a recording of them
// shows every buffer in its place.
std::vector<std::int16_t> Ramp(std::size_t count);
