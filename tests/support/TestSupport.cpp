/*
 * Sets up what the tests need on disk and clears it away again: scratch folders, WAV fixtures, a
 * FIFO and a small tmpfs. The WAV helpers form a chain, from silence to samples to bytes to a
 * written file. A file or FIFO that cannot be made throws, which ends the test at its setup, while
 * a refused mount is just remembered so that the test can skip. The folder, FIFO and disk classes
 * acquire in the constructor and release in the destructor.
 */
#include "tests/support/TestSupport.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::vector<std::string> RecordingNotifier::Texts() const
{
    std::vector<std::string> texts;
    for (const auto& n : notices)
        texts.push_back(n.text);
    return texts;
}

ScratchDir::ScratchDir()
{
    std::random_device rd;
    // Two random numbers keep test runs at the same time apart; create_directories would accept a
    // folder that exists.
    m_path = fs::temp_directory_path() / ("kestrune-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(m_path);
}

ScratchDir::~ScratchDir()
{
    // The error_code form does not throw on a file system error, which matters in a destructor;
    // what cannot be removed stays behind.
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

namespace {
// Low byte first, as WAV needs: 0x1234 becomes 34 12.
void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(v & 0xff);
    out.push_back(v >> 8);
}
void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back((v >> (8 * i)) & 0xff);
}
void PutId(std::vector<uint8_t>& out, const char* id)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(id[i]));
}
} // namespace

std::vector<uint8_t> MakeWavBytes(const std::vector<int16_t>& samples, const WavSpec& layout)
{
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    PutId(out, "RIFF");
    Put32(out, 0); // patched below
    PutId(out, "WAVE");
    PutId(out, "fmt ");
    Put32(out, layout.fmtSize);
    Put16(out, layout.formatTag);
    Put16(out, layout.channels);
    Put32(out, layout.sampleRate);
    Put32(out, layout.bytesPerSecond);
    Put16(out, layout.blockAlign);
    Put16(out, layout.bitsPerSample);
    // An 18-byte fmt chunk ends in a two-byte extension size, here 0. Any fmtSize but 16 or 18
    // would not match the bytes written.
    if (layout.fmtSize == 18)
        Put16(out, 0);
    if (layout.fact) {
        PutId(out, "fact");
        Put32(out, 4);
        Put32(out, static_cast<uint32_t>(layout.factSamples >= 0 ? layout.factSamples : samples.size()));
    }
    PutId(out, "data");
    Put32(out, layout.declaredDataSize >= 0 ? static_cast<uint32_t>(layout.declaredDataSize) : dataSize);
    for (int16_t s : samples)
        Put16(out, static_cast<uint16_t>(s));
    // The RIFF size leaves out the first 8 bytes. Three samples with an 18-byte fmt and no fact
    // chunk make 52 bytes, so 44 is stored. It follows the real length even when declaredDataSize
    // says otherwise.
    const uint32_t riffSize = static_cast<uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = (riffSize >> (8 * i)) & 0xff;
    return out;
}

void WriteWav(const std::string& path, const std::vector<int16_t>& samples, const WavSpec& layout)
{
    WriteBytes(path, MakeWavBytes(samples, layout));
}

void WriteSilentWav(const std::string& path, int milliseconds, const WavSpec& layout)
{
    // Multiplying before dividing keeps the fraction until the end: 100 ms gives 2205 samples, 1
    // ms gives 22.
    WriteWav(path, std::vector<int16_t>(static_cast<size_t>(milliseconds) * 22050 / 1000, 0), layout);
}

std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // This also catches a failed open, since writing to an unopened stream sets its error state.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

FifoFixture::FifoFixture(const std::string& path) : m_path(path)
{
    // Throwing comes before the thread starts; a running thread left unjoined would end the whole
    // program.
    if (::mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make the FIFO " + path);
    m_writer = std::thread([this] {
        for (int i = 0; i < 200 && !m_done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Opens only while a reader waits; then the reader sees an empty file.
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
}

FifoFixture::~FifoFixture()
{
    // The flag goes first, so the join waits for one 10 ms sleep at most and not for the rest of
    // the two seconds.
    m_done = true;
    m_writer.join();
}

SmallDisk::SmallDisk(size_t bytes)
{
    const std::string options = "size=" + std::to_string(bytes);
    m_mounted = ::mount("tmpfs", m_dir.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk()
{
    // Detaching works even while a file there is still open. It runs before m_dir is destroyed, so
    // the folder below is uncovered when it is removed.
    if (m_mounted)
        ::umount2(m_dir.path().c_str(), MNT_DETACH);
}
