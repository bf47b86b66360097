/*
 * Tests recording and playback against file-backed ALSA devices. For recording, prepared buffers
 * are handed to CWaveIn, filled from a known ramp and posted back as messages, which the test
 * takes from an inbox thread that is never started. For playback, PlayWaveFile runs to the end and
 * the bytes that reached the device are compared with the source. The remaining tests pin the
 * error numbers and the exact texts for calls out of order, bad files and unknown devices.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "core/TextException.h"
#include "platform/MessageIds.h"
#include "platform/PlaySound.h"
#include "platform/SoundDevice.h"
#include "platform/WaveIn.h"
#include "tests/platform/FileSoundDevice.h"

namespace {

using namespace std::chrono_literals;

// A thread whose loop never runs: what is posted to it waits to be taken.
class CInbox : public CMessageThread {
public:
    // Equal bounds pick out a single id. The test thread takes the messages itself, since
    // CreateThread is never called on an inbox.
    std::optional<CThreadMessage> Take(unsigned id) { return PeekMessage(id, id); }
    // The next message of this id, waiting at most 5 s for it.
    std::optional<CThreadMessage> WaitFor(unsigned id)
    {
        // A steady clock keeps the limit at 5 s even if the system time is changed.
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (auto m = Take(id))
                return m;
            std::this_thread::sleep_for(1ms);
        }
        return std::nullopt;
    }
};

// AddBuffer refuses a header that has not been prepared. 2000 bytes are 1000 mono 16-bit samples,
// about 45 ms at 22050 Hz.
std::unique_ptr<CWaveHdr> PreparedBuffer(CWaveIn& device)
{
    auto header = std::make_unique<CWaveHdr>(2000);
    device.PrepareHeader(*header);
    return header;
}

TEST(WaveIn, FillsTheAddedBuffersInOrderAndPostsThemBack)
{
    CFileSoundDevice files;
    // 3000 samples are 6000 bytes, exactly the three buffers added below, so no read goes past the
    // end of the input.
    const auto input = Ramp(3000);
    files.SetInput(input);
    CInbox inbox;
    CWaveIn device;
    ASSERT_EQ(device.Open(CFileSoundDevice::kInput, CWaveFormat::Pcm16Mono(22050), inbox.GetThreadId()), 0);
    // Take does not wait, so the open message must already be queued when Open returns.
    EXPECT_TRUE(inbox.Take(MM_WIM_OPEN));
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(device.AddBuffer(PreparedBuffer(device)), 0);
    ASSERT_EQ(device.Start(), 0);

    const auto expected = SampleBytes(input);
    for (int i = 0; i < 3; ++i) {
        auto message = inbox.WaitFor(MM_WIM_DATA);
        ASSERT_TRUE(message) << "buffer " << i << " never came back";
        EXPECT_EQ(message->wParam, reinterpret_cast<std::uintptr_t>(&device));
        // Ownership of the header passes to the test here, and it is freed at the end of each
        // pass, after being unprepared.
        auto header = message->TakeRecord<CWaveHdr>();
        ASSERT_TRUE(header);
        EXPECT_EQ(header->dwBytesRecorded, 2000u);
        // An exact match, so the in-queue flag must have been cleared as well.
        EXPECT_EQ(header->dwFlags, WHDR_DONE | WHDR_PREPARED);
        // Buffer i must hold the bytes from i * 2000 on: the third starts at byte 4000, which is
        // sample 2000. A lost or swapped buffer would show up here.
        EXPECT_TRUE(std::equal(header->data.begin(), header->data.end(), expected.begin() + i * 2000));
        EXPECT_EQ(device.UnprepareHeader(*header), 0);
    }
    EXPECT_EQ(device.Stop(), 0);
    EXPECT_EQ(device.Close(), 0);
    EXPECT_TRUE(inbox.Take(MM_WIM_CLOSE));
}

TEST(WaveIn, ResetReturnsEveryPendingBufferMarkedDoneAndCloseWaitsForIt)
{
    CFileSoundDevice files;
    CInbox inbox;
    CWaveIn device;
    ASSERT_EQ(device.Open(CFileSoundDevice::kInput, CWaveFormat::Pcm16Mono(22050), inbox.GetThreadId()), 0);
    device.AddBuffer(PreparedBuffer(device));
    device.AddBuffer(PreparedBuffer(device));
    // The refusal must leave the device open, since the Reset that follows has to succeed.
    EXPECT_EQ(device.Close(), EBUSY) << "buffers are still with the device";
    EXPECT_EQ(device.Reset(), 0);
    for (int i = 0; i < 2; ++i) {
        // Reset must have posted both buffers before it returned, as Take does not wait. Start was
        // never called, so they come back with 0 bytes recorded.
        auto message = inbox.Take(MM_WIM_DATA);
        ASSERT_TRUE(message);
        auto header = message->TakeRecord<CWaveHdr>();
        EXPECT_EQ(header->dwBytesRecorded, 0u);
        EXPECT_TRUE(header->dwFlags & WHDR_DONE);
        EXPECT_FALSE(header->dwFlags & WHDR_INQUEUE);
    }
    EXPECT_FALSE(inbox.Take(MM_WIM_DATA));
    EXPECT_EQ(device.Close(), 0);
}

TEST(WaveIn, RefusesCallsOutOfOrderWithItsOwnErrorNumbers)
{
    CWaveIn device;
    // A device that was never opened answers with EBADFD, while an open one uses EINVAL for a bad
    // buffer and EBUSY for a conflict.
    EXPECT_EQ(device.Start(), EBADFD);
    EXPECT_EQ(device.Close(), EBADFD);
    EXPECT_EQ(device.AddBuffer(std::make_unique<CWaveHdr>(2000)), EBADFD);

    CFileSoundDevice files;
    CInbox inbox;
    ASSERT_EQ(device.Open(CFileSoundDevice::kInput, CWaveFormat::Pcm16Mono(22050), inbox.GetThreadId()), 0);
    EXPECT_EQ(device.AddBuffer(std::make_unique<CWaveHdr>(2000)), EINVAL) << "not prepared";
    auto queued = PreparedBuffer(device);
    // The buffer's ownership moves to the device, so a plain pointer is kept to ask about it.
    // Recording never starts, which keeps the buffer queued and the pointer valid.
    CWaveHdr* queuedHeader = queued.get();
    device.AddBuffer(std::move(queued));
    EXPECT_EQ(device.UnprepareHeader(*queuedHeader), EBUSY) << "still with the device";
    EXPECT_EQ(device.Open(CFileSoundDevice::kInput, CWaveFormat::Pcm16Mono(22050), 0), EBUSY);
    // The destructor resets and closes a device left open.
}

TEST(WaveIn, AnUnknownDeviceGivesAlsasOwnTextInTheWaveInForm)
{
    CFileSoundDevice files;
    CWaveIn device;
    int error = device.Open("kestrune_no_such_device", CWaveFormat::Pcm16Mono(22050), 0);
    ASSERT_NE(error, 0);
    EXPECT_FALSE(device.IsOpen());
    const std::string text = CWaveIn::FormatError(error);
    EXPECT_TRUE(std::regex_match(text, std::regex("WAVEIN:[0-9a-f]+:.+"))) << text;
    char prefix[32];
    // The number is written in lower-case hexadecimal without padding, followed by ALSA's text for
    // the same error.
    std::snprintf(prefix, sizeof prefix, "WAVEIN:%x:", static_cast<unsigned>(error));
    EXPECT_EQ(text, prefix + GetAlsaErrorText(error));
    EXPECT_EQ(CWaveIn::FormatError(2), "WAVEIN:2:No such file or directory");
}

TEST(PlayWaveFile, WritesTheFilesSamplesToTheDeviceAndReturnsAtTheEnd)
{
    ScratchDir dir;
    CFileSoundDevice files;
    files.Use(CFileSoundDevice::kOutput);
    const auto samples = Ramp(22050 + 7); // longer than one write, not a round count
    WriteWav(dir / "voice.wav", samples);
    PlayWaveFile(dir / "voice.wav");
    // The byte-for-byte comparison also catches a last partial write that is lost or padded with
    // silence.
    EXPECT_EQ(files.Output(), SampleBytes(samples));

    // Any PCM layout plays as it is: 8-bit stereo, 16-byte format chunk, a fact chunk.
    WavSpec stereo8{.channels = 2, .sampleRate = 11025, .bytesPerSecond = 22050, .blockAlign = 2,
                    .bitsPerSample = 8, .fmtSize = 16, .fact = true};
    // The same 44114 bytes are now declared as 22057 two-byte stereo frames. Equal output means
    // they were not converted, and that this playback replaced the first one in the output file.
    WriteWav(dir / "stereo8.wav", samples, stereo8);
    PlayWaveFile(dir / "stereo8.wav");
    EXPECT_EQ(files.Output(), SampleBytes(samples));
}

TEST(PlayWaveFile, RefusesWhatItCannotPlayWithAClearText)
{
    ScratchDir dir;
    CFileSoundDevice files;
    files.Use(CFileSoundDevice::kOutput);
    const auto good = MakeWavBytes(Ramp(100));
    // The header declares 100000 bytes, but 100 samples are just 200.
    auto cutShort = MakeWavBytes(Ramp(100), {.declaredDataSize = 100000});
    auto noData = std::vector<std::uint8_t>(good.begin(), good.begin() + 38);
    auto floatWav = MakeWavBytes(Ramp(100), {.formatTag = 3});
    // A block of 3 bytes fits 24-bit mono, so the refusal is for the sample size and not for a
    // mismatch between fields.
    auto bits24 = MakeWavBytes(Ramp(100), {.blockAlign = 3, .bitsPerSample = 24});
    auto notRiff = good;
    notRiff[0] = 'X';
    // Only the block size differs from the good file, so the refusal must come from that field.
    auto badAlign = MakeWavBytes(Ramp(100), {.blockAlign = 4});

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string text; // after the path
    };
    const std::vector<Case> cases = {
        {"empty.wav", {}, " is not a WAV file."},
        {"text.wav", {'h', 'e', 'l', 'l', 'o'}, " is not a WAV file."},
        {"notriff.wav", notRiff, " is not a WAV file."},
        {"nodata.wav", noData, " holds no sound data."},
        {"header.wav", MakeWavBytes({}), " holds no sound, only a header: there is nothing to play."},
        {"cutshort.wav", cutShort, " is cut short: its header declares more sound than the file holds."},
        {"float.wav", floatWav, " is not a PCM WAV file of 8 or 16 bits that can be played."},
        {"bits24.wav", bits24, " is not a PCM WAV file of 8 or 16 bits that can be played."},
        {"align.wav", badAlign, " is not a PCM WAV file of 8 or 16 bits that can be played."},
    };
    for (const auto& c : cases) {
        const std::string path = dir / c.name;
        WriteBytes(path, c.bytes);
        // The failure line is reached if nothing was thrown. Comparing the whole text also checks
        // that the path comes first.
        try {
            PlayWaveFile(path);
            ADD_FAILURE() << c.name << " was played";
        } catch (const CTextException& e) {
            EXPECT_EQ(e.GetText(), path + c.text) << c.name;
        }
    }
    try {
        PlayWaveFile(dir / "missing.wav");
        ADD_FAILURE() << "a missing file was played";
    } catch (const CTextException& e) {
        EXPECT_EQ(e.GetText(), "Cannot open " + (dir / "missing.wav") + ": No such file or directory");
    }
    // A FIFO would block the open until a writer came.
    FifoFixture fifo(dir / "fifo.wav");
    try {
        PlayWaveFile(dir / "fifo.wav");
        ADD_FAILURE() << "a FIFO was played";
    } catch (const CTextException& e) {
        EXPECT_EQ(e.GetText(), "Cannot open " + (dir / "fifo.wav") + ": it is not a regular file");
    }
}

TEST(PlayWaveFile, AnUnknownDeviceIsNamedInTheText)
{
    ScratchDir dir;
    CFileSoundDevice files;
    files.Use("kestrune_no_such_device");
    WriteWav(dir / "voice.wav", Ramp(100));
    try {
        PlayWaveFile(dir / "voice.wav");
        ADD_FAILURE() << "played on a device that does not exist";
    } catch (const CTextException& e) {
        // rfind with position 0 tests for a prefix. The rest of the text is the reason, which is
        // left unchecked.
        EXPECT_EQ(e.GetText().rfind("Cannot play on the sound device \"kestrune_no_such_device\": ", 0), 0u)
            << e.GetText();
    }
}

} // namespace
