/*
 * Turns a mono WAV file into an MP3 through an encoder library loaded at run time. ConvertToMp3
 * derives the WAV path and deletes the WAV after success; ConvertWaveToMp3 checks the output name,
 * clears an old output, loads the library and hands over to EncodeWaveFile. There CWaveReader
 * checks the header, and the samples go chunk by chunk from a separate descriptor through the
 * encoder into the output file. A wrong suffix and failures during encoding are thrown as
 * CTextException, while the other refusals return false with a text. Small owner classes release
 * library, stream and descriptors on either route.
 */
#include "sound/Mp3Converter.h"

#include "core/AppPaths.h"
#include "core/OutputName.h"
#include "core/Progress.h"
#include "core/SoundFormat.h"
#include "core/TextException.h"
#include "mp3enc/Mp3Encoder.h"
#include "sound/Wave.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#ifndef KESTRUNE_ENCODER_DIR_FROM_BIN
// Relative to the program's folder and joined to it in GetEncoderLibraryCandidates; a build for
// another install layout can define its own value.
#define KESTRUNE_ENCODER_DIR_FROM_BIN "../lib/kestrune"
#endif

namespace fs = std::filesystem;

namespace {

// The loaded library with its operations; unloaded on every way out.
class CEncoderLibrary {
public:
    CEncoderLibrary() = default;
    CEncoderLibrary(const CEncoderLibrary&) = delete;
    CEncoderLibrary& operator=(const CEncoderLibrary&) = delete;
    // Closing the library may unmap the code behind the pointers below, so this object has to
    // outlive any CEncoderStream that refers to it.
    ~CEncoderLibrary()
    {
        if (m_handle)
            dlclose(m_handle);
    }

    bool Load(const std::vector<std::string>& candidates)
    {
        // The first file dlopen accepts wins. RTLD_NOW makes a library with unresolvable symbols
        // fail here, where the next candidate can still be tried, instead of in the middle of a
        // conversion.
        for (const std::string& path : candidates)
            if ((m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)))
                return true;
        return false;
    }

    // False when one of the five required operations is missing.
    bool Resolve()
    {
        // Load must have succeeded before this: on Linux a null handle equals RTLD_DEFAULT, and
        // dlsym would search the whole process instead of the encoder.
        init = Find<BEINITSTREAM>("beInitStream");
        encode = Find<BEENCODECHUNK>("beEncodeChunk");
        deinit = Find<BEDEINITSTREAM>("beDeinitStream");
        close = Find<BECLOSESTREAM>("beCloseStream");
        writeVbrHeader = Find<BEWRITEVBRHEADER>("beWriteVBRHeader");
        writeInfoTag = Find<BEWRITEINFOTAG>("beWriteInfoTag");
        // writeInfoTag is left out of the test because EncodeWaveFile falls back to writeVbrHeader
        // when it is null.
        return init && encode && deinit && close && writeVbrHeader;
    }

    BEINITSTREAM init = nullptr;
    BEENCODECHUNK encode = nullptr;
    BEDEINITSTREAM deinit = nullptr;
    BECLOSESTREAM close = nullptr;
    BEWRITEVBRHEADER writeVbrHeader = nullptr;
    BEWRITEINFOTAG writeInfoTag = nullptr; // optional

private:
    template <class F>
    F Find(const char* name)
    {
        return reinterpret_cast<F>(dlsym(m_handle, name));
    }
    void* m_handle = nullptr;
};

