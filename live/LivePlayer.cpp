#include "live/LivePlayer.h"

#include <algorithm>
#include <cmath>

namespace {

// How often a wait looks at the stop request and tells the observer.
constexpr WallNs kWaitSlice = 50'000'000;
// How long after the first write a device is watched for taking samples
// faster than real time.
constexpr WallNs kPacingProbe = 2 * kNsPerSecond;

int64_t FramesToNs(int64_t frames) { return frames * kNsPerSecond / kLiveRate; }

} // namespace

CLivePlayer::CLivePlayer(ISampleSource& source, ILiveSink& sink, ILiveClock& clock)
    : CLivePlayer(source, sink, clock, Settings{})
{
}

CLivePlayer::CLivePlayer(ISampleSource& source, ILiveSink& sink, ILiveClock& clock, const Settings& settings)
    : m_source(source), m_sink(sink), m_clock(clock), m_settings(settings)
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

LiveEnd CLivePlayer::Play(WallNs origin, const std::atomic<bool>& stop)
{
    m_origin = origin;
    const uint64_t first = SampleDueAt(origin, m_clock.Now());
    if (first >= m_source.GetTotalSamples())
        return LiveEnd::AlreadyOver;
    m_source.Seek(first);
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

    if (!WaitUntil(DueAt(first), first, stop))
        return LiveEnd::Stopped;
    while (Fill(m_settings.blockSamples + m_settings.minSilence)) {
        const size_t count = NextBlockSize();
        if (!(m_paced ? WaitUntil(DueAt(m_pos), m_pos, stop) : WaitForRoom(stop)))
            return LiveEnd::Stopped;
        WriteBlock(count, m_clock.Now());
    }
    m_sink.Drain();
    return LiveEnd::Finished;
}

bool CLivePlayer::WaitUntil(WallNs when, uint64_t sample, const std::atomic<bool>& stop)
{
    for (WallNs now = m_clock.Now(); now < when; now = m_clock.Now()) {
        if (stop)
            return false;
        if (m_observer && m_written == 0)
            m_observer->OnStatus({now, sample, false, 0, false});
        m_clock.SleepUntil(std::min(when, now + kWaitSlice));
    }
    return !stop;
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
        m_ahead.resize(from + 4096);
        const size_t got = m_source.Read(m_ahead.data() + from, 4096);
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
    if (m_nextMark < m_marks.size() && m_marks[m_nextMark].sample > m_pos)
        count = static_cast<size_t>(std::min<uint64_t>(count, m_marks[m_nextMark].sample - m_pos));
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
    // Added silence is spread over several writes, so the device's buffer
    // never has to take much more than the lead.
    const int64_t mostAdded = 10 * static_cast<int64_t>(m_settings.blockSamples);
    return {offset, wanted > 0 ? -std::min<int64_t>(wanted, static_cast<int64_t>(zeros))
                               : std::min<int64_t>(-wanted, mostAdded)};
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
        m_errorNs = m_measured ? m_errorNs + (raw - m_errorNs) / 20 : raw;
        m_measured = true;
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
