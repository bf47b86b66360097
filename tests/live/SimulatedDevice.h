#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "live/LiveClock.h"
#include "live/LiveSink.h"
#include "live/SampleSource.h"

// Simulated time: it moves only when the player waits (waking up to
// `wakeJitterNs` late, as a busy system does) or a device makes it wait.
// The wall clock it shows may be stepped away from the true time, which the
// devices keep.
class CSimClock : public ILiveClock {
public:
    CSimClock(WallNs start, WallNs wakeJitterNs, std::mt19937& random);
    WallNs Now() override { return m_now + m_step; }
    void SleepUntil(WallNs when) override;
    WallNs TrueNow() const { return m_now; }
    void AdvanceTo(WallNs trueTime);
    void Step(WallNs by) { m_step += by; }
    WallNs GetStep() const { return m_step; }

private:
    WallNs m_now;
    WallNs m_step = 0;
    std::uniform_int_distribution<WallNs> m_wake;
    std::mt19937& m_random;
};

// A sound device with a clock of its own: it starts at the first write and
// sounds `ppm` parts per million faster than 22,050 Hz (negative: slower).
// Its position is seen in steps of 32 frames with a time stamp that is up to
// `stampJitterNs` off. `instant`: it takes every sample at once, as a file
// does, and a sample "sounds" when it is written. It keeps each stretch of
// non-zero samples it sounded, with the time of its first one.
class CSimDevice : public ILiveSink {
public:
    struct Stretch {
        uint64_t frame = 0; // the device's frame count at its start
        WallNs sounds = 0;  // by the wall clock as it was then
        uint64_t length = 0;
        uint64_t hash = 1469598103934665603ULL;
    };

    CSimDevice(CSimClock& clock, double ppm, WallNs stampJitterNs, std::mt19937& random, bool instant = false);
    void Write(const int16_t* samples, size_t count) override;
    bool GetDelay(int64_t& frames, WallNs& at) override;
    void Drain() override;

    const std::vector<Stretch>& Stretches() const { return m_stretches; }
    const std::vector<int16_t>& FirstSamples() const { return m_first; }
    WallNs FirstSounds() const { return m_start; }
    bool RanDry() const { return m_ranDry; }

private:
    uint64_t Played(WallNs at) const;
    WallNs SoundsAt(uint64_t frame) const;

    CSimClock& m_clock;
    double m_rate;
    bool m_instant;
    std::uniform_int_distribution<WallNs> m_stamp;
    std::mt19937& m_random;
    WallNs m_start = 0;
    uint64_t m_written = 0;
    bool m_ranDry = false;
    bool m_inStretch = false;
    std::vector<Stretch> m_stretches;
    std::vector<int16_t> m_first;
};

// A made-up output file: silence with messages of non-zero samples, each
// sample telling its message and place, and message-internal gaps of zeros.
struct CSynthMessage {
    uint64_t start = 0, length = 0;
    uint64_t gapAt = 0, gapLength = 0; // zeros inside, counted from the start
};

class CSynthSource : public ISampleSource {
public:
    CSynthSource(std::vector<CSynthMessage> messages, uint64_t total);
    uint64_t GetTotalSamples() const override { return m_total; }
    void Seek(uint64_t sample) override { m_pos = sample; }
    size_t Read(int16_t* samples, size_t count) override;
    int16_t SampleAt(uint64_t sample) const;
    // The stretches of non-zero samples a faithful device would sound.
    std::vector<CSimDevice::Stretch> Expected() const;

private:
    std::vector<CSynthMessage> m_messages;
    uint64_t m_total, m_pos = 0;
};