// A file descriptor closed on every way out.
class CFileHandle {
public:
    CFileHandle() = default;
    CFileHandle(const CFileHandle&) = delete;
    CFileHandle& operator=(const CFileHandle&) = delete;
    ~CFileHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool Open(const std::string& path, int flags)
    {
        // O_CLOEXEC keeps the descriptor from being inherited by programs started meanwhile. The
        // mode matters only with O_CREAT and is narrowed by the umask.
        m_fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        return m_fd >= 0;
    }
    bool Seek(uint64_t offset) { return ::lseek(m_fd, static_cast<off_t>(offset), SEEK_SET) >= 0; }
    // Fills the buffer unless the file ends first; returns the bytes read, or -1.
    ssize_t ReadUpTo(uint8_t* buffer, size_t size)
    {
        size_t got = 0;
        // A single read may deliver less than asked for. Looping means that a short count tells
        // the caller the file has ended, and that a sample is not split between two chunks.
        while (got < size) {
            const ssize_t n = ::read(m_fd, buffer + got, size - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return -1;
            if (n == 0)
                break;
            got += static_cast<size_t>(n);
        }
        return static_cast<ssize_t>(got);
    }
    // False with the reason in `error`.
    bool WriteAll(const uint8_t* data, size_t size, std::string& error)
    {
        while (size > 0) {
            const ssize_t n = ::write(m_fd, data, size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A write that returns 0 sets no errno, so a full disk is reported in its place.
                error = std::strerror(n < 0 ? errno : ENOSPC);
                return false;
            }
            data += n, size -= static_cast<size_t>(n);
        }
        return true;
    }
    // A delayed write error can surface only here.
    bool Close(std::string& error)
    {
        // The descriptor is forgotten before the close, so the destructor cannot close the same
        // number again after another file has received it.
        const int fd = m_fd;
        m_fd = -1;
        // Linux releases the descriptor even when close is interrupted, so EINTR counts as closed
        // and is not retried.
        if (::close(fd) == 0 || errno == EINTR)
            return true;
        error = std::strerror(errno);
        return false;
    }

private:
    int m_fd = -1;
};

BE_CONFIG MakeEncoderConfig()
{
    // Zeroed first, so fields not set below are 0. The sample rate is fixed because CWaveReader
    // refuses files with another one, and 22050 Hz belongs to the rates of MPEG-2.
    BE_CONFIG c{};
    c.kind = BE_CONFIG_LAME;
    c.structVersion = BE_CONFIG_VERSION;
    c.structSize = BE_CONFIG_SIZE;
    c.sampleRate = kSampleRate;
    c.reSampleRate = 0;
    c.mode = BE_MP3_MODE_MONO;
    c.bitRate = 128;
    c.preset = 3;
    c.mpegVersion = BE_MPEG2;
    c.original = 1;
    c.writeVbrHeader = 1;
    c.enableVbr = 0;
    c.vbrQuality = 3;
    return c;
}

// Deletes an old output; false when it is still there afterwards.
bool RemoveOldOutput(const std::string& path)
{
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as present and is
    // unlinked too.
    if (!fs::exists(fs::symlink_status(path, ec)))
        return true;
    if (!fs::is_directory(path, ec)) // never remove a folder of that name
        ::unlink(path.c_str());
    // The result of unlink is not needed: what counts is whether the name is free now. A folder
    // was left alone above and therefore gives false.
    return !fs::exists(fs::symlink_status(path, ec));
}

// The encoder stream of one conversion; closed when the conversion fails.
struct CEncoderStream {
    explicit CEncoderStream(CEncoderLibrary& library) : lib(library) {}
    ~CEncoderStream()
    {
        if (open)
            lib.close(handle);
    }
    CEncoderLibrary& lib;
    HBE_STREAM handle = 0;
    // Set once beInitStream has succeeded and cleared just before the regular close, so the
    // destructor closes the stream only when the conversion is left early.
    bool open = false;
};

void WriteOutput(CFileHandle& mp3, const std::vector<uint8_t>& buffer, uint32_t bytes, const std::string& mp3Path)
{
    // This text serves the size test, which comes first and keeps WriteAll from reading past the
    // buffer; a failed write replaces it with the system's reason.
    std::string error = "the encoder gave more bytes than its buffer holds";
    if (bytes > buffer.size() || !mp3.WriteAll(buffer.data(), bytes, error))
        throw CTextException("Unable to write " + mp3Path + ": " + error);
}

// The guarded part of the conversion: every failure leaves as a CTextException
// after the stream, both files and both buffers are released.
void EncodeWaveFile(CEncoderLibrary& lib, const std::string& wavPath, const std::string& mp3Path,
                    CProgressDriver& progress)
{
    // A bad WAV does not throw here. The constructor records the fault, and GetBytesPerSample
    // below throws it, before the output file is created.
    CWaveReader reader(wavPath);

    CEncoderStream stream(lib);
    const BE_CONFIG config = MakeEncoderConfig();
    uint32_t samplesPerChunk = 0, outputSize = 0;
    if (lib.init(&config, &samplesPerChunk, &outputSize, &stream.handle) != 0)
        throw CTextException("Error on call to beInitStream.");
    stream.open = true;

    // Both buffers follow the sizes the encoder reported: if it asks for 1152 samples per chunk, 2
    // bytes each make an input buffer of 2304 bytes.
    std::vector<uint8_t> output(outputSize);
    const uint32_t bytesPerSample = std::max<uint32_t>(reader.GetBytesPerSample(), 1);
    std::vector<uint8_t> input(static_cast<size_t>(samplesPerChunk) * bytesPerSample);
    const uint32_t dataOffset = reader.GetDataOffset();

    CFileHandle wav, mp3;
    if (!wav.Open(wavPath, O_RDONLY))
        throw CTextException("Unable to open " + reader.GetFileName());
    if (!wav.Seek(dataOffset))
        throw CTextException("Unable to position within file " + reader.GetFileName());
    if (!mp3.Open(mp3Path, O_WRONLY | O_CREAT | O_TRUNC))
        throw CTextException("Unable to write " + mp3Path + ": " + std::strerror(errno));

    const uint64_t dataSize = reader.GetDataSize();
    // A step is due when more than a hundredth of the data has passed since the last one. With
    // 1000000 bytes and chunks of 2304, that is after five chunks (11520 > 10000), so the bar
    // takes 86 steps rather than 100.
    const uint64_t stepSize = dataSize / 100;
    progress.SetRange(0, 100);
    uint64_t bytesRead = 0, sinceStep = 0;
    uint32_t produced = 0;
    while (bytesRead < dataSize) {
        if (sinceStep > stepSize) {
            progress.Step();
            sinceStep = 0;
            // Cancelling is looked at only when a step is due; the exception then closes the
            // stream and both files on its way out.
            if (progress.Cancelled())
                throw CTextException("Create Cancelled");
        }
        // Only the declared samples: whatever follows them is not sound.
        const size_t want = static_cast<size_t>(std::min<uint64_t>(input.size(), dataSize - bytesRead));
        const ssize_t got = wav.ReadUpTo(input.data(), want);
        if (got < 0)
            throw CTextException("unable to read " + reader.GetFileName());
        if (got == 0) // the file is shorter than its header says
            break;
        bytesRead += static_cast<uint64_t>(got);
        sinceStep += static_cast<uint64_t>(got);
        // If the file ends inside a sample, the division drops the odd byte: 101 bytes at 2 per
        // sample count as 50.
        const auto samples = static_cast<uint32_t>(static_cast<size_t>(got) / bytesPerSample);
        if (lib.encode(stream.handle, samples, reinterpret_cast<const int16_t*>(input.data()), output.data(),
                       &produced) != 0)
            throw CTextException("Unable to encode data - call to beEnCodeChunk failed");
        WriteOutput(mp3, output, produced, mp3Path);
    }

    // The encoder can hold samples back until it is told that the stream ends, so what it returns
    // here must follow the last chunk and precede the close.
    if (lib.deinit(stream.handle, output.data(), &produced) != 0)
        throw CTextException("Call to beDeinitStream failed");
    WriteOutput(mp3, output, produced, mp3Path);

    // Cleared first, so that an exception from the steps below does not make the destructor close
    // the stream a second time.
    stream.open = false;
    lib.close(stream.handle);
    std::string error;
    wav.Close(error);
    if (!mp3.Close(error))
        throw CTextException("Unable to write " + mp3Path + ": " + error);
    // Both calls take the MP3 by its path, which is why our own descriptor is closed before them.
    // One of the two runs, with the info tag preferred.
    if (lib.writeInfoTag)
        lib.writeInfoTag(stream.handle, mp3Path.c_str());
    else
        lib.writeVbrHeader(mp3Path.c_str());
}

} // namespace

