/*
 * Reads, edits and writes 16-bit mono PCM WAV sounds, either whole in memory or in place on disk.
 * ReadWaveHeader is the shared parser: CWave uses it in whole-sound mode and then loads the
 * samples, while CWaveAppender and CWaveReader use the header-only mode and keep the offset of the
 * first sample. A constructor reports a bad file through m_bValid and m_strError, and the guarded
 * methods throw that text on use. CWaveAppender counts what it appends in its header in memory, so
 * WriteHeader must follow the last append for the file to declare the new samples.
 */
#include "sound/Wave.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "core/SoundFormat.h"
#include "core/TextException.h"
#include "sound/WaveFile.h"

namespace {

const char* const kNotPcm = "Unable to handle this format - can only handle format 1 (PCM) files.";
const char* const kFmtLength = "Unable to handle this format - fmt chunk is unexpected length.";
const char* const kNot16Bits = "Unable to handle this format - only 16 bits/sample supported.";
const char* const kNot22050 = "Unable to handle this format - only 22050 Hz supported.";
const char* const kNot44100 = "Unable to handle this format - only 44100 Bytes/sec supported.";
const char* const kNotMono = "Unable to handle this format - only single channel (mono) is supported.";
const char* const kUnexpectedChunk =
    "Unable to handle this format - unexpected chunk found when expecting fact or data.";
const char* const kFactLength = "Unable to handle this format - fact chunk is unexpected length.";
const char* const kDataTooLong = "Unable to handle this format - data chunk is longer than the file.";
const char* const kNotIdentical = "Unable to copy files, they are not in identical format.";
const char* const kTooLong = "Unable to extend this sound - a WAV file cannot hold more than 4 GB.";
const char* const kNoMemory = "Not enough memory for this sound.";

// Bytes between the RIFF size field's end and the samples in the written layout.
constexpr uint32_t kWrittenHeaderTail = 38;
// 12 bytes of RIFF header, 26 of format chunk and 8 of data chunk header. The RIFF size does not
// count its first 8 bytes, which gives the 38 above.
constexpr size_t kWrittenHeaderSize = 46;

// WholeSound accepts a format chunk of 16 or 18 bytes and checks the rates while parsing;
// HeaderOnly needs 18 bytes and leaves the sample rate to ReadHeaderOnly.
enum class ReadMode { WholeSound, HeaderOnly };

// Put together byte by byte, so the machine's byte order and alignment don't matter: 0x22 0x56
// gives 0x5622, which is 22050.
uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
// The top byte is widened to unsigned before its shift, because 0x80 and above moved up by 24 bits
// would not fit a signed int.
uint32_t Get32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// Writes little-endian fields one after another through a moving pointer. It knows no end of the
// buffer, so the caller must provide room for everything it writes.
class CHeaderWriter {
public:
    explicit CHeaderWriter(uint8_t* out) : m_p(out) {}
    void Id(const char* id) { std::memcpy(m_p, id, 4), m_p += 4; }
    void U16(uint16_t v) { *m_p++ = v & 0xff, *m_p++ = v >> 8; }
    void U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            *m_p++ = (v >> (8 * i)) & 0xff;
    }
    // The 16 format bytes, as held.
    void Format(const WaveHeader& h)
    {
        U16(h.formatTag), U16(h.channels), U32(h.sampleRate), U32(h.bytesPerSecond);
        U16(h.blockAlign), U16(h.bitsPerSample);
    }

private:
    uint8_t* m_p;
};

// Checks made on the format chunk as soon as it is read, in the order that
// decides which message a file with several faults gets.
const char* RefuseFormat(const WaveHeader& h, ReadMode mode)
{
    if (h.formatTag != 1)
        return kNotPcm;
    if (h.fmtSize != 18 && h.fmtSize != 16)
        return kFmtLength;
    if (h.bitsPerSample != 16)
        return kNot16Bits;
    // The header-only readers skip these two tests; ReadHeaderOnly checks the sample rate itself,
    // with a message that names the rate found.
    if (mode == ReadMode::WholeSound) {
        if (h.sampleRate != kSampleRate)
            return kNot22050;
        if (h.bytesPerSecond != kBytesPerSecond)
            return kNot44100;
    }
    if (h.channels != 1)
        return kNotMono;
    return nullptr;
}

