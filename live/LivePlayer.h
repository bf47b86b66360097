#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "live/LiveClock.h"
#include "core/SoundFormat.h"
#include "live/LiveSink.h"
#include "live/SampleSource.h"

constexpr int kLiveRate = kSampleRate;

// A sample of the file worth reporting when it sounds: a message's onset.
struct CLiveMark {
    uint64_t sample = 0;
    std::string name;
};

struct CLiveStatus {
    WallNs now = 0;
    uint64_t sample = 0;  // the file's sample being written (the start while waiting)
    bool playing = false; // false while waiting for the start
    int64_t errorNs = 0;  // how late the device sounds the file (negative: early)
    bool paced = false;   // the device takes samples at once: the clock paces them
};

// What the player tells as it goes; called on the player's thread.
class ILiveObserver {
public:
    virtual ~ILiveObserver() = default;
    virtual void OnStatus(const CLiveStatus&) {}
    virtual void OnOnset(const CLiveMark&, WallNs /*sounds*/, int64_t /*errorNs*/) {}
};

enum class LiveEnd { Finished, Stopped, AlreadyOver };

// Plays a file so that its sample N sounds at origin + N / 22,050 s by the
// clock: it waits for the start, or joins at the sample due when it is late.
// It measures where the device is against the clock and keeps it in step by
// adding or removing samples only inside long runs of exact zeros, so no
// message is cut, stretched or shifted inside itself.
class CLivePlayer {
public:
    struct Settings {
        int64_t leadNs = 200'000'000;     // how far ahead of the sound the device is fed
        int64_t toleranceNs = 1'000'000;  // an error this small is left alone
        size_t blockSamples = 220;         // one write: 10 ms
        size_t minSilence = kLiveRate / 4; // zeros shorter than this are part of a sound
        size_t silenceEdge = kLiveRate / 20; // kept untouched at each end of a silence
    };

    CLivePlayer(ISampleSource& source, ILiveSink& sink, ILiveClock& clock);
    CLivePlayer(ISampleSource& source, ILiveSink& sink, ILiveClock& clock, const Settings& settings);

    void SetMarks(std::vector<CLiveMark> marks); // in sample order
    void SetObserver(ILiveObserver* observer) { m_observer = observer; }

    // The sample that should be sounding at `now` for a file starting at
    // `origin` (0 before the start).
    static uint64_t SampleDueAt(WallNs origin, WallNs now);

    // Plays to the end, or until `stop` becomes true.
    LiveEnd Play(WallNs origin, const std::atomic<bool>& stop);

    // What was added (positive) or removed, in samples, in all.
    int64_t GetAdjustment() const { return m_added - m_removed; }

private:
    WallNs DueAt(uint64_t sample) const;
    bool WaitUntil(WallNs when, uint64_t sample, const std::atomic<bool>& stop);
    bool WaitForRoom(const std::atomic<bool>& stop);
    bool Fill(size_t wanted);
    void ScanSilence(size_t from);
    std::pair<size_t, size_t> AdjustableZeros(size_t count) const;
    size_t NextBlockSize();
    struct CChange {
        size_t at = 0;
        int64_t samples = 0; // zeros added (positive) or removed
    };
    struct CDelay {
        bool known = false;
        int64_t frames = 0;
        WallNs at = 0;
    };
    CChange ChooseChange(size_t count) const;
    void WriteBlock(size_t count, WallNs writtenAt);
    void Measure(const CDelay& delay, WallNs writtenAt, uint64_t blockSample);
    void ReportOnset(const CDelay& delay, WallNs writtenAt, uint64_t markFrame);

    ISampleSource& m_source;
    ILiveSink& m_sink;
    ILiveClock& m_clock;
    Settings m_settings;
    ILiveObserver* m_observer = nullptr;
    std::vector<CLiveMark> m_marks;
    size_t m_nextMark = 0;

    WallNs m_origin = 0;
    // Samples read ahead, from file position m_pos.
    std::vector<int16_t> m_ahead;
    size_t m_aheadStart = 0;
    uint64_t m_pos = 0;
    bool m_atEnd = false;
    // Long runs of zeros found so far [begin, end) in file samples; the one
    // still open at the scanned end has no end yet.
    std::deque<std::pair<uint64_t, uint64_t>> m_silences;
    uint64_t m_scanned = 0;
    uint64_t m_openRun = UINT64_MAX;

    std::vector<int16_t> m_out;
    uint64_t m_written = 0;   // frames given to the device
    WallNs m_firstWrite = 0;
    bool m_measured = false;
    int64_t m_errorNs = 0;     // smoothed over the last writes
    bool m_paced = false;
    int64_t m_added = 0, m_removed = 0;
};
