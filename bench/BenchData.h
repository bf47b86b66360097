#pragma once
// A data folder of 10,000 messages for the list benchmarks: one chain of
// After messages, or independent spoken times.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/AppPaths.h"
#include "core/UserNotifier.h"
#include "model/RecordCollection.h"
#include "model/Recording.h"
#include "model/TimeRecording.h"

namespace fs = std::filesystem;

class QuietNotifier : public IUserNotifier {
public:
    void Show(const std::string&, NoticeIcon, const std::string&) override {}
};

constexpr int kMessages = 10'000;

// A data folder of its own holding the configuration, removed at the end.
// The messages' complaints are kept quiet while it exists.
class BenchData {
public:
    explicit BenchData(bool chained)
        : m_path(fs::current_path() / ("kestrune-bench-list-" + std::to_string(getpid())))
    {
        SetUserNotifier(&m_quiet);
        fs::create_directories(m_path / "Custom");
        SetAppPaths(MakeDefaultAppPaths(m_path.string()));
        CRecordCollection c;
        c.AddTimeOffset(false, "00:00.0", "0");
        std::string previous = "Time Message 1";
        for (int i = 1; i < kMessages; ++i) {
            char timing[16];
            std::snprintf(timing, sizeof timing, "%02d:%02d.%d", i / 600, i / 10 % 60, i % 10);
            const CRecording* added = chained ? static_cast<CRecording*>(c.AddTimeAfter(previous, "1"))
                                              : static_cast<CRecording*>(c.AddTimeOffset(false, timing, "1"));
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
        SetUserNotifier(nullptr);
    }
    std::string config() const { return (m_path / "forDoruvan.xml").string(); }

private:
    QuietNotifier m_quiet;
    fs::path m_path;
};

