#include <gtest/gtest.h>

#include "live/LiveSession.h"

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

} // namespace
