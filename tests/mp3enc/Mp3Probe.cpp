/*
 * Reads MP3 files back by two routes: a small header parser that steps from frame to frame, and
 * the programs ffprobe and mpg123, run as child processes whose standard output is collected. It
 * also makes the test material: a sine tone, a crossing count that recognises the tone after
 * decoding, and the encoder record. The parser reports bad input with an empty result, while the
 * program wrappers throw on a non-zero exit code.
 */
#include "tests/mp3enc/Mp3Probe.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Accepts Layer III headers alone. For example FF F3 C0 C4 is MPEG-2 without CRC, 128 kbit/s,
// 22050 Hz, mono, original, and 72 * 128000 / 22050 gives a length of 417 bytes.
std::optional<MpegFrame> ParseFrameHeader(const uint8_t* p, size_t available)
{
    if (available < 4 || p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return std::nullopt;
    static const int kRates[3] = {44100, 48000, 32000};
    static const int kL3V1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kL3V2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    MpegFrame f;
    switch ((p[1] >> 3) & 3) {
    case 3: f.version = 10; break;
    case 2: f.version = 20; break;
    case 0: f.version = 25; break;
    default: return std::nullopt;
    }
    f.layer = 4 - ((p[1] >> 1) & 3);
    f.crc = !(p[1] & 1);
    const int rateIndex = (p[2] >> 2) & 3;
    if (f.layer != 3 || rateIndex == 3)
        return std::nullopt;
    f.sampleRate = kRates[rateIndex] / (f.version == 10 ? 1 : f.version == 20 ? 2 : 4);
    f.bitRateKbps = (f.version == 10 ? kL3V1 : kL3V2)[p[2] >> 4];
    // Rate indexes 0 and 15 map to 0 in both tables. Letting them through would give a length of 0
    // without padding, and WalkFrames would never move on.
    if (!f.bitRateKbps)
        return std::nullopt;
    const int padding = (p[2] >> 1) & 1;
    f.mono = ((p[3] >> 6) & 3) == 3;
    f.original = (p[3] >> 2) & 1;
    // A frame holds 1152 samples in MPEG-1 and 576 in the others; divided by 8 bits that is 144
    // and 72. The division rounds down and the padding bit adds the odd byte.
    f.length = static_cast<size_t>((f.version == 10 ? 144 : 72) * f.bitRateKbps * 1000 / f.sampleRate + padding);
    return f;
}

std::optional<std::vector<MpegFrame>> WalkFrames(const std::vector<uint8_t>& file)
{
    std::vector<MpegFrame> frames;
    size_t pos = 0;
    while (pos < file.size()) {
        auto f = ParseFrameHeader(file.data() + pos, file.size() - pos);
        // A frame cut off by the end of the file fails the whole walk, as do trailing bytes that
        // are not a frame. An empty file gives an empty list instead.
        if (!f || pos + f->length > file.size())
            return std::nullopt;
        frames.push_back(*f);
        pos += f->length;
    }
    return frames;
}

std::string TagIdOfFirstFrame(const std::vector<uint8_t>& file)
{
    auto f = ParseFrameHeader(file.data(), file.size());
    if (!f)
        return "";
    // The tag follows the side information, whose size depends on version and channels.
    const size_t side = f->version == 10 ? (f->mono ? 17 : 32) : (f->mono ? 9 : 17);
    // For mono MPEG-2 without CRC this is 4 + 0 + 9 = 13.
    const size_t at = 4 + (f->crc ? 2 : 0) + side;
    if (file.size() < at + 4)
        return "";
    return std::string(reinterpret_cast<const char*>(file.data() + at), 4);
}

std::string RunProgram(const std::vector<std::string>& args, int& exitCode)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached when execvp fails. _exit skips the exit handlers and stdio buffers copied from
        // the parent, and the caller sees 127 as the exit code.
        _exit(127);
    }
    // The parent must drop its own write end, or read would never report the end of the output.
    close(fds[1]);
    std::string out;
    char buf[65536];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waiting comes after the pipe is drained; a child with more output than the pipe holds would
    // otherwise block and never exit.
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and is reported as -1.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

ProbeResult ProbeWithFfprobe(const std::string& path)
{
    int code = 0;
    const std::string out = RunProgram({"ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                                        "stream=codec_name,sample_rate,channels,bit_rate:format=duration",
                                        "-of", "default=noprint_wrappers=1", path},
                                       code);
    if (code != 0)
        throw std::runtime_error("ffprobe failed (is ffmpeg installed?) on " + path);
    ProbeResult r;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find('=');
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "codec_name")
            r.codec = value;
        else if (key == "sample_rate")
            r.sampleRate = std::atoi(value.c_str());
        else if (key == "channels")
            r.channels = std::atoi(value.c_str());
        else if (key == "bit_rate")
            r.bitRate = std::atol(value.c_str());
        else if (key == "duration")
            r.duration = std::atof(value.c_str());
    }
    return r;
}

std::vector<int16_t> DecodeWithMpg123(const std::string& path)
{
    int code = 0;
    const std::string raw = RunProgram({"mpg123", "-q", "--mono", "-e", "s16", "-s", path}, code);
    if (code != 0)
        throw std::runtime_error("mpg123 failed (is it installed?) on " + path);
    // The halving drops an odd last byte.
    std::vector<int16_t> samples(raw.size() / 2);
    std::memcpy(samples.data(), raw.data(), samples.size() * 2);
    return samples;
}

std::vector<int16_t> MakeTone(double seconds, double hz, double amplitude)
{
    std::vector<int16_t> s(static_cast<size_t>(seconds * 22050));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<int16_t>(amplitude * std::sin(2 * M_PI * hz * static_cast<double>(i) / 22050));
    return s;
}

double ZeroCrossingsPerSecond(const std::vector<int16_t>& samples)
{
    if (samples.size() < 2)
        return 0;
    size_t crossings = 0;
    // Zero counts as positive, so 5, 0, -3 is one crossing rather than two.
    for (size_t i = 1; i < samples.size(); ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    return static_cast<double>(crossings) * 22050 / static_cast<double>(samples.size());
}

std::vector<uint8_t> ProgramEncoderRecordBytes()
{
    std::vector<uint8_t> bytes(331, 0);
    const std::pair<size_t, uint32_t> fields[] = {{0, 256},  {4, 1},  {8, 331}, {12, 22050}, {20, 3},
                                                  {24, 128}, {32, 3}, {60, 1},  {64, 1},     {72, 3}};
    // Values are stored low byte first: 22050 is 0x5622, so bytes 12 to 15 become 22 56 00 00.
    for (auto [offset, value] : fields)
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
}
