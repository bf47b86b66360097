#pragma once
#include <atomic>
#include <cstdint>
#include <thread>
#include <filesystem>
#include <string>
#include <vector>

#include "core/UserNotifier.h"

// Records every message said on the test's thread, for the duration of a
// test.
class RecordingNotifier : public IUserNotifier {
public:
    struct Notice {
        std::string text;
        NoticeIcon icon;
        std::string title;
    };
    RecordingNotifier() : m_scope(this) {}
    void Show(const std::string& text, NoticeIcon icon, const std::string& title) override
    {
        notices.push_back({text, icon, title});
    }
    std::vector<std::string> Texts() const;
    std::vector<Notice> notices;

private:
    CNoticeScope m_scope;
};

// A fresh empty folder under the system's temporary folder, removed at the
// end of the test.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::filesystem::path& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// The layout of a WAV fixture; the defaults are the program's own format.
struct WavSpec {
    uint16_t formatTag = 1;
    uint16_t channels = 1;
    uint32_t sampleRate = 22050;
    uint32_t bytesPerSecond = 44100;
    uint16_t blockAlign = 2;
    uint16_t bitsPerSample = 16;
    uint32_t fmtSize = 18;       // 16 or 18
    bool fact = false;           // write a fact chunk
    int64_t factSamples = -1;    // sample count in the fact chunk; -1: bytes / 2
    int64_t declaredDataSize = -1; // data size in the header; -1: the real size
};

// WAV file bytes holding `samples`.
std::vector<uint8_t> MakeWavBytes(const std::vector<int16_t>& samples, const WavSpec& layout = {});
// Writes a WAV of `samples` to `path`.
void WriteWav(const std::string& path, const std::vector<int16_t>& samples, const WavSpec& layout = {});
// Writes a silent WAV of whole milliseconds (22.05 samples per ms, truncated).
void WriteSilentWav(const std::string& path, int milliseconds, const WavSpec& layout = {});
std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// A folder on a small file system of its own, for tests of a full disk: a
// tmpfs of `bytes` mounted over a fresh folder. Where this process may not
// mount one, Mounted() is false and the test should skip.
class SmallDisk {
public:
    explicit SmallDisk(size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Mounted() const { return m_mounted; }
    std::string operator/(const std::string& name) const { return m_dir / name; }

private:
    ScratchDir m_dir;
    bool m_mounted = false;
};

// A FIFO made at `path`. Should the code under test open it for reading and
// wait for a writer, a writer comes and goes after two seconds, so the test
// fails instead of hanging.
class FifoFixture {
public:
    explicit FifoFixture(const std::string& path);
    ~FifoFixture();

private:
    std::string m_path;
    std::atomic<bool> m_done{false};
    std::thread m_writer;
};
