#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <random>

#include "live/LivePlayer.h"
#include "tests/live/SimulatedDevice.h"

namespace {

constexpr WallNs kMs = 1'000'000;
constexpr uint64_t kRate = 22050;
// 2026-12-16 14:00:00 UTC.
constexpr WallNs kOrigin = 1797429600LL * kNsPerSecond;

uint64_t Samples(double seconds) { return static_cast<uint64_t>(seconds * kRate); }

// Every minute: a 3 s message on the minute, one of 1.5 s with 40 ms of
// zeros inside it, and at 30 s two messages 0.2 s apart (a gap shorter than
// a silence the player may touch).
std::vector<CSynthMessage> EveryMinute(int minutes)
{
    std::vector<CSynthMessage> messages;
    for (int m = 0; m < minutes; ++m) {
        const uint64_t minute = Samples(60.0 * m);
        messages.push_back({minute, Samples(3)});
        messages.push_back({minute + Samples(12.3), Samples(1.5), Samples(0.5), Samples(0.04)});
        messages.push_back({minute + Samples(30), Samples(4.2), Samples(2), Samples(0.2)});
    }
    return messages;
}

std::vector<CLiveMark> MarksOf(const std::vector<CSynthMessage>& messages)
{
    std::vector<CLiveMark> marks;
    for (const CSynthMessage& m : messages)
        marks.push_back({m.start, "m" + std::to_string(m.start)});
    return marks;
}

class COnsetLog : public ILiveObserver {
public:
    void OnOnset(const CLiveMark&, WallNs, int64_t errorNs) override { errors.push_back(errorNs); }
    std::vector<int64_t> errors;
};

struct DriftCase {
    const char* name;
    double ppm;
    bool instant;
};

void PrintTo(const DriftCase& c, std::ostream* os) { *os << c.name; }

class LivePlayerDrift : public ::testing::TestWithParam<DriftCase> {};

// Two simulated hours: every stretch of sound reaches the device whole and
// in order, and sounds within 10 ms of its moment.
TEST_P(LivePlayerDrift, EveryOnsetOnTimeAndEveryMessageWhole)
{
    const DriftCase& c = GetParam();
    std::mt19937 random(42);
    CSimClock clock(kOrigin - 3 * kNsPerSecond, 2 * kMs, random);
    CSimDevice device(clock, c.ppm, kMs / 3, random, c.instant);
    const auto messages = EveryMinute(120);
    CSynthSource source(messages, Samples(7200));
    CLivePlayer player(source, device, clock);
    player.SetMarks(MarksOf(messages));
    COnsetLog log;
    player.SetObserver(&log);
    std::atomic<bool> stop{false};

    ASSERT_EQ(player.Play(kOrigin, stop), LiveEnd::Finished);

    EXPECT_FALSE(device.RanDry());
    const auto expected = source.Expected();
    const auto& played = device.Stretches();
    ASSERT_EQ(played.size(), expected.size());
    int64_t worst = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("stretch at file sample " + std::to_string(expected[i].frame));
        ASSERT_EQ(played[i].length, expected[i].length);
        ASSERT_EQ(played[i].hash, expected[i].hash);
        const WallNs due = kOrigin + static_cast<WallNs>(expected[i].frame * kNsPerSecond / kRate);
        worst = std::max<int64_t>(worst, std::llabs(played[i].sounds - due));
        ASSERT_LE(std::llabs(played[i].sounds - due), 10 * kMs);
        // Stretches of one message keep their distance to the sample.
        if (i > 0 && expected[i].frame - expected[i - 1].frame < Samples(1)) {
            ASSERT_EQ(played[i].frame - played[i - 1].frame, expected[i].frame - expected[i - 1].frame);
        }
    }
    RecordProperty("worst_onset_error_us", static_cast<int>(worst / 1000));

    // What was added makes up for the device's own rate over the file.
    const double drift = c.instant ? 0.0 : c.ppm * 1e-6 * kRate * 7200;
    EXPECT_NEAR(static_cast<double>(player.GetAdjustment()), drift, 10 * kRate / 1000.0);
    // The player's own measure of each onset agrees with the device.
    ASSERT_EQ(log.errors.size(), messages.size());
    for (int64_t error : log.errors)
        ASSERT_LE(std::llabs(error), 10 * kMs);
}

