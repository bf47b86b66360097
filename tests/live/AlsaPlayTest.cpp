#include <gtest/gtest.h>

#include <atomic>

#include "live/AlsaSink.h"
#include "live/LivePlayer.h"
#include "tests/platform/FileSoundDevice.h"
#include "tests/support/TestSupport.h"

namespace {

struct CStretch {
    size_t at;
    std::vector<int16_t> samples;
};

std::vector<CStretch> NonZeroStretches(const std::vector<int16_t>& samples)
{
    std::vector<CStretch> stretches;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] == 0)
            continue;
        if (i == 0 || samples[i - 1] == 0)
            stretches.push_back({i, {}});
        stretches.back().samples.push_back(samples[i]);
    }
    return stretches;
}

std::vector<int16_t> AsSamples(const std::vector<uint8_t>& bytes)
{
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return samples;
}

class COnsets : public ILiveObserver {
public:
    void OnOnset(const CLiveMark& mark, WallNs, int64_t errorNs) override { seen.emplace_back(mark.sample, errorNs); }
    std::vector<std::pair<uint64_t, int64_t>> seen;
};

// Through the ALSA device that writes to a file: the played stream holds
// the file's sounds whole, in order and at their distances, and each onset
// was written when due by the system clock.
TEST(LiveAlsa, FileDeviceGetsTheSoundsOnTime)
{
    CFileSoundDevice device;
    ScratchDir dir;
    std::vector<int16_t> samples(22050 * 2, 0);
    auto put = [&](size_t from, size_t count) {
        for (size_t i = 0; i < count; ++i)
            samples[from + i] = static_cast<int16_t>(100 + (from + i) % 20000);
    };
    put(4000, 6000);
    put(22050, 8000);
    put(40000, 2000);
    const std::string path = dir / "out.wav";
    WriteWav(path, samples);

    CWavSource source(path);
    CAlsaSink sink(CFileSoundDevice::kOutput);
    CSystemClock clock;
    CLivePlayer player(source, sink, clock);
    player.SetMarks({{4000, "a"}, {22050, "b"}, {40000, "c"}});
    COnsets onsets;
    player.SetObserver(&onsets);
    std::atomic<bool> stop{false};
    const WallNs origin = clock.Now() + 300'000'000;

    ASSERT_EQ(player.Play(origin, stop), LiveEnd::Finished);
    // Paced by the clock, not taken at the file's speed: the last block is
    // written no earlier than its lead before it is due.
    const CLivePlayer::Settings settings;
    const WallNs lastWrite = origin + 2 * kNsPerSecond - settings.leadNs
                             - static_cast<WallNs>(settings.blockSamples) * kNsPerSecond / kLiveRate;
    EXPECT_GE(clock.Now(), lastWrite);

    const auto played = NonZeroStretches(AsSamples(device.Output()));
    const auto expected = NonZeroStretches(samples);
    ASSERT_EQ(played.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(played[i].samples, expected[i].samples) << i;
        EXPECT_EQ(played[i].at - played[0].at, expected[i].at - expected[0].at) << i;
    }
    // Real time on a shared machine: the simulated tests hold the player to
    // 10 ms; here a late wake-up must not fail the path.
    ASSERT_EQ(onsets.seen.size(), 3u);
    for (const auto& [sample, error] : onsets.seen)
        EXPECT_LE(std::llabs(error), 30'000'000) << sample;
}

TEST(LiveAlsa, UnknownDeviceIsRefusedWithItsName)
{
    CFileSoundDevice device;
    try {
        CAlsaSink sink("kestrune_no_such_device");
        FAIL() << "opened";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("kestrune_no_such_device"), std::string::npos) << e.what();
    }
}

} // namespace
