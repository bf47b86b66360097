#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The raw file access under the WAV classes: POSIX descriptors, every read
// and write checked, failures described by the system's own text.
class CWaveFile {
public:
    CWaveFile() = default;
    ~CWaveFile();
    CWaveFile(const CWaveFile&) = delete;
    CWaveFile& operator=(const CWaveFile&) = delete;

    // Opens an existing regular file (a FIFO or device could block or never
    // end, so those are refused).
    bool Open(const std::string& path, int flags, std::string& error);
    // Reads exactly size bytes at the current position.
    bool Read(void* buffer, size_t size, std::string& error);
    bool WriteAt(uint64_t offset, const void* data, uint64_t size, std::string& error);
    // Writes size zero bytes in bounded chunks, so no silence is ever held whole.
    bool WriteZerosAt(uint64_t offset, uint64_t size, std::string& error);
    bool Truncate(uint64_t size, std::string& error);
    // Closes and reports a failure the system only notices at close.
    bool Close(std::string& error);

    uint64_t GetSize() const { return m_nSize; }
    uint64_t GetPosition() const { return m_nPosition; }

private:
    int m_fd = -1;
    uint64_t m_nSize = 0;
    uint64_t m_nPosition = 0;
};

// Writes header + data to path through a fresh file in the same folder that
// then replaces the old one, so a full disk never leaves a half-written sound
// in place of a good one.
bool ReplaceFileContents(const std::string& path, const uint8_t* header, size_t headerSize, const uint8_t* data,
                         size_t dataSize, std::string& error);

// Copies source to target byte for byte; refuses when target exists and
// removes a partial copy.
bool CopyFileNoOverwrite(const std::string& source, const std::string& target, std::string& error);
