#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Reading an MP3 back without our encoder: the frame headers by hand, the
// stream by ffprobe, the samples by mpg123.

struct MpegFrame {
    int version = 0; // 10 = MPEG-1, 20 = MPEG-2, 25 = MPEG-2.5
    int layer = 0;
    int bitRateKbps = 0;
    int sampleRate = 0;
    bool mono = false;
    bool crc = false;
    bool original = false;
    size_t length = 0; // bytes, header included
};

std::optional<MpegFrame> ParseFrameHeader(const uint8_t* p, size_t available);

// Every frame of a file that holds frames only, or nothing when a byte run
// is not a frame.
std::optional<std::vector<MpegFrame>> WalkFrames(const std::vector<uint8_t>& file);

// The "Info" (constant bit rate) or "Xing" tag of the first frame.
std::string TagIdOfFirstFrame(const std::vector<uint8_t>& file);

struct ProbeResult {
    std::string codec;
    int sampleRate = 0;
    int channels = 0;
    long bitRate = 0;
    double duration = 0;
};
ProbeResult ProbeWithFfprobe(const std::string& path);

// The file decoded to 16-bit mono samples by mpg123 (gapless, so encoder
// delay and padding are removed as the Info tag says).
std::vector<int16_t> DecodeWithMpg123(const std::string& path);

// Runs a program (no shell) and returns what it wrote to stdout; exitCode
// receives its exit status.
std::string RunProgram(const std::vector<std::string>& args, int& exitCode);

// A sine tone at the program's rate.
std::vector<int16_t> MakeTone(double seconds, double hz, double amplitude = 8000);
// Sign changes per second of a decoded tone, about twice its frequency.
double ZeroCrossingsPerSecond(const std::vector<int16_t>& samples);

// The encoder record the program passes, written byte by byte from the table
// of offsets rather than through the struct: 331 bytes, zero but for these.
std::vector<uint8_t> ProgramEncoderRecordBytes();
