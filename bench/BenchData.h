#pragma once
// A data folder of 10,000 messages for the list benchmarks: independent
// spoken times, one chain of After messages, or recorded messages with their
// recordings in the Custom folder (named in lower case, as record and say
// name them, so each is found without regard to case) or without them.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>
#include <string>
#include <unistd.h>

#include "core/AppPaths.h"
#include "core/FileNames.h"
#include "core/UserNotifier.h"
#include "model/RecordCollection.h"
#include "model/Recording.h"
#include "model/CustomRecording.h"
#include "model/TimeRecording.h"

namespace fs = std::filesystem;

class QuietNotifier : public IUserNotifier {
public:
    void Show(const std::string&, NoticeIcon, const std::string&) override {}
};

constexpr int kMessages = 10'000;

// The benchmarks' argument.
enum BenchMessages { kIndependent = 0, kChained = 1, kRecorded = 2, kUnrecorded = 3 };

// A data folder of its own holding the configuration, removed at the end.
// The messages' complaints are kept quiet while it exists.
class BenchData {
public:
    explicit BenchData(int64_t kind)
        : m_path(fs::current_path() / ("kestrune-bench-list-" + std::to_string(getpid())))
    {
        fs::create_directories(m_path / "Custom");
        SetAppPaths(MakeDefaultAppPaths(m_path.string()));
        CRecordCollection c;
        c.AddTimeOffset(false, "00:00.0", "0");
        std::string previous = "Time Message 1";
        for (int i = 1; i < kMessages; ++i) {
            char timing[16];
            std::snprintf(timing, sizeof timing, "%02d:%02d.%d", i / 600, i / 10 % 60, i % 10);
            const CRecording* added = nullptr;
            if (kind == kChained)
                added = c.AddTimeAfter(previous, "1");
            else if (kind == kRecorded || kind == kUnrecorded)
                added = AddRecorded(c, i, timing, kind == kRecorded);
            else
                added = c.AddTimeOffset(false, timing, "1");
            previous = added->GetName();
        }
        c.Save(config());
        // As a data folder not changed in the last seconds: the clock-voice
        // files' places are then remembered.
        fs::last_write_time(m_path / "Custom", fs::file_time_type::clock::now() - std::chrono::minutes(1));
    }
    ~BenchData()
    {
        fs::remove_all(m_path);
    }
    std::string config() const { return (m_path / "forDoruvan.xml").string(); }

private:
    // "Call 17" with its recording "call 17.wav" (a tenth of a second), or
    // without it.
    CRecording* AddRecorded(CRecordCollection& c, int i, const char* timing, bool withRecording)
    {
        const std::string name = "Call " + std::to_string(i);
        static const std::vector<uint8_t> wav = [] {
            std::vector<uint8_t> bytes = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                          16, 0, 0, 0, 1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0,
                                          2, 0, 16, 0, 'd', 'a', 't', 'a', 0x3A, 0x11, 0, 0};
            bytes.resize(bytes.size() + 4410, 0);
            const uint32_t riff = static_cast<uint32_t>(bytes.size() - 8);
            for (int b = 0; b < 4; ++b)
                bytes[4 + b] = static_cast<uint8_t>(riff >> (8 * b));
            return bytes;
        }();
        if (withRecording)
            std::ofstream(m_path / "Custom" / (ToLower(name) + ".wav"), std::ios::binary)
                .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        return c.AddCustomOffset(name, false, timing);
    }

    QuietNotifier m_quiet;
    const CNoticeScope m_quietScope{&m_quiet};
    fs::path m_path;
};