INSTANTIATE_TEST_SUITE_P(Devices, LivePlayerDrift,
                         ::testing::Values(DriftCase{"exact", 0, false}, DriftCase{"fast500ppm", 500, false},
                                           DriftCase{"slow500ppm", -500, false},
                                           DriftCase{"fileLike", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Messages closer together than one write are each told at their onset,
// the first of a playing too, on a real-like device and on a file-like one
// (which is found out only after its first writes, so told early there).
TEST(LivePlayer, TellsEveryOnsetOfMessagesCloserThanAWrite)
{
    const std::vector<CSynthMessage> messages = {
        {0, Samples(0.05)}, {Samples(0.1), Samples(0.05)}, {Samples(0.2), Samples(0.05)}, {Samples(2), Samples(1)}};
    for (const bool instant : {false, true}) {
        SCOPED_TRACE(instant ? "file-like" : "real-like");
        std::mt19937 random(7);
        CSimClock clock(kOrigin - kNsPerSecond, kMs, random);
        CSimDevice device(clock, 0, kMs / 3, random, instant);
        CSynthSource source(messages, Samples(4));
        CLivePlayer player(source, device, clock);
        player.SetMarks(MarksOf(messages));
        COnsetLog log;
        player.SetObserver(&log);
        std::atomic<bool> stop{false};
        ASSERT_EQ(player.Play(kOrigin, stop), LiveEnd::Finished);
        ASSERT_EQ(log.errors.size(), messages.size());
        for (size_t i = 0; i < log.errors.size() && !instant; ++i)
            EXPECT_LE(std::llabs(log.errors[i]), 10 * kMs) << i;
    }
}

class CStepAt : public ILiveObserver {
public:
    CStepAt(CSimClock& clock, WallNs at, WallNs by) : m_clock(clock), m_at(at), m_by(by) {}
    void OnStatus(const CLiveStatus& status) override
    {
        if (!m_done && status.now >= m_at) {
            m_clock.Step(m_by);
            m_done = true;
        }
    }

private:
    CSimClock& m_clock;
    WallNs m_at, m_by;
    bool m_done = false;
};

// When the system clock is stepped (a time server corrects it), the device
// is still fed whole, and within a minute the onsets follow the clock again.
TEST(LivePlayer, FollowsASteppedClockWithoutBreakingASound)
{
    for (WallNs step : {-kNsPerSecond, kNsPerSecond}) {
        SCOPED_TRACE("step " + std::to_string(step / kMs) + " ms");
        std::mt19937 random(11);
        CSimClock clock(kOrigin - kNsPerSecond, 2 * kMs, random);
        CSimDevice device(clock, 100, kMs / 3, random);
        const auto messages = EveryMinute(10);
        CSynthSource source(messages, Samples(600));
        CLivePlayer player(source, device, clock);
        const WallNs stepAt = kOrigin + 150 * kNsPerSecond;
        CStepAt stepper(clock, stepAt, step);
        player.SetObserver(&stepper);
        std::atomic<bool> stop{false};

        ASSERT_EQ(player.Play(kOrigin, stop), LiveEnd::Finished);

        EXPECT_FALSE(device.RanDry());
        const auto expected = source.Expected();
        const auto& played = device.Stretches();
        ASSERT_EQ(played.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(played[i].hash, expected[i].hash) << i;
            const WallNs due = kOrigin + static_cast<WallNs>(expected[i].frame * kNsPerSecond / kRate);
            if (due < stepAt || due > stepAt + 60 * kNsPerSecond) {
                ASSERT_LE(std::llabs(played[i].sounds - due), 10 * kMs) << i;
            }
        }
        // A clock put back means a second more to play, and the other way.
        const double drift = 100e-6 * kRate * 600;
        EXPECT_NEAR(static_cast<double>(player.GetAdjustment()), drift - step * 1e-9 * kRate, 10 * kRate / 1000.0);
    }
}

struct JoinCase {
    const char* name;
    WallNs startedAt;
    LiveEnd end;
    uint64_t firstSample;
};

void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.name; }

class LivePlayerJoin : public ::testing::TestWithParam<JoinCase> {};

// Started late, the first sample played is the one due at that moment, and
// it sounds then; after the end nothing is played.
TEST_P(LivePlayerJoin, StartsAtTheSampleDue)
{
    const JoinCase& c = GetParam();
    std::mt19937 random(7);
    CSimClock clock(c.startedAt, 0, random);
    CSimDevice device(clock, 0, 0, random);
    // One long message: every sample tells its place.
    CSynthSource source({{0, Samples(3600)}}, Samples(3600));
    CLivePlayer player(source, device, clock);
    std::atomic<bool> stop{false};

    ASSERT_EQ(player.Play(kOrigin, stop), c.end);
    if (c.end == LiveEnd::AlreadyOver) {
        EXPECT_TRUE(device.FirstSamples().empty());
        return;
    }
    ASSERT_FALSE(device.FirstSamples().empty());
    for (size_t i = 0; i < device.FirstSamples().size(); ++i)
        ASSERT_EQ(device.FirstSamples()[i], source.SampleAt(c.firstSample + i)) << i;
    const WallNs due = kOrigin + static_cast<WallNs>(c.firstSample * kNsPerSecond / kRate);
    EXPECT_LE(std::llabs(device.FirstSounds() - due), kMs);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, LivePlayerJoin,
    ::testing::Values(JoinCase{"early", kOrigin - 5 * kNsPerSecond, LiveEnd::Finished, 0},
                      JoinCase{"late", kOrigin + (37 * 60 + 12) * kNsPerSecond + 500 * kMs, LiveEnd::Finished,
                               (37 * 60 + 12) * kRate + kRate / 2},
                      JoinCase{"betweenSamples", kOrigin + kNsPerSecond + 10, LiveEnd::Finished, kRate + 1},
                      JoinCase{"afterEnd", kOrigin + 3600 * kNsPerSecond, LiveEnd::AlreadyOver, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LivePlayer, SampleDueAtRoundsUpToTheNextSample)
{
    EXPECT_EQ(CLivePlayer::SampleDueAt(kOrigin, kOrigin - 1), 0u);
    EXPECT_EQ(CLivePlayer::SampleDueAt(kOrigin, kOrigin), 0u);
    EXPECT_EQ(CLivePlayer::SampleDueAt(kOrigin, kOrigin + 1), 1u);
    EXPECT_EQ(CLivePlayer::SampleDueAt(kOrigin, kOrigin + 24 * 3600 * kNsPerSecond), 24 * 3600 * kRate);
}

class CStopAfter : public ILiveObserver {
public:
    CStopAfter(std::atomic<bool>& stop, WallNs at) : m_stop(stop), m_at(at) {}
    void OnStatus(const CLiveStatus& status) override
    {
        if (status.now >= m_at)
            m_stop = true;
    }

private:
    std::atomic<bool>& m_stop;
    WallNs m_at;
};

// A stop request ends the wait or the playing at once.
TEST(LivePlayer, StopsWhileWaitingAndWhilePlaying)
{
    for (WallNs stopAt : {kOrigin - 2 * kNsPerSecond, kOrigin + 10 * kNsPerSecond}) {
        std::mt19937 random(1);
        CSimClock clock(kOrigin - 5 * kNsPerSecond, 0, random);
        CSimDevice device(clock, 0, 0, random);
        CSynthSource source({{0, Samples(60)}}, Samples(60));
        CLivePlayer player(source, device, clock);
        std::atomic<bool> stop{false};
        CStopAfter stopper(stop, stopAt);
        player.SetObserver(&stopper);
        EXPECT_EQ(player.Play(kOrigin, stop), LiveEnd::Stopped);
        EXPECT_LT(clock.Now(), stopAt + kNsPerSecond);
    }
}

// Offers another output when the clock reaches a moment, and keeps what the
// player said of the switch.
class COfferAt : public ILiveObserver {
public:
    COfferAt(CLivePlayer& player, WallNs at, std::function<CLiveOffer()> make)
        : m_player(player), m_at(at), m_make(std::move(make))
    {
    }
    void OnStatus(const CLiveStatus& status) override
    {
        if (!m_offered && status.now >= m_at) {
            m_offered = true;
            m_player.Offer(m_make());
        }
    }
    void OnSwitch(uint64_t offer, uint64_t sample, WallNs sounds) override
    {
        switches.push_back({offer, sample, sounds});
    }
    struct Switch {
        uint64_t offer, sample;
        WallNs sounds;
    };
    std::vector<Switch> switches;

private:
    CLivePlayer& m_player;
    WallNs m_at;
    std::function<CLiveOffer()> m_make;
    bool m_offered = false;
};

struct SwitchCase {
    const char* name;
    WallNs offerAt;                   // from the origin
    WallNs newOrigin;                 // from the origin
    std::vector<CSynthMessage> next;  // the new output's messages
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class LivePlayerSwitch : public ::testing::TestWithParam<SwitchCase> {};

// Every 10 s a 2 s message with a gap of zeros inside, and one of 1 s at 4 s.
std::vector<CSynthMessage> EveryTenSeconds(double shift = 0, double moveSecond = 0)
{
    std::vector<CSynthMessage> messages;
    for (int s = 0; s < 120; s += 10) {
        messages.push_back({Samples(s + shift), Samples(2), Samples(0.5), Samples(0.1)});
        messages.push_back({Samples(s + 4 + shift + (s >= 30 ? moveSecond : 0)), Samples(1)});
    }
    return messages;
}

// An offered output takes over at a sample where both are silent: every
// sound before it is the old one's and every one after it the new one's,
// whole, on time by the new output's own origin.
TEST_P(LivePlayerSwitch, TakesTheNewOutputAtASilenceOfBoth)
{
    const SwitchCase& c = GetParam();
    std::mt19937 random(5);
    CSimClock clock(kOrigin - kNsPerSecond, 2 * kMs, random);
    CSimDevice device(clock, 300, kMs / 3, random);
    const auto old = EveryTenSeconds();
    CSynthSource source(old, Samples(120));
    CLivePlayer player(source, device, clock);
    player.SetMarks(MarksOf(old));
    CSynthSource* next = nullptr;
    COfferAt offerer(player, kOrigin + c.offerAt, [&] {
        auto made = std::make_unique<CSynthSource>(c.next, Samples(120));
        next = made.get();
        return CLiveOffer{7, std::move(made), kOrigin + c.newOrigin, MarksOf(c.next)};
    });
    player.SetObserver(&offerer);
    std::atomic<bool> stop{false};

    ASSERT_EQ(player.Play(kOrigin, stop), LiveEnd::Finished);

    ASSERT_EQ(offerer.switches.size(), 1u);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(offerer.switches[0].offer, 7u);
    const int64_t shift = static_cast<int64_t>(Samples(c.newOrigin / 1e9));
    const uint64_t at = offerer.switches[0].sample; // in the old output's samples
    if (c.offerAt > 0) {
        EXPECT_GE(kOrigin + static_cast<WallNs>(at * kNsPerSecond / kRate), kOrigin + c.offerAt);
        // Within seconds of the offer: the next silence of both.
        EXPECT_LT(static_cast<WallNs>(at * kNsPerSecond / kRate), c.offerAt + 5 * kNsPerSecond);
        for (uint64_t s = at; s < at + kRate / 4; ++s) {
            ASSERT_EQ(source.SampleAt(s), 0) << s;
            ASSERT_EQ(static_cast<int64_t>(s) < shift ? 0 : next->SampleAt(s - shift), 0) << s;
        }
    }
    // The old output's sounds before the switch, the new one's after it.
    std::vector<CSimDevice::Stretch> expected;
    for (const auto& stretch : source.Expected()) {
        if (stretch.frame < at)
            expected.push_back(stretch);
    }
    for (auto stretch : next->Expected()) {
        if (static_cast<int64_t>(stretch.frame) + shift < static_cast<int64_t>(at))
            continue;
        stretch.frame += shift;
        expected.push_back(stretch);
    }
    const auto& played = device.Stretches();
    ASSERT_EQ(played.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("stretch at sample " + std::to_string(expected[i].frame));
        ASSERT_EQ(played[i].hash, expected[i].hash);
        const WallNs due = kOrigin + static_cast<WallNs>(expected[i].frame * kNsPerSecond / kRate);
        ASSERT_LE(std::llabs(played[i].sounds - due), 3 * kMs);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LivePlayerSwitch,
    ::testing::Values(SwitchCase{"messageMoved", 21 * kNsPerSecond, 0, EveryTenSeconds(0, 1.5)},
                      SwitchCase{"everyStartLater", 33 * kNsPerSecond, 15 * kNsPerSecond, EveryTenSeconds()},
                      SwitchCase{"everyStartEarlier", 33 * kNsPerSecond, -5 * kNsPerSecond, EveryTenSeconds()},
                      SwitchCase{"beforeTheStart", -kNsPerSecond / 2, 3 * kNsPerSecond, EveryTenSeconds()}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
