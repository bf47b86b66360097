#pragma once
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>
#include <sys/resource.h>

// Little helpers for the sound tests: sample bytes, header fields, and an
// independent reader (sox) to check what the program wrote.

inline std::vector<int16_t> SamplesOf(const std::vector<uint8_t>& bytes)
{
    std::vector<int16_t> samples;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        samples.push_back(static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8));
    return samples;
}

inline std::vector<uint8_t> PcmBytes(const std::vector<int16_t>& samples)
{
    std::vector<uint8_t> bytes;
    for (int16_t s : samples) {
        bytes.push_back(static_cast<uint8_t>(s & 0xff));
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
    }
    return bytes;
}

inline uint32_t Le32(const std::vector<uint8_t>& bytes, size_t offset)
{
    return bytes.at(offset) | bytes.at(offset + 1) << 8 | bytes.at(offset + 2) << 16 |
           static_cast<uint32_t>(bytes.at(offset + 3)) << 24;
}

struct SoxInfo {
    long rate = -1, channels = -1, bits = -1, samples = -1;
};

// What soxi reports about a WAV file; -1 for anything it could not tell.
inline SoxInfo ReadWithSox(const std::string& path)
{
    auto ask = [&](const char* option) {
        const std::string command = std::string("soxi ") + option + " '" + path + "' 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return -1L;
        long value = -1;
        if (std::fscanf(pipe, "%ld", &value) != 1)
            value = -1;
        pclose(pipe);
        return value;
    };
    return {ask("-r"), ask("-c"), ask("-b"), ask("-s")};
}

// Makes writes beyond `bytes` fail as on a full disk, for one test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};