// Reads the header up to the first sample byte. The whole-sound reader reads
// the format chunk by its declared size; the header-only readers always read
// 26 bytes of it, so they accept only an 18-byte format chunk.
bool ReadWaveHeader(CWaveFile& file, ReadMode mode, WaveHeader& h, bool& hasFact, std::string& error)
{
    uint8_t b[26];
    if (!file.Read(b, 12, error))
        return false;
    std::memcpy(h.riffId, b, 4);
    h.riffSize = Get32(b + 4);
    std::memcpy(h.waveId, b + 8, 4);

    // The 26 bytes include the extension size. With a 16-byte format chunk the header-only read
    // would swallow the first two letters of the next chunk's id, and the id test below would then
    // refuse the file.
    const size_t fmtBytes = mode == ReadMode::WholeSound ? 24 : 26;
    if (!file.Read(b, fmtBytes, error))
        return false;
    std::memcpy(h.fmtId, b, 4);
    h.fmtSize = Get32(b + 4);
    h.formatTag = Get16(b + 8);
    h.channels = Get16(b + 10);
    h.sampleRate = Get32(b + 12);
    h.bytesPerSecond = Get32(b + 16);
    h.blockAlign = Get16(b + 20);
    h.bitsPerSample = Get16(b + 22);
    if (mode == ReadMode::HeaderOnly)
        h.extensionSize = Get16(b + 24);
    // Refused before reading on, because with any other format length the next chunk id would not
    // be where the code below expects it.
    if (const char* refusal = RefuseFormat(h, mode)) {
        error = refusal;
        return false;
    }
    // These two bytes exist only in the longer chunk and have to be consumed, or the next four
    // bytes would not be a chunk id.
    if (mode == ReadMode::WholeSound && h.fmtSize == 18) {
        if (!file.Read(b, 2, error))
            return false;
        h.extensionSize = Get16(b);
    }

    if (!file.Read(b, 4, error))
        return false;
    if (std::memcmp(b, "fact", 4) == 0) {
        hasFact = true;
        std::memcpy(h.factId, b, 4);
        if (!file.Read(b, 8, error))
            return false;
        h.factSize = Get32(b);
        h.sampleCount = Get32(b + 4);
    } else if (std::memcmp(b, "data", 4) == 0) {
        hasFact = false;
        std::memcpy(h.dataId, b, 4);
        // The file has no fact chunk here, so its fields are filled in as if it had a proper one,
        // which lets the length check below serve both cases.
        std::memcpy(h.factId, "fact", 4);
        h.factSize = 4;
    } else {
        error = kUnexpectedChunk;
        return false;
    }
    if (h.factSize != 4) {
        error = kFactLength;
        return false;
    }
    if (!hasFact) {
        if (!file.Read(b, 4, error))
            return false;
        h.dataSize = Get32(b);
        // Without a fact chunk the count follows from the data: 44100 bytes of 16-bit samples are
        // 22050 samples, one second. The divisor is 2, as RefuseFormat has let only 16 bits
        // through.
        h.sampleCount = h.dataSize / (h.bitsPerSample / 8);
    } else {
        if (!file.Read(b, 8, error))
            return false;
        std::memcpy(h.dataId, b, 4);
        h.dataSize = Get32(b + 4);
    }
    return true;
}

// A hostile or truncated header must not make anyone read or allocate more
// than the file really holds.
bool CheckDataInFile(const CWaveFile& file, const WaveHeader& h, std::string& error)
{
    // To be called straight after ReadWaveHeader, while the position is the first sample byte; the
    // difference is then what the file holds from there on.
    if (h.dataSize > file.GetSize() - file.GetPosition()) {
        error = kDataTooLong;
        return false;
    }
    return true;
}

