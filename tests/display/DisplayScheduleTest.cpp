// The start clock's schedule: laying times of day on the right local date,
// the JSON the page reads, and the listen address.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "display/DisplaySchedule.h"
#include "display/DisplayServer.h"

namespace {

// Sets the process's time zone for one test.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard()
    {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

CHighTime At(int day, int hour, int minute, int second = 0)
{
    CHighTime time;
    time.SetDateTime(1601, 1, day, hour, minute, second);
    return time;
}

// ms since the epoch of a local date and time in the current zone.
int64_t LocalMs(int year, int month, int day, int hour, int minute, int second = 0)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm)) * 1000;
}

CDisplaySchedule Schedule(std::vector<CHighTime> starts, std::vector<CHighTime> moments)
{
    CDisplaySchedule schedule;
    schedule.starts = std::move(starts);
    for (const CHighTime& m : moments)
        schedule.moments.push_back({m, m, "m", 0, 0, "m"});
    return schedule;
}

// Every start of the plan shows, also one at which no message sounds.
TEST(DisplaySchedule, StartsComeFromThePlanSortedOnceAndMomentsInTimeOrder)
{
    COutputPlan plan;
    plan.starts = {At(1, 10, 0), At(1, 10, 1), At(1, 10, 2)};
    plan.sounds = {{At(1, 10, 0), At(1, 10, 0), "a"}, {At(1, 10, 0, 30), At(1, 10, 0), "b"},
                   {At(1, 10, 1), At(1, 10, 1), "a"}, {At(1, 10, 1, 30), At(1, 10, 1), "b"}};
    const CDisplaySchedule schedule = MakeDisplaySchedule(plan);
    EXPECT_EQ(schedule.starts, plan.starts);
    ASSERT_EQ(schedule.moments.size(), 4u);
    for (size_t i = 0; i < plan.sounds.size(); ++i) {
        EXPECT_EQ(schedule.moments[i].moment, plan.sounds[i].moment);
        EXPECT_EQ(schedule.moments[i].start, plan.sounds[i].start);
    }
}

// Runners read what a message says: a time message the clock time it speaks
// (its start plus its minutes), any other message its name.
TEST(DisplaySchedule, MessagesAreShownByWhatTheySayInTimeOrder)
{
    // The plan words each sound (the engine's rule); the clock keeps those
    // words and puts the sounds in time order.
    COutputPlan plan;
    plan.starts = {At(1, 23, 59)};
    plan.sounds = {{At(1, 23, 59, 10), At(1, 23, 59), "Time Message 2", 0, 0, "23:59"},
                   {At(1, 23, 59), At(1, 23, 59), "Go", 0, 0, "Go"},
                   {At(1, 23, 59, 1), At(1, 23, 59), "Time Message 1", 0, 0, "00:00"}};
    const CDisplaySchedule schedule = MakeDisplaySchedule(plan);
    ASSERT_EQ(schedule.moments.size(), 3u);
    const char* says[] = {"Go", "00:00", "23:59"};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(schedule.moments[i].says, says[i]) << i;
}

