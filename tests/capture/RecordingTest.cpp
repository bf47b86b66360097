#include <gtest/gtest.h>

#include <sys/resource.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <regex>

#include "capture/CaptureRecords.h"
#include "capture/CaptureThreads.h"
#include "capture/TimedRecordSound.h"
#include "capture/WriteSoundFile.h"
#include "platform/MessageIds.h"
#include "sound/Wave.h"
#include "tests/platform/FileSoundDevice.h"

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kBuffer = 2000; // bytes in one capture buffer

// The window that asked for the recordings: writes down what it was told.
class CNotifyProbe : public IRecordingNotify {
public:
    void RecordingFinished() override { Add("finished"); }
    void RecordingFailed(const std::string& text) override { Add("failed:" + text); }

    // What was said once `count` notices have come, or after 10 s.
    std::vector<std::string> WaitFor(std::size_t count)
    {
        std::unique_lock lock(m_mutex);
        m_cv.wait_for(lock, 10s, [&] { return m_events.size() >= count; });
        return m_events;
    }

private:
    void Add(const std::string& event)
    {
        std::lock_guard lock(m_mutex);
        m_events.push_back(event);
        m_cv.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<std::string> m_events;
};

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Checks the 46-byte header layout of a recording and returns its samples.
std::vector<std::uint8_t> ReadRecording(const std::string& path)
{
    const auto bytes = ReadBytes(path);
    EXPECT_GE(bytes.size(), 46u);
    if (bytes.size() < 46)
        return {};
    const std::uint32_t length = Le32(bytes, 42);
    const auto format = CWaveFormat::Pcm16Mono(22050).ToBytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(Le32(bytes, 4), length + 38);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Le32(bytes, 16), 18u);
    EXPECT_TRUE(std::equal(format.begin(), format.end(), bytes.begin() + 20));
    EXPECT_EQ(std::string(bytes.begin() + 38, bytes.begin() + 42), "data");
    EXPECT_EQ(bytes.size(), 46u + length);
    return {bytes.begin() + 46, bytes.end()};
}