// The header-only reading of CWaveAppender and CWaveReader.
bool ReadHeaderOnly(const std::string& fileName, WaveHeader& h, bool& hasFact, uint32_t& dataOffset,
                    std::string& error)
{
    CWaveFile file;
    if (!file.Open(fileName, O_RDONLY, error) || !ReadWaveHeader(file, ReadMode::HeaderOnly, h, hasFact, error))
        return false;
    // The header just read ends here: at 46 without a fact chunk, or at 58 with its 12 bytes.
    dataOffset = static_cast<uint32_t>(file.GetPosition());
    if (h.sampleRate != kSampleRate) {
        error = "Unable to use this file, sampling rate in file is " + std::to_string(h.sampleRate) +
                ", 22050Hz is required.";
        return false;
    }
    return CheckDataInFile(file, h, error);
}

// Only the fields that decide how sample bytes are interpreted have to agree; sizes, a fact chunk
// and the extension may differ between sounds that are joined.
bool SameFormat(const WaveHeader& a, const WaveHeader& b)
{
    return a.formatTag == b.formatTag && a.channels == b.channels && a.sampleRate == b.sampleRate &&
           a.bytesPerSecond == b.bytesPerSecond && a.blockAlign == b.blockAlign &&
           a.bitsPerSample == b.bitsPerSample;
}

// Silence length: bytes and samples are truncated separately, and bytes are
// rounded up to whole 16-bit samples. False when it cannot fit the format.
bool SilenceSize(float seconds, const WaveHeader& h, uint64_t& bytes, uint64_t& samples)
{
    bytes = samples = 0;
    // Written as a negation so that NaN, like zero and negative lengths, means no silence and
    // still succeeds.
    if (!(seconds > 0))
        return true;
    const double b = static_cast<double>(seconds) * kSampleRate * h.channels * h.blockAlign;
    const double s = static_cast<double>(seconds) * kSampleRate;
    // Tested as doubles before the casts, since converting a value beyond the integer's range is
    // undefined. The negated form turns infinity away as well.
    if (!(b < 4294967296.0) || !(s < 4294967296.0))
        return false;
    bytes = static_cast<uint64_t>(b);
    // With one channel and a block of 2 bytes, 0.00007 seconds is 3.087 bytes, cut to 3 and
    // rounded up to 4, while 1.54 samples are cut to 1. Bytes and samples can therefore disagree
    // by one sample.
    if (bytes % 2)
        ++bytes;
    samples = static_cast<uint64_t>(s);
    return true;
}

// The RIFF size (data size + the bytes of header after it) and the sample
// count are 32-bit in the file; growing past them would wrap.
bool FitsFormat(const WaveHeader& h, uint64_t addBytes, uint64_t addSamples, uint32_t headerTail)
{
    constexpr uint64_t kMax = 0xFFFFFFFFu;
    // The added amounts are 64-bit, so the sums themselves cannot wrap before they are compared.
    // With a header tail of 38, the data may grow to 4294967257 bytes.
    return h.dataSize + addBytes + headerTail <= kMax && h.sampleCount + addSamples <= kMax;
}

void ThrowUnless(bool valid, const std::string& text)
{
    if (!valid)
        throw CTextException(text);
}

} // namespace

// ---------------------------------------------------------------- CWaveRecord

CWaveRecord::CWaveRecord(const std::string& fileName) : m_strFileName(fileName) {}

CWaveRecord::~CWaveRecord() = default;

void CWaveRecord::ThrowIfInvalid() const { ThrowUnless(m_bValid, m_strError); }

double CWaveRecord::GetDuration() const
{
    ThrowIfInvalid();
    // The divisor is not zero in a valid record, because both ways of reading a header accept only
    // kSampleRate.
    return static_cast<double>(m_Header.sampleCount) / m_Header.sampleRate;
}

const WaveHeader& CWaveRecord::GetHeader() const
{
    ThrowIfInvalid();
    return m_Header;
}

