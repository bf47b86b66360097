#pragma once
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

// The samples of an output file, 16-bit mono at 22,050 Hz, from any sample.
class ISampleSource {
public:
    virtual ~ISampleSource() = default;
    virtual uint64_t GetTotalSamples() const = 0;
    virtual void Seek(uint64_t sample) = 0;
    // Reads up to `count` samples; fewer only at the end. Throws
    // CTextException when the file cannot be read.
    virtual size_t Read(int16_t* samples, size_t count) = 0;
};

// The program's own WAV format; throws CTextException for any other file.
class CWavSource : public ISampleSource {
public:
    explicit CWavSource(const std::string& path);
    uint64_t GetTotalSamples() const override { return m_total; }
    void Seek(uint64_t sample) override;
    size_t Read(int16_t* samples, size_t count) override;

private:
    std::string m_path;
    std::ifstream m_in;
    uint64_t m_dataOffset = 0, m_total = 0, m_pos = 0;
};

struct mpg123_handle_struct;

// Closes and frees a decoder handle.
struct CMpg123Deleter {
    void operator()(mpg123_handle_struct* handle) const;
};

// An MP3 output decoded with the encoder's delay and padding removed, so that
// its sample N is sample N of the WAV it was made from. It must be mono at
// 22,050 Hz; anything else throws CTextException, as does a file cut short
// after it was opened.
class CMp3Source : public ISampleSource {
public:
    explicit CMp3Source(const std::string& path);
    uint64_t GetTotalSamples() const override { return m_total; }
    void Seek(uint64_t sample) override;
    size_t Read(int16_t* samples, size_t count) override;

private:
    [[noreturn]] void Fail(const std::string& what) const;
    void FailIfCutShort() const;

    std::string m_path;
    // Owned from the start, so a file refused half-way frees it too.
    std::unique_ptr<mpg123_handle_struct, CMpg123Deleter> m_handle;
    uint64_t m_total = 0, m_pos = 0;
    uint64_t m_bytes = 0; // the file's size when opened
};

// Another source seen `shift` samples later: its sample N is this one's
// sample N + shift, and before it (or past its end) there is silence. A new
// output whose first sample sounds at another time plays on in the old one's
// count of samples.
class CShiftedSource : public ISampleSource {
public:
    CShiftedSource(std::unique_ptr<ISampleSource> inner, int64_t shift);
    uint64_t GetTotalSamples() const override { return m_total; }
    void Seek(uint64_t sample) override;
    size_t Read(int16_t* samples, size_t count) override;

private:
    std::unique_ptr<ISampleSource> m_inner;
    int64_t m_shift;
    uint64_t m_total, m_pos = 0;
};

// A WAV or an MP3 output file, told apart by its first bytes.
std::unique_ptr<ISampleSource> OpenSampleSource(const std::string& path);