bool IsPrefixOf(const std::vector<std::uint8_t>& part, const std::vector<std::uint8_t>& whole)
{
    return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

class Capture : public ::testing::Test {
protected:
    Capture() { writer.SetNotifyWindow(&probe); }
    ~Capture() override { QuitCaptureThreads(record, writer); }

    // Posts a start; the recording stops itself after `bytes` (0: never).
    void Record(const std::string& path, std::uint64_t bytes)
    {
        record.SetByteLimit(bytes);
        record.PostThreadMessage(WM_RECORD_START, 0, std::make_unique<CTextRecord>(path));
    }

    CFileSoundDevice files;
    ScratchDir dir;
    CNotifyProbe probe;
    CWriteSoundFile writer;
    CTimedRecordSound record;
};

TEST_F(Capture, ARecordingHoldsTheInputInOrderAndIsAValidSound)
{
    const auto input = Ramp(20 * 1000);
    files.SetInput(input);
    ASSERT_TRUE(StartCaptureThreads(record, writer));
    Record(dir / "hello.wav", 5 * kBuffer);
    ASSERT_EQ(probe.WaitFor(1), std::vector<std::string>{"finished"});

    const auto data = ReadRecording(dir / "hello.wav");
    EXPECT_EQ(data.size() % kBuffer, 0u);
    // Five buffers asked for, plus at most the four still with the device
    // when the stop was posted; the one returned at stop is dropped.
    EXPECT_GE(data.size(), 5 * kBuffer);
    EXPECT_LE(data.size(), 9 * kBuffer);
    EXPECT_TRUE(IsPrefixOf(data, SampleBytes(input)));

    CWave wave(dir / "hello.wav");
    ASSERT_TRUE(wave.IsValid()) << wave.GetErrorText();
    EXPECT_EQ(wave.GetData(), data);
    EXPECT_TRUE(QuitCaptureThreads(record, writer));
}

TEST_F(Capture, AStopBeforeAnyBufferReturnedGivesA46ByteFile)
{
    files.SetInput(Ramp(20 * 1000));
    // Queued before the threads run, so the stop comes right after the start
    // and every buffer the device returned is drained, not written.
    record.PostThreadMessage(WM_RECORD_SETWRITER, 0, std::make_unique<CWriterRecord>(&writer));
    record.PostThreadMessage(WM_RECORD_START, 0, std::make_unique<CTextRecord>(dir / "empty.wav"));
    record.PostThreadMessage(WM_RECORD_STOP);
    record.CreateThread();
    writer.CreateThread();
    ASSERT_EQ(probe.WaitFor(1), std::vector<std::string>{"finished"});
    EXPECT_TRUE(ReadRecording(dir / "empty.wav").empty());
    EXPECT_EQ(ReadBytes(dir / "empty.wav").size(), 46u);
}

TEST_F(Capture, RecordingTwiceToOneNameReplacesTheFile)
{
    files.SetInput(Ramp(20 * 1000));
    ASSERT_TRUE(StartCaptureThreads(record, writer));
    Record(dir / "twice.wav", 15 * kBuffer);
    ASSERT_EQ(probe.WaitFor(1).size(), 1u);
    const auto first = ReadRecording(dir / "twice.wav");

    auto other = Ramp(20 * 1000);
    for (auto& s : other)
        s = static_cast<std::int16_t>(-s);
    files.SetInput(other);
    Record(dir / "twice.wav", kBuffer);
    ASSERT_EQ(probe.WaitFor(2), (std::vector<std::string>{"finished", "finished"}));
    const auto second = ReadRecording(dir / "twice.wav");
    EXPECT_GE(first.size(), 15 * kBuffer);
    EXPECT_LT(second.size(), first.size());
    EXPECT_TRUE(IsPrefixOf(second, SampleBytes(other)));
}

TEST_F(Capture, AFileThatCannotBeCreatedIsReportedAndTheNextRecordingWorks)
{
    files.SetInput(Ramp(20 * 1000));
    ASSERT_TRUE(StartCaptureThreads(record, writer));
    const std::string lost = dir / "no-such-folder/lost.wav";
    Record(lost, 0); // only the writer's stop can end it
    ASSERT_EQ(probe.WaitFor(1),
              std::vector<std::string>{"failed:Cannot create the file " + lost + ": No such file or directory"});

    // The failed recording's close reaches the writer before this start, so
    // a notice for it would show here.
    Record(dir / "after.wav", kBuffer);
    EXPECT_EQ(probe.WaitFor(2).back(), "finished");
    EXPECT_EQ(probe.WaitFor(2).size(), 2u) << "the failed recording must not finish as well";
    EXPECT_GE(ReadRecording(dir / "after.wav").size(), kBuffer);
}

TEST_F(Capture, AnInputThatCannotOpenIsReportedAndTheStopAfterItDoesNothing)
{
    files.SetInput(Ramp(20 * 1000));
    files.Use("kestrune_no_such_device");
    ASSERT_TRUE(StartCaptureThreads(record, writer));
    Record(dir / "never.wav", 0);
    const auto events = probe.WaitFor(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(std::regex_match(events[0], std::regex("failed:WAVEIN:[0-9a-f]+:.+"))) << events[0];
    record.PostThreadMessage(WM_RECORD_STOP);

    files.Use(CFileSoundDevice::kInput);
    Record(dir / "works.wav", kBuffer);
    EXPECT_EQ(probe.WaitFor(2), (std::vector<std::string>{events[0], "finished"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "never.wav"));
}

TEST_F(Capture, QuittingWhileRecordingCompletesTheFileFirst)
{
    const auto input = Ramp(20 * 1000);
    files.SetInput(input);
    ASSERT_TRUE(StartCaptureThreads(record, writer));
    Record(dir / "quit.wav", 0);
    EXPECT_TRUE(QuitCaptureThreads(record, writer));
    EXPECT_EQ(probe.WaitFor(1), std::vector<std::string>{"finished"});
    const auto data = ReadRecording(dir / "quit.wav");
    EXPECT_TRUE(IsPrefixOf(data, SampleBytes(input)));
}

TEST_F(Capture, AFullDiskEndsTheRecordingAndKeepsAValidFile)
{
    const auto input = Ramp(20 * 1000);
    files.SetInput(input);
    ASSERT_TRUE(StartCaptureThreads(record, writer));
    // A file-size limit stands in for the full disk: room for the header,
    // three buffers and half of a fourth.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 46 + 3 * kBuffer + kBuffer / 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string path = dir / "full.wav";
    Record(path, 0); // only the writer's stop can end it
    const auto events = probe.WaitFor(1);
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(events, std::vector<std::string>{"failed:Cannot write the file " + path + ": File too large"});
    const auto data = ReadRecording(path);
    EXPECT_EQ(data.size(), 3 * kBuffer) << "the half-written buffer is taken back";
    EXPECT_TRUE(IsPrefixOf(data, SampleBytes(input)));
}

TEST(Writer, ALateBufferIsDroppedAndTheFileIsCompleteAtClose)
{
    ScratchDir dir;
    CNotifyProbe probe;
    CWriteSoundFile writer;
    writer.SetNotifyWindow(&probe);
    auto buffer = [](std::int16_t value) {
        auto header = std::make_unique<CWaveHdr>(kBuffer);
        header->data = SampleBytes(std::vector<std::int16_t>(kBuffer / 2, value));
        header->dwBytesRecorded = kBuffer;
        return header;
    };
    auto open = std::make_unique<COpenRecord>();
    open->fileName = dir / "late.wav";
    writer.PostThreadMessage(WM_WRITE_OPEN, 0, std::move(open));
    writer.PostThreadMessage(WM_WRITE_DATA, 0, buffer(100));
    writer.PostThreadMessage(WM_WRITE_CLOSE);
    writer.PostThreadMessage(WM_WRITE_DATA, 0, buffer(200)); // late
    writer.PostThreadMessage(WM_WRITE_CLOSE); // no file open: no second notice
    writer.PostThreadMessage(WM_WRITE_QUIT);
    writer.CreateThread();
    ASSERT_TRUE(writer.WaitForEnd(5s));
    EXPECT_EQ(probe.WaitFor(1), std::vector<std::string>{"finished"}) << "the thread has ended: all is said";
    EXPECT_EQ(ReadRecording(dir / "late.wav"), SampleBytes(std::vector<std::int16_t>(kBuffer / 2, 100)));
}

// With no writer to pass it on, the failure is kept for the owner, and
// nothing is said from the capture thread.
TEST(Writer, WithNoWindowToTellAFailureIsKept)
{
    CFileSoundDevice files;
    files.Use("kestrune_no_such_device");
    RecordingNotifier notifier;
    CRecordSound record;
    record.PostThreadMessage(WM_RECORD_START, 0, std::make_unique<CTextRecord>("/tmp/x.wav"));
    record.PostThreadMessage(WM_RECORD_QUIT);
    record.CreateThread();
    ASSERT_TRUE(record.WaitForEnd(5s));
    EXPECT_TRUE(std::regex_match(record.UntoldFailure(), std::regex("WAVEIN:[0-9a-f]+:.+"))) << record.UntoldFailure();
    EXPECT_TRUE(notifier.notices.empty());
}

} // namespace