// ---------------------------------------------------------------- CWave

CWave::CWave(const std::string& fileName) : CWaveRecord(fileName)
{
    CWaveFile file;
    bool hasFact = false;
    // The steps depend on their order: the size check needs the position the header reading
    // leaves, and only a size that passed it may reach the allocation below. The first step to
    // fail leaves its reason in m_strError.
    if (!file.Open(fileName, O_RDONLY, m_strError) ||
        !ReadWaveHeader(file, ReadMode::WholeSound, m_Header, hasFact, m_strError) ||
        !CheckDataInFile(file, m_Header, m_strError))
        return;
    try {
        m_Data.resize(m_Header.dataSize);
    } catch (const std::bad_alloc&) {
        m_strError = kNoMemory;
        return;
    }
    if (!file.Read(m_Data.data(), m_Data.size(), m_strError)) {
        m_Data.clear();
        return;
    }
    // Set last, so a sound whose samples could not be loaded completely stays unusable.
    m_bValid = true;
}

CWave::~CWave() = default;

const std::vector<uint8_t>& CWave::GetData() const
{
    ThrowIfInvalid();
    return m_Data;
}

void CWave::AddSilence(float seconds)
{
    ThrowIfInvalid();
    uint64_t bytes = 0, samples = 0;
    if (!SilenceSize(seconds, m_Header, bytes, samples) || !FitsFormat(m_Header, bytes, samples, kWrittenHeaderTail))
        throw CTextException(kTooLong);
    try {
        // Zero is silence in signed 16-bit samples. The header grows only after this has
        // succeeded, so a failed allocation leaves data and header in agreement.
        m_Data.resize(m_Data.size() + bytes, 0);
    } catch (const std::bad_alloc&) {
        throw CTextException(kNoMemory);
    }
    m_Header.dataSize += static_cast<uint32_t>(bytes);
    m_Header.sampleCount += static_cast<uint32_t>(samples);
}

// An invalid sound on either side throws, whereas a different format, too great a length or lack
// of memory returns false with the reason in m_strError. In those cases this sound keeps its
// samples and stays valid.
bool CWave::Append(const CWave& other)
{
    ThrowIfInvalid();
    ThrowUnless(other.m_bValid, other.m_strError);
    if (!SameFormat(m_Header, other.m_Header)) {
        m_strError = kNotIdentical;
        return false;
    }
    if (!FitsFormat(m_Header, other.m_Header.dataSize, other.m_Header.sampleCount, kWrittenHeaderTail)) {
        m_strError = kTooLong;
        return false;
    }
    try {
        // A vector must not insert its own range, since growing may move the bytes being read.
        // Appending a sound to itself therefore goes through a copy; otherwise this stays empty.
        const std::vector<uint8_t> selfCopy = &other == this ? m_Data : std::vector<uint8_t>();
        const std::vector<uint8_t>& added = &other == this ? selfCopy : other.m_Data;
        m_Data.insert(m_Data.end(), added.begin(), added.end());
    } catch (const std::bad_alloc&) {
        m_strError = kNoMemory;
        return false;
    }
    m_Header.dataSize = static_cast<uint32_t>(m_Data.size());
    m_Header.sampleCount += other.m_Header.sampleCount;
    return true;
}

bool CWave::Save()
{
    ThrowIfInvalid();
    uint8_t header[kWrittenHeaderSize];
    CHeaderWriter w(header);
    // The layout is fixed whatever the file had before: an 18-byte format chunk with no extension,
    // and no fact chunk. The RIFF size is worked out afresh, so 44100 bytes of data give 44138.
    w.Id(m_Header.riffId), w.U32(m_Header.dataSize + kWrittenHeaderTail), w.Id(m_Header.waveId);
    w.Id(m_Header.fmtId), w.U32(18), w.Format(m_Header), w.U16(0);
    w.Id("data"), w.U32(m_Header.dataSize);
    std::string error;
    if (!ReplaceFileContents(m_strFileName, header, sizeof header, m_Data.data(), m_Data.size(), error)) {
        m_strError = "Unable to save " + m_strFileName + ": " + error;
        return false;
    }
    return true;
}

