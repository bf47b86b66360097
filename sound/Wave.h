#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The program's one sound format: RIFF/WAVE, PCM, mono, 22,050 samples per
// second, 16-bit little-endian samples. Construction never throws: a file
// that cannot be opened or has another format gives an object whose IsValid
// is false and whose error text says why; every later operation on such an
// object throws that text as a CTextException.

// The header as held in memory, fields in file order.
struct WaveHeader {
    char riffId[4] = {};
    uint32_t riffSize = 0;
    char waveId[4] = {};
    char fmtId[4] = {};
    uint32_t fmtSize = 0;
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t extensionSize = 0;
    char factId[4] = {};
    uint32_t factSize = 0;
    uint32_t sampleCount = 0;
    char dataId[4] = {};
    uint32_t dataSize = 0;
};

// What the three WAV classes share: the header record, the file name, and
// whether the file passed the checks, with the reason when it did not.
class CWaveFile;

class CWaveRecord {
public:
    virtual ~CWaveRecord();

    bool IsValid() const { return m_bValid; }
    const std::string& GetErrorText() const { return m_strError; }
    // The name when valid, an empty text otherwise.
    std::string GetFileName() const { return m_bValid ? m_strFileName : std::string(); }
    // Seconds: sample count / sample rate.
    double GetDuration() const;
    const WaveHeader& GetHeader() const;

protected:
    explicit CWaveRecord(const std::string& fileName);
    void ThrowIfInvalid() const;

    WaveHeader m_Header;
    std::string m_strFileName;
    bool m_bValid = false;
    std::string m_strError;
};

// A whole sound in memory: for short sounds (recordings, spoken times).
class CWave : public CWaveRecord {
public:
    explicit CWave(const std::string& fileName);
    ~CWave() override;

    // Appends zero samples; bytes and samples are rounded separately.
    virtual void AddSilence(float seconds);
    // Appends the other sound's samples when both formats are identical;
    // otherwise false, with the reason in the error text.
    virtual bool Append(const CWave& other);
    // Writes the sound to its file in the 46-byte layout. The file is replaced
    // only once the new one is complete; false (with the reason in the error
    // text) when it could not be written.
    bool Save();
    // Scales every sample by factor, clipping to the 16-bit range.
    void ApplyGain(float factor);

    const std::vector<uint8_t>& GetData() const;

private:
    std::vector<uint8_t> m_Data;
};

// Grows a WAV file on disk in place; holds only its header. The header on
// disk is stale between an append and the next WriteHeader.
class CWaveAppender : public CWaveRecord {
public:
    explicit CWaveAppender(const std::string& fileName);
    ~CWaveAppender() override;

    // Every append that cannot be written throws "Unable to write FILE:
    // REASON" and leaves the file as it was.

    // Appends zero samples at the end of the file.
    void AppendSilence(float seconds);
    // Appends zero samples until the file holds `samples` samples (nothing
    // when it already does).
    void AppendSilenceUpTo(uint64_t samples);
    // Appends the sound's samples; false, with the reason in the error text,
    // when the formats differ or the file would grow too long.
    bool AppendWave(const CWave& wave);
    // The same for a sound file, streamed: it is checked as CWave checks it
    // but never held whole; one that cannot be read is refused, with the
    // reason in the error text.
    bool AppendWaveFile(const std::string& fileName);
    // Rewrites the header at the start of the file in the file's own layout;
    // throws the failure text when it cannot be written.
    void WriteHeader();

private:
    bool OpenForWriting(std::string& error);
    void WriteAtDataEnd(const uint8_t* data, uint64_t size, bool zeros);
    [[noreturn]] void ThrowWriteError(const std::string& reason);
    bool CanGrow(const WaveHeader& added);

    bool m_bHasFact = false;
    uint32_t m_nDataOffset = 0;
    // Opened at the first write and kept open until the appender goes.
    std::unique_ptr<CWaveFile> m_file;
};

// The samples CWave::AddSilence adds for `seconds`: bytes are rounded up to
// whole samples.
uint64_t SilenceSampleCount(float seconds);

// Checks a sound file as CWave does (header and data length) without reading
// its samples; false with the reason in `error`, which names the file when
// it cannot be opened.
bool MeasureWave(const std::string& fileName, double& seconds, std::string& error);

// Validates a header and reports where the samples are; reads no samples.
class CWaveReader : public CWaveRecord {
public:
    explicit CWaveReader(const std::string& fileName);
    ~CWaveReader() override;

    uint32_t GetDataOffset() const;
    uint32_t GetDataSize() const;
    uint32_t GetBytesPerSample() const;

private:
    bool m_bHasFact = false;
    uint32_t m_nDataOffset = 0;
};
