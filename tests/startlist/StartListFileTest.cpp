/*
 * Checks that a saved start list comes back from disk with its options and entries, that foreign
 * or damaged text is refused with an error naming the path, that spoken forms replace written
 * words, and that a schedule is worked out from the entries' times. The storage tests write into a
 * ScratchDir and load the same path again, so saving and loading are judged as a pair. The
 * pronunciation and schedule tests stay in memory; At builds the timed entries for the latter.
 */
#include <gtest/gtest.h>

#include "startlist/Pronunciations.h"
#include "startlist/StartListFile.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(StartListFile, KeepsEveryFieldAndTheOptions)
{
    ScratchDir dir;
    CStoredStartList stored;
    stored.source = "/media/stick/startlist.xml";
    stored.options.startName = "Start 2";
    stored.options.race = 2;
    stored.options.keepClockTime = true;
    CStartEntry runner;
    runner.timed = true;
    // The 500 is milliseconds and must survive the round trip: it reads back as "10:02:00.5". The
    // calendar day travels separately, in the date field.
    runner.start.SetDateTime(1601, 1, 1, 10, 2, 0, 500);
    runner.date = "2026-05-02";
    runner.bib = "45";
    runner.given = "Runar";
    runner.family = "Lar\tsen"; // a tab in a name must not break the line
    runner.className = "Men 21 Elite";
    runner.club = "Bergen OK";
    runner.course = "A";
    runner.place = "Start 2";
    CStartEntry vacant;
    vacant.vacant = true;
    vacant.className = "H21";
    // The vacant, untimed entry is handed over first, yet the checks below find the runner at
    // index 0: timed entries come before untimed ones.
    stored.list.SetEntries({vacant, runner});

    std::string error;
    ASSERT_TRUE(SaveStartList(dir / "startlist.txt", stored, error)) << error;
    CStoredStartList loaded;
    ASSERT_TRUE(LoadStartList(dir / "startlist.txt", loaded, error)) << error;
    EXPECT_EQ(loaded.source, stored.source);
    EXPECT_EQ(loaded.options.startName, "Start 2");
    EXPECT_EQ(loaded.options.race, 2);
    EXPECT_TRUE(loaded.options.keepClockTime);
    ASSERT_EQ(loaded.list.Entries().size(), 2u);
    const CStartEntry& first = loaded.list.Entries()[0];
    EXPECT_TRUE(first.timed);
    EXPECT_EQ(FormatStartTime(first.start), "10:02:00.5");
    EXPECT_EQ(first.Name(), "Runar Lar sen");
    EXPECT_EQ(first.date + first.bib + first.className + first.club + first.course + first.place,
              "2026-05-0245Men 21 EliteBergen OKAStart 2");
    EXPECT_TRUE(loaded.list.Entries()[1].vacant);
    EXPECT_FALSE(loaded.list.Entries()[1].timed);
}

TEST(StartListFile, RefusesWhatItDidNotWrite)
{
    ScratchDir dir;
    std::string error;
    CStoredStartList loaded;
    WriteBytes(dir / "a.txt", {'x', '\n'});
    EXPECT_FALSE(LoadStartList(dir / "a.txt", loaded, error));
    EXPECT_EQ(error, (dir / "a.txt") + " is not a start list this version reads.");
    const std::string text = "Kestrune start list 1\nsource\tx\nentries\nnot an entry\n";
    WriteBytes(dir / "b.txt", std::vector<uint8_t>(text.begin(), text.end()));
    EXPECT_FALSE(LoadStartList(dir / "b.txt", loaded, error));
    EXPECT_EQ(error, (dir / "b.txt") + " line 7 is not an entry of a start list.");
}

TEST(Pronunciations, ReplacesWholeWordsLongestFirst)
{
    CPronunciations list;
    std::string error;
    // Parse returns false for one bad line but keeps the good pairs, which the cases below rely
    // on. The # line and the blank line raise no complaint, and the final \r must not end up in
    // the spoken text.
    EXPECT_FALSE(list.Parse("# names\nRunar\tRoonar\nno tab here\n\nLinné\tLinnay\nOK Linné\tOh Kay Linnay\r\n", error));
    EXPECT_EQ(error, "Pronunciation line 3 has no written<TAB>spoken pair and was skipped.");
    const struct {
        std::string text;
        std::string spoken;
    } cases[] = {
        {"Runar Larsen", "Roonar Larsen"},
        {"Runarsson", "Runarsson"},
        {"OK Linné 1", "Oh Kay Linnay 1"},
        {"IFK Linné", "IFK Linnay"},
        {"runar", "runar"},
    };
    // With "Linné" applied before "OK Linné", the third case would give "OK Linnay 1". "Runarsson"
    // and "runar" stay as they are because a match needs a whole word in the same letter case.
    for (const auto& c : cases)
        EXPECT_EQ(list.Apply(c.text), c.spoken);
}

} // namespace

namespace {

CStartEntry At(int hour, int minute, int second)
{
    CStartEntry entry;
    entry.timed = true;
    entry.start.SetTime(hour, minute, second);
    return entry;
}

TEST(SuggestSchedule, FirstLastAndTheIntervalWhenAllGapsShareOne)
{
    CStartList even;
    // Out of order, with 10:01:00 twice and one untimed entry: neither the shared start nor the
    // missing time may spoil the one-minute interval.
    even.SetEntries({At(10, 2, 0), At(10, 0, 0), At(10, 1, 0), At(10, 1, 0), CStartEntry{}});
    const CListSchedule a = SuggestSchedule(even);
    ASSERT_TRUE(a.found);
    EXPECT_EQ(a.first.Format("%H:%M:%S") + " " + a.last.Format("%H:%M:%S"), "10:00:00 10:02:00");
    EXPECT_TRUE(a.evenInterval);
    // The span counts units of 100 nanoseconds, 10,000,000 to a second, so one minute is
    // 600,000,000.
    EXPECT_EQ(a.interval.GetValue(), 60LL * 10'000'000);

    CStartList uneven;
    // Gaps of one and two minutes share no interval.
    uneven.SetEntries({At(10, 0, 0), At(10, 1, 0), At(10, 3, 0)});
    EXPECT_FALSE(SuggestSchedule(uneven).evenInterval);
    EXPECT_FALSE(SuggestSchedule(CStartList{}).found);
}

} // namespace