void CWave::ApplyGain(float factor)
{
    ThrowIfInvalid();
    // A fact chunk may declare more samples than the data holds, so the smaller number limits the
    // loop.
    const size_t count = std::min<size_t>(m_Header.sampleCount, m_Data.size() / 2);
    for (size_t i = 0; i < count; ++i) {
        uint8_t* p = &m_Data[2 * i];
        // The cast to a signed type restores negative samples: 0xFFFF becomes -1 instead of 65535.
        float v = static_cast<float>(static_cast<int16_t>(Get16(p))) * factor;
        // Limited before the conversion back, because a float outside the 16-bit range has no
        // defined result there. A sample of 20000 with factor 2 would be 40000 and is held at
        // 32767; fractions are cut towards zero.
        if (v > 32767.0f)
            v = 32767.0f;
        else if (v < -32768.0f)
            v = -32768.0f;
        const auto sample = static_cast<uint16_t>(static_cast<int16_t>(v));
        p[0] = sample & 0xff;
        p[1] = sample >> 8;
    }
}

// ---------------------------------------------------------------- CWaveAppender

CWaveAppender::CWaveAppender(const std::string& fileName) : CWaveRecord(fileName)
{
    // Only the header is read here; the file is opened for writing by the first append or by
    // WriteHeader.
    m_bValid = ReadHeaderOnly(fileName, m_Header, m_bHasFact, m_nDataOffset, m_strError);
}

CWaveAppender::~CWaveAppender() = default;

// The file is cut to the samples the header declares on opening: anything it
// held after them (a trailing chunk) would otherwise end up inside the sound.
bool CWaveAppender::OpenForWriting(std::string& error)
{
    // The open file is kept for later writes, so the cut below happens once, before the first of
    // them.
    if (m_file)
        return true;
    auto file = std::make_unique<CWaveFile>();
    if (!file->Open(m_strFileName, O_WRONLY, error))
        return false;
    const uint64_t end = static_cast<uint64_t>(m_nDataOffset) + m_Header.dataSize;
    if (file->GetSize() > end && !file->Truncate(end, error))
        return false;
    // Kept only when the cut has succeeded as well, so after a failure the next write starts again
    // with opening.
    m_file = std::move(file);
    return true;
}

// A failed write is cut off again so the file stays as it was, and thrown
// with the file's name and the reason.
void CWaveAppender::WriteAtDataEnd(const uint8_t* data, uint64_t size, bool zeros)
{
    std::string error;
    if (!OpenForWriting(error))
        ThrowWriteError(error);
    // The end comes from the header in memory, not from the file. Callers must add each written
    // piece to m_Header.dataSize, or the next write would land on top of it.
    const uint64_t end = static_cast<uint64_t>(m_nDataOffset) + m_Header.dataSize;
    const bool written = zeros ? m_file->WriteZerosAt(end, size, error) : m_file->WriteAt(end, data, size, error);
    if (!written) {
        // A failure to cut is not reported, so the message keeps the reason the write itself
        // failed.
        std::string ignored;
        m_file->Truncate(end, ignored);
        ThrowWriteError(error);
    }
}

// The text goes into m_strError as well as the exception, so it can still be asked for later. The
// record remains valid.
void CWaveAppender::ThrowWriteError(const std::string& reason)
{
    m_strError = "Unable to write " + m_strFileName + ": " + reason;
    throw CTextException(m_strError);
}

