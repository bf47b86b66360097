#include "live/LivePlayer.h"

#include <algorithm>
#include <cmath>

namespace {

// How often a wait looks at the stop request and tells the observer: as
// seldom as a block is written, so that a playing wakes twice a second.
constexpr WallNs kWaitSlice = 500'000'000;
// Samples read from an output at once.
constexpr size_t kReadChunk = 65536;
// How long after the first write a device is watched for taking samples
// faster than real time.
constexpr WallNs kPacingProbe = 2 * kNsPerSecond;
// The measured error is smoothed over about this long: the device's
// position is seen in coarse steps, and its drift is slow.
constexpr WallNs kSmoothing = 500'000'000;
// The most silence added in one write, so the device's buffer never has to
// take much more than the lead.
constexpr int64_t kMostAdded = kLiveRate / 10;

int64_t FramesToNs(int64_t frames) { return frames * kNsPerSecond / kLiveRate; }

} // namespace

CLivePlayer::CLivePlayer(ISampleSource& source, ILiveSink& sink, ILiveClock& clock)
    : CLivePlayer(source, sink, clock, Settings{})
{
}

CLivePlayer::CLivePlayer(ISampleSource& source, ILiveSink& sink, ILiveClock& clock, const Settings& settings)
    : m_source(&source), m_sink(sink), m_clock(clock), m_settings(settings)
{
}

void CLivePlayer::SetMarks(std::vector<CLiveMark> marks)
{
    m_marks = std::move(marks);
}

uint64_t CLivePlayer::SampleDueAt(WallNs origin, WallNs now)
{
    if (now <= origin)
        return 0;
    const __int128 scaled = static_cast<__int128>(now - origin) * kLiveRate;
    return static_cast<uint64_t>((scaled + kNsPerSecond - 1) / kNsPerSecond);
}

WallNs CLivePlayer::DueAt(uint64_t sample) const
{
    return m_origin + static_cast<WallNs>(static_cast<__int128>(sample) * kNsPerSecond / kLiveRate);
}

void CLivePlayer::Offer(CLiveOffer offer)
{
    std::lock_guard lock(m_offerMutex);
    m_offered = std::make_unique<CLiveOffer>(std::move(offer));
}

LiveEnd CLivePlayer::Play(WallNs origin, const std::atomic<bool>& stop)
{
    m_origin = origin;
    m_pending.reset();
    for (;;) {
        const uint64_t first = SampleDueAt(m_origin, m_clock.Now());
        if (first >= m_source->GetTotalSamples() && !TakeOffer(false))
            return LiveEnd::AlreadyOver;
        if (m_pending) {
            AdoptBeforeStart();
            continue;
        }
        Begin(first);
        const Wait waited = WaitUntil(DueAt(first), first, stop);
        if (waited == Wait::Stopped)
            return LiveEnd::Stopped;
        if (waited == Wait::Due)
            break;
        AdoptBeforeStart();
    }
    const size_t wanted = m_settings.blockSamples + m_settings.minSilence;
    for (;;) {
        bool more = Fill(wanted);
        if (TakeOffer(true) || m_pending) {
            if (FindSwitch())
                more = Fill(wanted);
        }
        if (!more)
            break;
        const size_t count = NextBlockSize();
        const Wait waited = m_paced ? WaitUntil(DueAt(m_pos), m_pos, stop) : (WaitForRoom(stop) ? Wait::Due : Wait::Stopped);
        if (waited == Wait::Stopped)
            return LiveEnd::Stopped;
        WriteBlock(count, m_clock.Now());
    }
    m_sink.Drain();
    return LiveEnd::Finished;
}

void CLivePlayer::Begin(uint64_t first)
{
    m_source->Seek(first);
    m_pos = m_scanned = first;
    m_ahead.clear();
    m_aheadStart = 0;
    m_silences.clear();
    m_openRun = UINT64_MAX;
    m_atEnd = false;
    m_written = 0;
    m_measured = m_paced = false;
    m_added = m_removed = 0;
    m_nextMark = static_cast<size_t>(
        std::lower_bound(m_marks.begin(), m_marks.end(), first,
                         [](const CLiveMark& mark, uint64_t sample) { return mark.sample < sample; })
        - m_marks.begin());
}

