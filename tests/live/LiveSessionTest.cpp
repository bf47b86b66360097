#include <gtest/gtest.h>

#include "live/LiveChange.h"
#include "live/LiveSession.h"
#include "core/WallTime.h"

namespace {

constexpr WallNs kS = kNsPerSecond;
constexpr WallNs kOrigin = 1797429600LL * kS;

// What the window and the status line show at a moment: the message
// sounding, the next one, the next start.
TEST(LiveSession, TellsWhatSoundsAndWhatComes)
{
    CLiveSession session;
    session.origin = kOrigin;
    session.entries = {{{}, {}, "go", 0, 22050}, {{}, {}, "ten", 10 * 22050, 12 * 22050},
                       {{}, {}, "one", 60 * 22050, 61 * 22050}};
    session.starts = {kOrigin, kOrigin + 60 * kS};
    const struct {
        WallNs at;
        const char* sounding;
        const char* next;
        WallNs nextStart;
    } cases[] = {
        {kOrigin - kS, nullptr, "go", kOrigin},
        {kOrigin, "go", "ten", kOrigin + 60 * kS},
        {kOrigin + kS, nullptr, "ten", kOrigin + 60 * kS},
        {kOrigin + 11 * kS, "ten", "one", kOrigin + 60 * kS},
        {kOrigin + 60 * kS, "one", nullptr, 0},
        {kOrigin + 62 * kS, nullptr, nullptr, 0},
    };
    for (const auto& c : cases) {
        const CLiveEntry* sounding = session.SoundingAt(c.at);
        const CLiveEntry* next = session.NextAfter(c.at);
        EXPECT_EQ(sounding ? sounding->name : "", c.sounding ? c.sounding : "") << (c.at - kOrigin) / kS;
        EXPECT_EQ(next ? next->name : "", c.next ? c.next : "") << (c.at - kOrigin) / kS;
        EXPECT_EQ(session.NextStartAfter(c.at), c.nextStart) << (c.at - kOrigin) / kS;
    }
    ASSERT_EQ(session.Marks().size(), 3u);
    EXPECT_EQ(session.Marks()[1].sample, 10u * 22050);
    EXPECT_EQ(session.Marks()[1].name, "ten");
}

std::string At(int seconds) { return FormatWallTime(kOrigin + seconds * kS); }

// A session of one start a minute from kOrigin with "go" on each start and
// "call" `callAt` seconds after it (none when negative).
CLiveSession Minutes(int starts, WallNs first, double callAt)
{
    CLiveSession session;
    session.origin = first;
    CHighTime start;
    start.SetTime(10, 0, 0);
    for (int i = 0; i < starts; ++i) {
        const CHighTime at = start + CHighTimeSpan(0, 0, i, 0);
        session.starts.push_back(first + i * 60 * kS);
        const uint64_t base = static_cast<uint64_t>(i) * 60 * 22050;
        session.entries.push_back({at, at, "go", base, base + 22050});
        if (callAt >= 0) {
            const auto off = static_cast<uint64_t>(callAt * 22050);
            session.entries.push_back({at + CHighTimeSpan(0, 0, 0, static_cast<int>(callAt),
                                                          static_cast<int>(callAt * 1000) % 1000),
                                       at, "call", base + off, base + off + 22050});
        }
    }
    return session;
}

// What a change tells: from the starts and each message's place after its
// start, only for what is still to come; the samples only when nothing else
// says it.
TEST(LiveChange, SaysWhatChangedInWhatIsToCome)
{
    const CLiveSession before = Minutes(5, kOrigin, 30);
    const struct {
        const char* name;
        CLiveSession after;
        SampleRanges differences;
        std::string text;
    } cases[] = {
        {"later", Minutes(5, kOrigin + 15 * 60 * kS, 30), {{0, 1}}, "every start 15 min later"},
        {"earlier", Minutes(5, kOrigin - 2 * 60 * kS, 30), {{0, 1}}, "every start 2 min earlier"},
        {"moved", Minutes(5, kOrigin, 31), {{0, 1}}, "call moved by +1.0 s (next at " + At(151) + ")"},
        {"removed", Minutes(5, kOrigin, -1), {{0, 1}}, "call removed"},
        {"fewer", Minutes(3, kOrigin, 30), {{0, 1}}, "starts now " + At(120) + " to " + At(120) + " (1 left, were 3)"},
        {"sound", Minutes(5, kOrigin, 30), {{3 * 60 * 22050 + 10, 3 * 60 * 22050 + 20}}, "the sound of go changed"},
        {"past", Minutes(5, kOrigin, 30), {{10, 20}}, "the output changed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeChange(before, c.after, c.differences, kOrigin + 100 * kS), c.text) << c.name;
}

} // namespace
