/*
 * Provides a simulated clock and sound device, and a source whose samples can be computed from
 * their position. Time moves when the player sleeps, or when the device makes it wait for buffer
 * room or for the end of the sound. Write splits what it receives into stretches of non-zero
 * samples and hashes them; Expected derives the same kind of stretches directly from the messages,
 * so the two lists can be compared.
 */
#include "tests/live/SimulatedDevice.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint64_t kPointerStep = 32;
constexpr uint64_t kCapacity = 22050 / 2;

// The result depends on the order of the samples, so swapped ones are noticed. The cast to 16 bits
// keeps the sign of a negative sample from spreading over the upper bits.
void AddToHash(uint64_t& hash, int16_t sample)
{
    hash = (hash ^ static_cast<uint16_t>(sample)) * 1099511628211ULL;
}

} // namespace

CSimClock::CSimClock(WallNs start, WallNs wakeJitterNs, std::mt19937& random)
    : m_now(start), m_wake(0, wakeJitterNs), m_random(random)
{
}

void CSimClock::SleepUntil(WallNs when)
{
    // `when` is in shown time, so the step is taken off first: with a step of +2 s, a shown 10 s
    // is a true 8 s. A moment already past does not move time back, but the wake delay is still
    // added.
    m_now = std::max(m_now, when - m_step) + m_wake(m_random);
}

void CSimClock::AdvanceTo(WallNs trueTime)
{
    m_now = std::max(m_now, trueTime);
}

CSimDevice::CSimDevice(CSimClock& clock, double ppm, WallNs stampJitterNs, std::mt19937& random, bool instant)
    : m_clock(clock), m_rate(22050.0 * (1.0 + ppm * 1e-6)), m_instant(instant),
      m_stamp(-stampJitterNs, stampJitterNs), m_random(random)
{
}

uint64_t CSimDevice::Played(WallNs at) const
{
    if (m_instant)
        return m_written;
    const double frames = std::floor(static_cast<double>(at - m_start) * m_rate / 1e9);
    // At exactly 22,050 Hz, 2 ms give 44 frames, reported as 32. Times before the start count as
    // 0, and no more is played than was written.
    const uint64_t played = static_cast<uint64_t>(std::max(0.0, frames)) / kPointerStep * kPointerStep;
    return std::min(played, m_written);
}

WallNs CSimDevice::SoundsAt(uint64_t frame) const
{
    return m_instant ? m_clock.TrueNow() : m_start + static_cast<WallNs>(std::llround(frame * 1e9 / m_rate));
}

void CSimDevice::Write(const int16_t* samples, size_t count)
{
    // An empty first write leaves `m_written` at 0, so the next write sets the start again.
    if (m_written == 0)
        m_start = m_clock.TrueNow();
    if (!m_instant) {
        // The next frame was due before now, so the buffer ran empty; the flag is never cleared.
        if (SoundsAt(m_written) < m_clock.TrueNow())
            m_ranDry = true;
        // Room for the whole write (or a full buffer, for a longer one).
        while (m_written + std::min<uint64_t>(count, kCapacity) - Played(m_clock.TrueNow()) > kCapacity)
            m_clock.AdvanceTo(m_clock.TrueNow() + 1'000'000);
    }
    for (size_t i = 0; i < count; ++i, ++m_written) {
        if (m_first.size() < 64)
            m_first.push_back(samples[i]);
        // A single zero ends a stretch, so the next non-zero sample opens a new one.
        if (samples[i] == 0) {
            m_inStretch = false;
            continue;
        }
        if (!m_inStretch)
            m_stretches.push_back({m_written, SoundsAt(m_written) + m_clock.GetStep()});
        m_inStretch = true;
        ++m_stretches.back().length;
        AddToHash(m_stretches.back().hash, samples[i]);
    }
}

bool CSimDevice::GetDelay(int64_t& frames, WallNs& at)
{
    if (m_written == 0)
        return false;
    // Because the position is rounded down, this can be up to 31 frames too many.
    frames = static_cast<int64_t>(m_written - Played(m_clock.TrueNow()));
    at = m_clock.Now() + (m_instant ? 0 : m_stamp(m_random));
    return true;
}

void CSimDevice::Drain()
{
    if (!m_instant)
        m_clock.AdvanceTo(SoundsAt(m_written));
}

CSynthSource::CSynthSource(std::vector<CSynthMessage> messages, uint64_t total)
    : m_messages(std::move(messages)), m_total(total)
{
}

// The messages must be sorted by start, since the search takes the last one starting at or before
// `sample`.
int16_t CSynthSource::SampleAt(uint64_t sample) const
{
    auto after = std::upper_bound(m_messages.begin(), m_messages.end(), sample,
                                  [](uint64_t s, const CSynthMessage& m) { return s < m.start; });
    if (after == m_messages.begin())
        return 0;
    const CSynthMessage& m = *(after - 1);
    const uint64_t offset = sample - m.start;
    if (offset >= m.length || (offset >= m.gapAt && offset < m.gapAt + m.gapLength))
        return 0;
    // The value lies between 1 and 30000: never zero, which would split a stretch, and within
    // int16_t.
    return static_cast<int16_t>(1 + (m.start * 7919 + offset * 104729) % 30000);
}

size_t CSynthSource::Read(int16_t* samples, size_t count)
{
    // The inner min keeps a position beyond the end from wrapping; such a read returns 0.
    count = static_cast<size_t>(std::min<uint64_t>(count, m_total - std::min(m_pos, m_total)));
    for (size_t i = 0; i < count; ++i)
        samples[i] = SampleAt(m_pos + i);
    m_pos += count;
    return count;
}

// `sounds` stays 0, so times must be checked separately. Messages need a zero between them and
// gaps must lie strictly inside, or the device's stretches would differ from these.
std::vector<CSimDevice::Stretch> CSynthSource::Expected() const
{
    std::vector<CSimDevice::Stretch> stretches;
    auto add = [&](uint64_t from, uint64_t to) {
        CSimDevice::Stretch stretch{from, 0, to - from};
        for (uint64_t s = from; s < to; ++s)
            AddToHash(stretch.hash, SampleAt(s));
        stretches.push_back(stretch);
    };
    for (const CSynthMessage& m : m_messages) {
        if (m.gapLength == 0) {
            add(m.start, m.start + m.length);
        } else {
            // Start 100, length 50 and a gap of 5 at 20 give the stretches 100 to 119 and 125 to
            // 149.
            add(m.start, m.start + m.gapAt);
            add(m.start + m.gapAt + m.gapLength, m.start + m.length);
        }
    }
    return stretches;
}
