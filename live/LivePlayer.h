#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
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
    // An offered output took over: from `sample` on (which sounds at
    // `sounds`) the player plays it.
    virtual void OnSwitch(uint64_t /*offer*/, uint64_t /*sample*/, WallNs /*sounds*/) {}
};

// Another output to go on with, when it and the one playing are both silent.
struct CLiveOffer {
    uint64_t id = 0;                       // told back by OnSwitch
    std::unique_ptr<ISampleSource> source; // the new output from its first sample
    WallNs origin = 0;                     // when its first sample sounds
    std::vector<CLiveMark> marks;          // in its own samples, in order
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
        int64_t leadNs = 300'000'000;     // how far ahead of the sound the device is fed
        int64_t toleranceNs = 100'000;  // an error this small is left alone
        size_t blockSamples = kLiveRate / 2; // one write: 500 ms, so the player sleeps between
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

    // Hands over another output; any thread. The player takes it at the
    // first sample not yet given to the device from which both outputs are
    // silent for a silence's length (`minSilence`), so no sound of either is
    // cut or shifted; before the start it takes it at once. A later offer
    // replaces one not taken yet.
    void Offer(CLiveOffer offer);

    // What was added (positive) or removed, in samples, in all.
    int64_t GetAdjustment() const { return m_added - m_removed; }

private:
    // An offer being taken: the new output's samples from `from` on, read
    // in step with the playing one, until both fall silent together.
    struct CPending {
        CLiveOffer offer;
        std::vector<int16_t> ahead;
        uint64_t from = 0, searched = 0, zeros = 0;
        bool atEnd = false;
    };
    enum class Wait { Due, Stopped, Offered };

    WallNs DueAt(uint64_t sample) const;
    void Begin(uint64_t first);
    bool TakeOffer(bool playing);
    void AdoptBeforeStart();
    bool FindSwitch();
    void ReadPending(uint64_t upTo);
    void SwitchAt(uint64_t sample);
    Wait WaitUntil(WallNs when, uint64_t sample, const std::atomic<bool>& stop);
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

    ISampleSource* m_source;
    std::unique_ptr<ISampleSource> m_owned; // an offered source once taken
    ILiveSink& m_sink;
    ILiveClock& m_clock;
    Settings m_settings;
    ILiveObserver* m_observer = nullptr;
    std::vector<CLiveMark> m_marks;
    size_t m_nextMark = 0;
    std::mutex m_offerMutex;
    std::unique_ptr<CLiveOffer> m_offered; // guarded by m_offerMutex
    std::unique_ptr<CPending> m_pending;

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
    int64_t m_errorNs = 0;     // smoothed over the last half second
    WallNs m_measuredAt = 0;
    bool m_paced = false;
    int64_t m_added = 0, m_removed = 0;
};
