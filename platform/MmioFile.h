#pragma once
#include <cstdint>
#include <string>

// A chunk of a RIFF file being written.
struct CChunkInfo {
    std::uint32_t ckid = 0;        // four-character code
    std::uint32_t cksize = 0;      // data size, completed on ascend
    std::uint32_t fccType = 0;     // form type of a RIFF chunk
    std::uint32_t dwDataOffset = 0; // file offset of the chunk's data
    std::uint32_t dwFlags = 0;
};

constexpr std::uint32_t MakeFourCC(char a, char b, char c, char d)
{
    return static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b) << 8
        | static_cast<std::uint8_t>(c) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(d)) << 24;
}

// Writes a RIFF file chunk by chunk: create a chunk, write its data, ascend
// out of it, and the chunk's size is written into its header. A write that
// fails (a full disk) is taken back whole, so the file holds only complete
// writes and its sizes stay true; later writes are refused and Failed() says
// why. The file is locked against a second writer while open.
class CMmioFile {
public:
    CMmioFile() = default;
    ~CMmioFile();
    CMmioFile(const CMmioFile&) = delete;
    CMmioFile& operator=(const CMmioFile&) = delete;

    // Creates or truncates the file; false with ErrorText() on failure.
    bool Open(const std::string& path);
    bool IsOpen() const { return m_fd >= 0; }
    // Starts a chunk at the current position (a RIFF chunk when `riff`).
    bool CreateChunk(CChunkInfo& chunk, bool riff = false);
    bool Write(const void* data, std::uint32_t size);
    // Completes the chunk's size (and a pad byte) and moves past it.
    bool Ascend(CChunkInfo& chunk);
    bool Close();

    bool Failed() const { return !m_error.empty(); }
    const std::string& ErrorText() const { return m_error; }

private:
    bool Fail(const std::string& what);
    bool WriteAt(std::uint64_t offset, const void* data, std::uint32_t size);

    int m_fd = -1;
    std::string m_path;
    std::uint64_t m_pos = 0;
    std::string m_error;
};