// Moves an offer handed over since into m_pending; true when there was one.
// While playing, its samples are counted from the playing output's origin.
bool CLivePlayer::TakeOffer(bool playing)
{
    std::unique_ptr<CLiveOffer> offered;
    {
        std::lock_guard lock(m_offerMutex);
        offered = std::move(m_offered);
    }
    if (!offered)
        return false;
    m_pending = std::make_unique<CPending>();
    m_pending->offer = std::move(*offered);
    m_pending->from = m_pending->searched = m_pos;
    if (playing) {
        CLiveOffer& offer = m_pending->offer;
        const int64_t shift =
            static_cast<int64_t>(static_cast<__int128>(offer.origin - m_origin) * kLiveRate / kNsPerSecond);
        offer.source = std::make_unique<CShiftedSource>(std::move(offer.source), shift);
        offer.source->Seek(m_pos);
        for (CLiveMark& mark : offer.marks)
            mark.sample = static_cast<uint64_t>(std::max<int64_t>(0, static_cast<int64_t>(mark.sample) + shift));
    }
    return true;
}

// Nothing has sounded yet: the offer simply replaces the output, its first
// sample at its own time.
void CLivePlayer::AdoptBeforeStart()
{
    CLiveOffer offer = std::move(m_pending->offer);
    m_pending.reset();
    m_owned = std::move(offer.source);
    m_source = m_owned.get();
    m_origin = offer.origin;
    m_marks = std::move(offer.marks);
    if (m_observer)
        m_observer->OnSwitch(offer.id, 0, m_origin);
}

void CLivePlayer::ReadPending(uint64_t upTo)
{
    CPending& p = *m_pending;
    while (!p.atEnd && p.from + p.ahead.size() < upTo) {
        const size_t from = p.ahead.size();
        p.ahead.resize(from + kReadChunk);
        const size_t got = p.offer.source->Read(p.ahead.data() + from, kReadChunk);
        p.ahead.resize(from + got);
        p.atEnd = got == 0;
    }
}

// Looks, in what both outputs have read ahead, for the first sample from
// which both stay silent for a silence's length, and switches there. True
// when it switched.
bool CLivePlayer::FindSwitch()
{
    CPending& p = *m_pending;
    const uint64_t needed = m_settings.minSilence;
    for (;;) {
        // Past its end an output is silent; once the playing one has ended
        // the search goes on in the new one alone.
        const uint64_t limit = m_atEnd ? p.searched + needed + m_settings.blockSamples : m_scanned;
        ReadPending(limit);
        const uint64_t newEnd = p.from + p.ahead.size();
        for (; p.searched < limit; ++p.searched) {
            const uint64_t s = p.searched;
            const bool oldSilent = s >= m_scanned || m_ahead[m_aheadStart + (s - m_pos)] == 0;
            const bool newSilent = s >= newEnd || p.ahead[s - p.from] == 0;
            p.zeros = oldSilent && newSilent ? p.zeros + 1 : 0;
            if (p.zeros == needed || (s >= m_scanned && s >= newEnd && p.atEnd)) {
                // A silence both share may have begun in what was written.
                SwitchAt(std::max(s + 1 - p.zeros, m_pos));
                return true;
            }
        }
        if (!m_atEnd)
            return false;
    }
}

// From `sample` on the offer's samples are played.
void CLivePlayer::SwitchAt(uint64_t sample)
{
    CPending& p = *m_pending;
    // Whatever of the old output lay beyond its end up to here is silence.
    m_ahead.resize(m_aheadStart + (sample - m_pos), 0);
    if (sample < p.from + p.ahead.size())
        m_ahead.insert(m_ahead.end(), p.ahead.begin() + static_cast<std::ptrdiff_t>(sample - p.from), p.ahead.end());
    // The silence the old output was in goes on in the new one.
    uint64_t runBegin = m_openRun != UINT64_MAX && m_openRun <= sample ? m_openRun : sample;
    for (const auto& [begin, end] : m_silences) {
        if (begin <= sample && sample < end)
            runBegin = std::min(runBegin, begin);
    }
    std::erase_if(m_silences, [&](const auto& run) { return run.second > sample; });
    m_openRun = runBegin;
    m_scanned = sample;
    m_atEnd = p.atEnd;
    ScanSilence(m_aheadStart + (sample - m_pos));

    std::erase_if(m_marks, [&](const CLiveMark& mark) { return mark.sample >= sample; });
    for (CLiveMark& mark : p.offer.marks) {
        if (mark.sample >= sample)
            m_marks.push_back(std::move(mark));
    }
    m_nextMark = static_cast<size_t>(
        std::lower_bound(m_marks.begin(), m_marks.end(), m_pos,
                         [](const CLiveMark& mark, uint64_t at) { return mark.sample < at; })
        - m_marks.begin());
    m_owned = std::move(p.offer.source);
    m_source = m_owned.get();
    const uint64_t id = p.offer.id;
    m_pending.reset();
    if (m_observer)
        m_observer->OnSwitch(id, sample, DueAt(sample));
}

