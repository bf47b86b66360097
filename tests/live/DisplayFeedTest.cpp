// The start clock follows what plays or, while nothing plays, what is saved:
// the feed hands the server each new schedule, and a playing's schedule is
// shown at the times it sounds.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "display/DisplayServer.h"
#include "live/DisplayFeed.h"
#include "live/LiveSession.h"
#include "core/WallTime.h"
#include "tests/display/RawHttp.h"
#include "tests/support/TestSupport.h"

namespace {

CHighTime At(int hour, int minute, int second = 0)
{
    CHighTime time;
    time.SetTime(hour, minute, second);
    return time;
}

CDisplaySchedule OneMessage(const std::string& name)
{
    CDisplaySchedule schedule;
    schedule.starts = {At(10, 0)};
    schedule.moments = {{At(10, 0), At(10, 0), name, 0, 0, name}};
    return schedule;
}

std::string Served(int port) { return Get(port, "/schedule.json").body; }

bool Shows(int port, const std::string& name) { return Served(port).find("\"name\":\"" + name + "\"") != std::string::npos; }

CStartEntry Runner(const CHighTime& start, const std::string& given, const std::string& place)
{
    CStartEntry entry;
    entry.timed = true;
    entry.start = start;
    entry.given = given;
    entry.family = "Berg";
    entry.place = place;
    return entry;
}

// A session of one message at 10:00 whose first sample the clock puts at
// `playedAt` today.
CLiveSession Session(const std::string& name, const CHighTime& playedAt)
{
    CLiveSession session;
    session.planOrigin = At(10, 0);
    session.planStarts = {At(10, 0), At(10, 1)};
    session.entries = {{At(10, 0), At(10, 0), name, 0, 100, name}};
    CStartList list;
    list.SetEntries({Runner(At(10, 1), "Ola", "Start 1"), Runner(At(10, 1), "Kari", "Start 2")});
    session.startList = std::make_shared<const CStartList>(std::move(list));
    session.origin = LocalWallTime(playedAt, CSystemClock().Now(), 0);
    return session;
}

// What plays wins over what is saved until it stops; a reading that fails
// leaves what was shown.
TEST(DisplayFeed, ShowsWhatPlaysElseWhatIsSaved)
{
    auto server = std::make_shared<CDisplayServer>();
    ASSERT_TRUE(server->Start(OneMessage("Before"), "127.0.0.1:0")) << server->GetErrorText();
    std::string saved = "Saved";
    CDisplayFeed feed(
        server,
        [&saved](std::string& why) -> std::optional<CDisplaySchedule> {
            if (saved.empty()) {
                why = "the configuration does not read";
                return std::nullopt;
            }
            return OneMessage(saved);
        },
        "");
    std::string why;
    ASSERT_TRUE(feed.ShowSaved(why));
    EXPECT_TRUE(Shows(server->GetPort(), "Saved"));

    saved.clear();
    EXPECT_FALSE(feed.ShowSaved(why));
    EXPECT_EQ(why, "the configuration does not read");
    EXPECT_TRUE(Shows(server->GetPort(), "Saved")) << "a failed reading keeps what was shown";

    feed.Play(Session("Played", At(10, 0)));
    ASSERT_TRUE(feed.Playing());
    saved = "SavedWhilePlaying";
    EXPECT_TRUE(feed.ShowSaved(why));
    EXPECT_TRUE(Shows(server->GetPort(), "Played")) << Served(server->GetPort());

    feed.Stopped();
    EXPECT_FALSE(feed.Playing());
    EXPECT_TRUE(Shows(server->GetPort(), "SavedWhilePlaying"));
}

// A change saved in a watched folder is served without being asked.
TEST(DisplayFeed, ServesAChangeSavedInTheWatchedFolder)
{
    ScratchDir dir;
    const std::string file = dir / "config.txt";
    std::ofstream(file) << "First";
    auto server = std::make_shared<CDisplayServer>();
    ASSERT_TRUE(server->Start(OneMessage("First"), "127.0.0.1:0"));
    CDisplayFeed feed(
        server,
        [file](std::string&) {
            std::string name;
            std::ifstream(file) >> name;
            return std::optional(OneMessage(name));
        },
        "");
    feed.Watch({dir.path().string()}, std::chrono::milliseconds(50));
    std::ofstream(file) << "Second";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!Shows(server->GetPort(), "Second") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(Shows(server->GetPort(), "Second")) << Served(server->GetPort());
}

// Played at 12:30 instead of 10:00, every time moves by 2:30; a start
// place keeps only its own entries.
TEST(DisplayFeed, ShowsAPlayingAtTheTimesItSounds)
{
    const CDisplaySchedule onTime = DisplayOfSession(Session("Go", At(10, 0)), "");
    ASSERT_EQ(onTime.starts.size(), 2u);
    EXPECT_EQ(onTime.starts[0], At(10, 0));
    EXPECT_EQ(onTime.entries.size(), 2u);

    const CDisplaySchedule moved = DisplayOfSession(Session("Go", At(12, 30)), "Start 2");
    EXPECT_EQ(moved.starts, (std::vector<CHighTime>{At(12, 30), At(12, 31)}));
    ASSERT_EQ(moved.moments.size(), 1u);
    EXPECT_EQ(moved.moments[0].moment, At(12, 30));
    EXPECT_EQ(moved.moments[0].start, At(12, 30));
    ASSERT_EQ(moved.entries.size(), 1u);
    EXPECT_EQ(moved.entries[0].name, "Kari Berg");
    EXPECT_EQ(moved.entries[0].start, At(12, 31));
}

} // namespace