// Which local midnight the schedule is laid on, in a zone with summer time.
// The player's rule: the run going on, else the one to come within 12 hours,
// else the last one over.
TEST(DisplaySchedule, ScheduleDayIsTheDayThePlayerWouldPlay)
{
    ZoneGuard zone("Europe/Berlin");
    const CDisplaySchedule morning = Schedule({At(1, 9, 0), At(1, 10, 0)}, {At(1, 10, 0, 30)});
    // Runs past midnight: starts until 23:50, its last message at 00:10.
    const CDisplaySchedule night = Schedule({At(1, 22, 0), At(1, 23, 50)}, {At(2, 0, 10)});
    struct Case {
        const char* what;
        const CDisplaySchedule& schedule;
        int64_t now;
        int64_t day;
    } cases[] = {
        {"early morning, before the run", morning, LocalMs(2026, 7, 15, 6, 0), LocalMs(2026, 7, 15, 0, 0)},
        {"during the run", morning, LocalMs(2026, 7, 15, 9, 30), LocalMs(2026, 7, 15, 0, 0)},
        {"afternoon, after the run", morning, LocalMs(2026, 7, 15, 16, 0), LocalMs(2026, 7, 15, 0, 0)},
        {"late evening, tomorrow's run within 12 hours", morning, LocalMs(2026, 7, 15, 23, 0),
         LocalMs(2026, 7, 16, 0, 0)},
        {"night run, before midnight", night, LocalMs(2026, 7, 15, 23, 55), LocalMs(2026, 7, 15, 0, 0)},
        {"night run, past midnight", night, LocalMs(2026, 7, 16, 0, 5), LocalMs(2026, 7, 15, 0, 0)},
        {"night run, its last moment", night, LocalMs(2026, 7, 16, 0, 10), LocalMs(2026, 7, 15, 0, 0)},
        {"night run over, tonight's far", night, LocalMs(2026, 7, 16, 0, 11), LocalMs(2026, 7, 15, 0, 0)},
        {"tonight's run within 12 hours", night, LocalMs(2026, 7, 16, 12, 0), LocalMs(2026, 7, 16, 0, 0)},
        {"day after summer time began", morning, LocalMs(2026, 3, 29, 12, 0), LocalMs(2026, 3, 29, 0, 0)},
        {"night run over the change to winter time", night, LocalMs(2026, 10, 25, 0, 5), LocalMs(2026, 10, 24, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScheduleDayMs(c.schedule, c.now), c.day) << c.what;
}

TEST(DisplaySchedule, JsonGivesEpochTimesAndTheServersZone)
{
    ZoneGuard zone("Asia/Kolkata"); // +05:30, no summer time
    CDisplaySchedule schedule = Schedule({At(1, 14, 0), At(1, 14, 1)}, {});
    schedule.moments.push_back({At(1, 14, 0, 30) + CHighTimeSpan(0, 0, 0, 0, 500), At(1, 14, 0), "Go \"now\"", 0, 0, "Go!"});
    schedule.entries = {{At(1, 14, 0), "45", "Anna <b>Svensson</b>", "H21", "OK Linn\xc3\xa9", "Start 1"},
                        {At(1, 14, 1), "", "vacant", "D21", "", "Start 2"}};
    const int64_t now = LocalMs(2026, 12, 16, 13, 59, 50);
    const int64_t day = LocalMs(2026, 12, 16, 0, 0);
    const std::string json = ScheduleJson(schedule, now);
    const std::string entry1 = "{\"start\":" + std::to_string(now + 10'000) +
                               ",\"bib\":\"45\",\"name\":\"Anna \\u003cb\\u003eSvensson\\u003c/b\\u003e\",\"class\":\"H21\","
                               "\"club\":\"OK Linn\xc3\xa9\",\"place\":\"Start 1\"}";
    const std::string entry2 = "{\"start\":" + std::to_string(now + 70'000) +
                               ",\"bib\":\"\",\"name\":\"vacant\",\"class\":\"D21\",\"club\":\"\",\"place\":\"Start 2\"}";
    const std::string expected = "{\"serverTimeMs\":" + std::to_string(now) +
                                 ",\"utcOffsetMs\":19800000,\"place\":\"\",\"dayMs\":" + std::to_string(day) + ",\"starts\":[" +
                                 std::to_string(now + 10'000) + "," + std::to_string(now + 70'000) +
                                 "],\"moments\":[{\"at\":" + std::to_string(now + 40'500) +
                                 ",\"start\":" + std::to_string(now + 10'000) + ",\"name\":\"Go \\\"now\\\"\",\"says\":\"Go!\"}],"
                                 "\"entries\":[" + entry1 + "," + entry2 + "],\"places\":[\"Start 1\",\"Start 2\"]}";
    EXPECT_EQ(json, expected);
    // One start place: its entries only; the starts and moments stay.
    const std::string second = ScheduleJson(schedule, now, "Start 2");
    EXPECT_NE(second.find("\"place\":\"Start 2\","), std::string::npos);
    EXPECT_NE(second.find("\"entries\":[" + entry2 + "]"), std::string::npos) << second;
    EXPECT_NE(second.find("\"starts\":[" + std::to_string(now + 10'000)), std::string::npos) << second;
    EXPECT_EQ(UtcOffsetMs(now), 19'800'000);
}

// On the days summer time begins or ends a day is 23 or 25 hours long; the
// schedule's times are still the clock's times of that day.
TEST(DisplaySchedule, TimesAreTheClocksOnDaysSummerTimeChanges)
{
    ZoneGuard zone("Europe/Berlin");
    const CDisplaySchedule schedule = Schedule({At(1, 1, 30), At(1, 10, 0)}, {At(2, 0, 30)});
    for (const auto& [month, day] : {std::pair{3, 29}, std::pair{10, 25}, std::pair{7, 1}}) {
        const std::string json = ScheduleJson(schedule, LocalMs(2026, month, day, 9, 0));
        const std::string starts = "\"starts\":[" + std::to_string(LocalMs(2026, month, day, 1, 30)) + "," +
                                   std::to_string(LocalMs(2026, month, day, 10, 0)) + "]";
        EXPECT_NE(json.find(starts), std::string::npos) << month << "/" << day << ": " << json;
        const std::string pastMidnight = "\"at\":" + std::to_string(LocalMs(2026, month, day + 1, 0, 30));
        EXPECT_NE(json.find(pastMidnight), std::string::npos) << month << "/" << day << ": " << json;
    }
}

TEST(DisplaySchedule, UtcOffsetFollowsSummerTime)
{
    ZoneGuard zone("America/New_York");
    EXPECT_EQ(UtcOffsetMs(LocalMs(2026, 1, 10, 12, 0)), -5 * 3'600'000);
    EXPECT_EQ(UtcOffsetMs(LocalMs(2026, 7, 10, 12, 0)), -4 * 3'600'000);
}

TEST(DisplaySchedule, JsonStringsEscapeWhatCouldBreakTheDocumentOrThePage)
{
    const struct {
        std::string text, json;
    } cases[] = {
        {"Go", "\"Go\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"line\nbreak\ttab", "\"line\\u000abreak\\u0009tab\""},
        {"</script><b>&", "\"\\u003c/script\\u003e\\u003cb\\u003e\\u0026\""},
        {"D\xc3\xa9part", "\"D\xc3\xa9part\""}, // UTF-8 passes through
        {"", "\"\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

TEST(DisplaySchedule, ListenAddressesAreReadOrRefusedWithAReason)
{
    const struct {
        const char* text;
        bool ok;
        const char* host;
        int port;
    } cases[] = {
        {"127.0.0.1:8080", true, "127.0.0.1", 8080},
        {"0.0.0.0:80", true, "0.0.0.0", 80},
        {":9000", true, "0.0.0.0", 9000},
        {"localhost:0", true, "localhost", 0},
        {"[::1]:8081", true, "::1", 8081},
        {"[::]:8081", true, "::", 8081},
        {"::1:8081", false, "", 0},
        {"127.0.0.1", false, "", 0},
        {"127.0.0.1:", false, "", 0},
        {"127.0.0.1:65536", false, "", 0},
        {"127.0.0.1:-1", false, "", 0},
        {"127.0.0.1:80x", false, "", 0},
        {"", false, "", 0},
    };
    for (const auto& c : cases) {
        CListenAddress address;
        std::string error;
        EXPECT_EQ(ParseListenAddress(c.text, address, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(address.host, c.host) << c.text;
            EXPECT_EQ(address.port, c.port) << c.text;
        } else {
            EXPECT_NE(error.find("ADDRESS:PORT"), std::string::npos) << c.text;
        }
    }
}

} // namespace