CLivePlayer::Wait CLivePlayer::WaitUntil(WallNs when, uint64_t sample, const std::atomic<bool>& stop)
{
    for (WallNs now = m_clock.Now(); now < when; now = m_clock.Now()) {
        if (stop)
            return Wait::Stopped;
        if (m_written == 0) {
            if (TakeOffer(false))
                return Wait::Offered;
            if (m_observer)
                m_observer->OnStatus({now, sample, false, 0, false});
        }
        m_clock.SleepUntil(std::min(when, now + kWaitSlice));
    }
    return stop ? Wait::Stopped : Wait::Due;
}

// Waits while the device holds more than the lead: fed by its own
// consumption, it keeps the lead whatever the clock does (a step of the clock
// is made up in the silences).
bool CLivePlayer::WaitForRoom(const std::atomic<bool>& stop)
{
    int64_t delay = 0;
    WallNs at = 0;
    while (!stop && m_sink.GetDelay(delay, at)) {
        const WallNs ahead = FramesToNs(delay) - m_settings.leadNs;
        if (ahead <= 0)
            break;
        const WallNs now = m_clock.Now();
        m_clock.SleepUntil(now + std::min(ahead, kWaitSlice));
    }
    return !stop;
}

// Keeps `wanted` samples read ahead of the position (fewer at the end);
// false when nothing is left to play.
bool CLivePlayer::Fill(size_t wanted)
{
    if (m_aheadStart > (1u << 16)) {
        m_ahead.erase(m_ahead.begin(), m_ahead.begin() + static_cast<std::ptrdiff_t>(m_aheadStart));
        m_aheadStart = 0;
    }
    while (!m_atEnd && m_ahead.size() - m_aheadStart < wanted) {
        const size_t from = m_ahead.size();
        m_ahead.resize(from + kReadChunk);
        const size_t got = m_source->Read(m_ahead.data() + from, kReadChunk);
        m_ahead.resize(from + got);
        m_atEnd = got == 0;
        ScanSilence(from);
    }
    return m_ahead.size() > m_aheadStart;
}

void CLivePlayer::ScanSilence(size_t from)
{
    for (size_t i = from; i < m_ahead.size(); ++i, ++m_scanned) {
        if (m_ahead[i] == 0) {
            if (m_openRun == UINT64_MAX)
                m_openRun = m_scanned;
        } else if (m_openRun != UINT64_MAX) {
            if (m_scanned - m_openRun >= m_settings.minSilence)
                m_silences.emplace_back(m_openRun, m_scanned);
            m_openRun = UINT64_MAX;
        }
    }
    if (m_atEnd && m_openRun != UINT64_MAX) {
        if (m_scanned - m_openRun >= m_settings.minSilence)
            m_silences.emplace_back(m_openRun, m_scanned);
        m_openRun = UINT64_MAX;
    }
}

// Where in the next `count` samples zeros may be added or removed: the
// offset and how many, or {0, 0}. The read-ahead covers a whole short run
// beyond the block, so a run still open here is a long one.
std::pair<size_t, size_t> CLivePlayer::AdjustableZeros(size_t count) const
{
    const uint64_t end = m_pos + count;
    auto fit = [&](uint64_t begin, uint64_t stop) -> std::pair<size_t, size_t> {
        const uint64_t a = std::max(begin + m_settings.silenceEdge, m_pos);
        const uint64_t b = std::min(stop, end);
        return a < b ? std::pair<size_t, size_t>(a - m_pos, b - a) : std::pair<size_t, size_t>(0, 0);
    };
    for (const auto& [begin, stop] : m_silences) {
        if (begin >= end)
            break;
        if (stop >= m_settings.silenceEdge) {
            auto found = fit(begin, stop - m_settings.silenceEdge);
            if (found.second > 0)
                return found;
        }
    }
    if (m_openRun != UINT64_MAX && m_scanned - m_openRun >= m_settings.minSilence)
        return fit(m_openRun, UINT64_MAX);
    return {0, 0};
}

size_t CLivePlayer::NextBlockSize()
{
    size_t count = std::min(m_settings.blockSamples, m_ahead.size() - m_aheadStart);
    while (m_nextMark < m_marks.size() && m_marks[m_nextMark].sample < m_pos)
        ++m_nextMark;
    // A mark at the block's first sample is told with it; the block ends
    // before the next one, so that it is told too.
    size_t next = m_nextMark;
    while (next < m_marks.size() && m_marks[next].sample == m_pos)
        ++next;
    if (next < m_marks.size())
        count = static_cast<size_t>(std::min<uint64_t>(count, m_marks[next].sample - m_pos));
    if (m_paced) {
        // A device paced by the clock sounds a sample when it is written:
        // every sound after silence begins a write of its own.
        const int16_t* in = m_ahead.data() + m_aheadStart;
        for (size_t i = 1; i < count; ++i) {
            if (in[i] != 0 && in[i - 1] == 0)
                return i;
        }
    }
    return count;
}