// With the default macro, /opt/app/bin gives /opt/app/bin/liblame_enc.so, then
// /opt/app/lib/kestrune/liblame_enc.so. The bare name comes last because dlopen searches the
// system's path for a name without a slash; it is the sole entry when the folder is empty.
std::vector<std::string> GetEncoderLibraryCandidates(const std::string& programFolder)
{
    std::vector<std::string> candidates;
    if (!programFolder.empty()) {
        const fs::path folder(programFolder);
        candidates.push_back((folder / kEncoderLibraryName).string());
        candidates.push_back((folder / KESTRUNE_ENCODER_DIR_FROM_BIN / kEncoderLibraryName).lexically_normal().string());
    }
    candidates.push_back(kEncoderLibraryName);
    return candidates;
}

bool ConvertToMp3(const std::string& mp3Path, IProgressWnd* progressWnd, std::string& errorText)
{
    if (!ConvertWaveToMp3(GetOutputWavPath(mp3Path), mp3Path, progressWnd, errorText))
        return false;
    std::error_code ec;
    // Reached only after a complete conversion, since false returns above and an exception passes
    // by. A WAV that cannot be deleted is ignored because the MP3 is already finished.
    fs::remove(GetOutputWavPath(mp3Path), ec);
    return true;
}

bool ConvertWaveToMp3(const std::string& wavPath, const std::string& mp3Path, IProgressWnd* progressWnd,
                      std::string& errorText)
{
    CProgressDriver progress(progressWnd);
    progress.SetText("Convert to mp3", "Converting wave file to mp3");

    // Refused before anything is deleted: a file of another kind that happens
    // to carry the output name is not ours to remove.
    if (!IsMp3OutputName(mp3Path)) {
        errorText = "File must have mp3 suffix";
        throw CTextException(errorText);
    }
    if (!RemoveOldOutput(mp3Path)) {
        errorText = "File " + mp3Path + " exists and can't be deleted.\nMake sure it isn't opened by another program.";
        return false;
    }

    CEncoderLibrary lib;
    if (!lib.Load(GetEncoderLibraryCandidates(GetAppPaths().programFolder))) {
        errorText = std::string("Couldn't locate mp3 transformation dll (") + kEncoderLibraryName +
                    ").\nPlease find a copy, " + "\nand copy to same folder as this program\n" +
                    "Note: some versions work better than others.";
        return false;
    }
    if (!lib.Resolve()) {
        errorText = std::string("Unable to load function(s) from ") + kEncoderLibraryName + ".";
        return false;
    }

    try {
        EncodeWaveFile(lib, wavPath, mp3Path, progress);
    } catch (const CTextException& e) {
        // The reason is stored for callers that read errorText, and the plain rethrow passes the
        // same exception on.
        errorText = e.GetText();
        throw;
    }
    return true;
}