void CWaveAppender::AppendSilence(float seconds)
{
    ThrowIfInvalid();
    uint64_t bytes = 0, samples = 0;
    std::string error;
    // The offset less 8 is the part of the header the RIFF size counts: 38 for a 46-byte header,
    // 50 for one of 58 bytes.
    if (!SilenceSize(seconds, m_Header, bytes, samples) || !FitsFormat(m_Header, bytes, samples, m_nDataOffset - 8)) {
        m_strError = kTooLong;
        throw CTextException(m_strError);
    }
    // The null pointer is not used, as the last argument selects the writing of zeros. An
    // exception from here skips the additions below, so the header still matches the file.
    WriteAtDataEnd(nullptr, bytes, true);
    m_Header.dataSize += static_cast<uint32_t>(bytes);
    m_Header.sampleCount += static_cast<uint32_t>(samples);
}

// AppendSilence takes seconds; half a byte more than the wanted even byte
// count makes its truncation land on exactly that count, and pieces of 30
// seconds keep single precision far from the next byte.
void CWaveAppender::AppendSilenceUpTo(uint64_t target)
{
    constexpr uint64_t kPiece = 30 * kSampleRate;
    // The count is taken from the header again after every piece, and a sound that is already long
    // enough gets nothing. GetHeader also throws here if the record is invalid.
    for (uint64_t have = GetHeader().dataSize / 2; have < target; have = m_Header.dataSize / 2) {
        const uint64_t samples = std::min(target - have, kPiece);
        // For 3 missing samples this asks for 6.5 bytes' worth of seconds, which SilenceSize cuts
        // to 6 bytes and 3 samples. Without the half byte, rounding in the float could give 5.99
        // and lose a byte.
        AppendSilence(static_cast<float>((2.0 * static_cast<double>(samples) + 0.5) / kBytesPerSecond));
    }
}

// Asked before anything is written, so a refusal leaves the file untouched and only sets
// m_strError.
bool CWaveAppender::CanGrow(const WaveHeader& added)
{
    if (!SameFormat(m_Header, added)) {
        m_strError = kNotIdentical;
        return false;
    }
    if (!FitsFormat(m_Header, added.dataSize, added.sampleCount, m_nDataOffset - 8)) {
        m_strError = kTooLong;
        return false;
    }
    return true;
}

bool CWaveAppender::AppendWave(const CWave& wave)
{
    ThrowIfInvalid();
    ThrowUnless(wave.IsValid(), wave.GetErrorText());
    const WaveHeader& other = wave.GetHeader();
    if (!CanGrow(other))
        return false;
    // CWave keeps dataSize equal to the length of its sample vector, so this many bytes can be
    // read from it.
    WriteAtDataEnd(wave.GetData().data(), other.dataSize, false);
    m_Header.dataSize += other.dataSize;
    m_Header.sampleCount += other.sampleCount;
    return true;
}

bool CWaveAppender::AppendWaveFile(const std::string& fileName)
{
    ThrowIfInvalid();
    CWaveFile source;
    WaveHeader other;
    bool hasFact = false;
    std::string error;
    // The source is parsed in whole-sound mode, so it may have a 16-byte format chunk, which the
    // file being extended may not.
    if (!source.Open(fileName, O_RDONLY, error) ||
        !ReadWaveHeader(source, ReadMode::WholeSound, other, hasFact, error) ||
        !CheckDataInFile(source, other, error)) {
        m_strError = "Unable to read " + fileName + ": " + error;
        return false;
    }
    if (!CanGrow(other))
        return false;
    // All or nothing: a failure cuts the file back to where it was.
    const uint32_t before = m_Header.dataSize;
    // WriteAtDataEnd removes only the piece that failed. The pieces before it are already counted
    // in dataSize, so both the header and the file have to go back to the starting size.
    const auto cutBack = [&] {
        m_Header.dataSize = before;
        std::string ignored;
        if (m_file)
            m_file->Truncate(static_cast<uint64_t>(m_nDataOffset) + before, ignored);
    };
    // Copied in pieces of at most 1 MiB, so memory use does not follow the source's length:
    // 2500000 bytes go as two full pieces and one of 402848. An empty source skips the loop and
    // changes nothing.
    std::vector<uint8_t> buffer(std::min<uint64_t>(other.dataSize, 1u << 20));
    for (uint64_t done = 0; done < other.dataSize;) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(buffer.size(), other.dataSize - done));
        if (!source.Read(buffer.data(), n, error)) {
            cutBack();
            m_strError = "Unable to read " + fileName + ": " + error;
            return false;
        }
        try {
            WriteAtDataEnd(buffer.data(), n, false);
        } catch (const CTextException&) {
            cutBack();
            throw;
        }
        m_Header.dataSize += static_cast<uint32_t>(n);
        done += n;
    }
    // Added only after the last piece, which is why cutBack has no sample count to restore.
    m_Header.sampleCount += other.sampleCount;
    return true;
}