// Where in the next `count` samples zeros go in (positive) or out, and how
// many, to make up the measured error.
CLivePlayer::CChange CLivePlayer::ChooseChange(size_t count) const
{
    if (m_paced || !m_measured || std::llabs(m_errorNs) <= m_settings.toleranceNs)
        return {};
    const auto [offset, zeros] = AdjustableZeros(count);
    if (zeros == 0)
        return {};
    const int64_t wanted = std::llround(static_cast<double>(m_errorNs) * kLiveRate / kNsPerSecond);
    return {offset, wanted > 0 ? -std::min<int64_t>(wanted, static_cast<int64_t>(zeros))
                               : std::min<int64_t>(-wanted, kMostAdded)};
}

void CLivePlayer::WriteBlock(size_t count, WallNs writtenAt)
{
    while (!m_silences.empty() && m_silences.front().second <= m_pos)
        m_silences.pop_front();
    const int16_t* in = m_ahead.data() + m_aheadStart;
    const CChange change = ChooseChange(count);
    const uint64_t blockFrame = m_written;
    if (change.samples == 0) {
        m_sink.Write(in, count);
        m_written += count;
    } else {
        m_out.assign(in, in + change.at);
        if (change.samples > 0)
            m_out.insert(m_out.end(), static_cast<size_t>(change.samples), 0);
        m_out.insert(m_out.end(), in + change.at + (change.samples < 0 ? -change.samples : 0), in + count);
        m_sink.Write(m_out.data(), m_out.size());
        m_written += m_out.size();
        (change.samples > 0 ? m_added : m_removed) += std::llabs(change.samples);
        m_errorNs += FramesToNs(change.samples);
    }
    if (blockFrame == 0)
        m_firstWrite = writtenAt;
    const uint64_t blockSample = m_pos;
    m_pos += count;
    m_aheadStart += count;

    CDelay delay;
    delay.known = m_sink.GetDelay(delay.frames, delay.at);
    Measure(delay, writtenAt, blockSample);
    if (m_nextMark < m_marks.size() && m_marks[m_nextMark].sample == blockSample) {
        // The mark is the block's first sample, after any zeros added before it.
        const uint64_t markFrame =
            blockFrame + (change.at == 0 && change.samples > 0 ? static_cast<uint64_t>(change.samples) : 0);
        ReportOnset(delay, writtenAt, markFrame);
    }
    if (m_observer)
        m_observer->OnStatus({writtenAt, blockSample, true, m_errorNs, m_paced});
}

void CLivePlayer::Measure(const CDelay& delay, WallNs writtenAt, uint64_t blockSample)
{
    if (delay.known && !m_paced && delay.at - m_firstWrite < kPacingProbe) {
        // A device that has taken clearly more than real time allows plays
        // nothing itself (a file or null device): the clock paces it from now.
        // It shows at once; looking only then keeps a later step of the
        // clock from making a real device look like one.
        const double realFrames = static_cast<double>(delay.at - m_firstWrite) * kLiveRate / kNsPerSecond;
        const double taken = static_cast<double>(m_written) - static_cast<double>(delay.frames);
        if (taken > realFrames * 1.01 + static_cast<double>(m_settings.leadNs) * kLiveRate / kNsPerSecond / 2) {
            m_paced = true;
            m_measured = false;
        }
    }
    if (m_paced) {
        m_errorNs = writtenAt - DueAt(blockSample);
    } else if (delay.known) {
        const int64_t raw = delay.at + FramesToNs(delay.frames) - DueAt(m_pos);
        const WallNs since = std::clamp<WallNs>(delay.at - m_measuredAt, 0, kSmoothing);
        m_errorNs = m_measured ? m_errorNs + (raw - m_errorNs) * since / (since + kSmoothing) : raw;
        m_measured = true;
        m_measuredAt = delay.at;
    }
}

void CLivePlayer::ReportOnset(const CDelay& delay, WallNs writtenAt, uint64_t markFrame)
{
    const CLiveMark& mark = m_marks[m_nextMark++];
    WallNs sounds = writtenAt;
    if (!m_paced && delay.known) {
        // A sample never sounds before it is written.
        const int64_t queuedAfter = static_cast<int64_t>(m_written - markFrame);
        sounds = std::max(writtenAt, delay.at + FramesToNs(delay.frames - queuedAfter));
    }
    if (m_observer)
        m_observer->OnOnset(mark, sounds, sounds - DueAt(mark.sample));
}
