#pragma once
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>
#include <sys/resource.h>

// Little helpers for the sound tests: sample bytes, header fields, an
// independent reader (sox) to check what the program wrote, a full disk.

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

// Checks with an independent reader (sox) that a file is in the program's
// format (22,050 Hz, mono, 16 bits) and holds `samples` samples.
inline void ExpectProgramFormatBySox(const std::string& path, long samples)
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
    EXPECT_EQ(ask("-r"), 22050) << path;
    EXPECT_EQ(ask("-c"), 1) << path;
    EXPECT_EQ(ask("-b"), 16) << path;
    EXPECT_EQ(ask("-s"), samples) << path;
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