// Tells how many samples AppendSilence would add to a mono 16-bit file. It is taken from the
// rounded bytes, not the separately cut sample count, so 0.00007 seconds gives 2. A length that
// does not fit the format gives 0, like no silence at all.
uint64_t SilenceSampleCount(float seconds)
{
    WaveHeader mono;
    mono.channels = 1;
    mono.blockAlign = 2;
    uint64_t bytes = 0, samples = 0;
    return SilenceSize(seconds, mono, bytes, samples) ? bytes / 2 : 0;
}

// Works from the header alone without loading samples, and leaves seconds unchanged on failure.
bool MeasureWave(const std::string& fileName, double& seconds, std::string& error)
{
    CWaveFile file;
    WaveHeader h;
    bool hasFact = false;
    if (!file.Open(fileName, O_RDONLY, error)) {
        error = fileName + ": " + error;
        return false;
    }
    if (!ReadWaveHeader(file, ReadMode::WholeSound, h, hasFact, error) || !CheckDataInFile(file, h, error))
        return false;
    seconds = static_cast<double>(h.sampleCount) / h.sampleRate;
    return true;
}

void CWaveAppender::WriteHeader()
{
    ThrowIfInvalid();
    // Brought up to date from the data size, which the appends have raised without touching the
    // file's header.
    m_Header.riffSize = m_Header.dataSize + (m_nDataOffset - 8);
    // Room for the longest layout, 46 bytes plus a 12-byte fact chunk. What is written has exactly
    // the length of the header that was read, since header-only reading accepts just these two
    // layouts.
    uint8_t header[58];
    CHeaderWriter w(header);
    w.Id(m_Header.riffId), w.U32(m_Header.riffSize), w.Id(m_Header.waveId);
    w.Id(m_Header.fmtId), w.U32(m_Header.fmtSize), w.Format(m_Header), w.U16(m_Header.extensionSize);
    if (m_bHasFact)
        w.Id("fact"), w.U32(4), w.U32(m_Header.sampleCount);
    w.Id(m_Header.dataId), w.U32(m_Header.dataSize);

    std::string error;
    // Overwrites the old header in place; its length is m_nDataOffset, so the samples after it
    // stay where they are.
    if (!OpenForWriting(error) || !m_file->WriteAt(0, header, m_nDataOffset, error)) {
        m_strError = "Unable to write the header of " + m_strFileName + ": " + error;
        throw CTextException(m_strError);
    }
}

// ---------------------------------------------------------------- CWaveReader

CWaveReader::CWaveReader(const std::string& fileName) : CWaveRecord(fileName)
{
    // Nothing stays open afterwards: a caller such as EncodeWaveFile takes the offset and size
    // from here and reads the samples through its own descriptor.
    m_bValid = ReadHeaderOnly(fileName, m_Header, m_bHasFact, m_nDataOffset, m_strError);
}

CWaveReader::~CWaveReader() = default;

uint32_t CWaveReader::GetDataOffset() const
{
    ThrowIfInvalid();
    return m_nDataOffset;
}

uint32_t CWaveReader::GetDataSize() const
{
    ThrowIfInvalid();
    return m_Header.dataSize;
}

uint32_t CWaveReader::GetBytesPerSample() const
{
    ThrowIfInvalid();
    // Gives 2 for a valid record, since RefuseFormat accepts only 16 bits.
    return m_Header.bitsPerSample / 8u;
}
