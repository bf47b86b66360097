#pragma once
#include <cstdint>
#include <memory>
#include <string>

class CWave;
class CWaveAppender;

// The output file as Create fills it, in time order. The file it is handed
// is written in place, never removed. The first sound to go in is copied
// whole, so the output takes that sound's layout; every later one is
// appended after silence up to its first sample.
class COutputWave {
public:
    explicit COutputWave(std::string path);
    ~COutputWave();
    COutputWave(const COutputWave&) = delete;
    COutputWave& operator=(const COutputWave&) = delete;

    const std::string& GetPath() const { return m_path; }
    // Silence until the output holds `samples` samples; nothing before the
    // first sound, which lies on the output's first sample.
    void AddSilenceUpTo(uint64_t samples);
    // False, with the reason said to the operation, when the sound could not
    // go in; throws "Unable to write FILE: REASON" when the output cannot be
    // written.
    bool AddFile(const std::string& soundFile);
    bool AddWave(const CWave& sound);
    // Completes the header; the samples written so far.
    uint64_t WriteHeader();

private:
    // Says why a sound did not go in.
    bool Appended(bool appended) const;

    std::string m_path;
    std::unique_ptr<CWaveAppender> m_appender; // from the first sound on
};
