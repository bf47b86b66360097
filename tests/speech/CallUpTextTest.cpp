/*
 * Checks how a call-up announcement is put into words, in the three steps it needs: a start time
 * becomes spoken text, a template is checked, and the template is filled from a start entry. Each
 * step is tested on its own, so the filling test passes the time as ready-made words. Expected
 * results are whole sentences, which also pins the punctuation left around empty parts.
 */
#include <gtest/gtest.h>

#include "speech/CallUpText.h"
#include "startlist/StartList.h"

namespace {

// The person's name is fixed; bib, class and club vary, and an empty string stands for a part the
// entry lacks.
CStartEntry Runner(const std::string& bib, const std::string& className, const std::string& club = "")
{
    CStartEntry entry;
    entry.bib = bib;
    entry.given = "Anna";
    entry.family = "Svensson";
    entry.className = className;
    entry.club = club;
    return entry;
}

TEST(CallUpText, PartsAnEntryLacksAreLeftOutCleanly)
{
    const std::string english = DefaultCallUpTemplate("en");
    const struct {
        std::string templateText;
        CStartEntry entry;
        std::string spoken;
    } cases[] = {
        {english, Runner("45", "Men 21 Elite"), "ten oh two. 45, Anna Svensson, Men 21 Elite."},
        {english, Runner("", "Men 21 Elite"), "ten oh two. Anna Svensson, Men 21 Elite."},
        {english, Runner("45", ""), "ten oh two. 45, Anna Svensson."},
        {english, Runner("", ""), "ten oh two. Anna Svensson."},
        {DefaultCallUpTemplate("de"), Runner("", "H21"), "ten oh two. Anna Svensson, H21."},
        {DefaultCallUpTemplate("de"), Runner("7", "H21"), "ten oh two. Startnummer 7, Anna Svensson, H21."},
        {"{name} from {club}, {class}!", Runner("", "H21", "OK Linné"), "Anna Svensson from OK Linné, H21!"},
        {"{name}, {club}, {class}!", Runner("", "H21"), "Anna Svensson, H21!"},
        {"Bib {bib}; {name}", Runner("", "H21"), "Anna Svensson"},
    };
    // An empty part takes its own wording with it: without a bib, both "Startnummer" and "Bib
    // ...;" vanish, and the final full stop or exclamation mark stays.
    for (const auto& c : cases)
        EXPECT_EQ(FillCallUpTemplate(c.templateText, c.entry, "ten oh two"), c.spoken) << c.templateText;
}

TEST(CallUpText, ClockTimeInTheLanguagesWords)
{
    CClockLanguage english;
    // Whole hours use a kshour phrase, other times an hour number and a minute number. Hours are
    // looked up unpadded (ksnum9) and minutes with two digits (ksnum02). 11:05 has no phrases
    // here, so it falls back to digits.
    english.phrases = {{"kshour10", "ten o'clock"}, {"ksnum10", "ten"}, {"ksnum02", "oh two"}, {"ksnum9", "nine"},
                       {"ksnum30", "thirty"}};
    const struct {
        int hour, minute;
        std::string spoken;
    } cases[] = {{10, 0, "ten o'clock"}, {10, 2, "ten oh two"}, {9, 30, "nine thirty"}, {11, 5, "11:05"}};
    for (const auto& c : cases) {
        CHighTime start;
        start.SetTime(c.hour, c.minute, 0);
        EXPECT_EQ(SpokenClockTime(&english, start), c.spoken);
    }
    CHighTime start;
    start.SetTime(7, 45, 0);
    // With no language at all the time is also given in digits, the hour padded to two.
    EXPECT_EQ(SpokenClockTime(nullptr, start), "07:45");
    CClockLanguage german;
    // Both kshourmin14 and ksnum14 are present, so the result shows that the hour-before-minutes
    // phrase wins: "vierzehn Uhr fünf", not "vierzehn fünf".
    german.phrases = {{"kshour14", "vierzehn Uhr"}, {"kshourmin14", "vierzehn Uhr"}, {"ksnum14", "vierzehn"},
                      {"ksnum05", "fünf"}};
    start.SetTime(14, 5, 0);
    EXPECT_EQ(SpokenClockTime(&german, start), "vierzehn Uhr fünf");
}

TEST(CallUpText, TemplatesAreChecked)
{
    // An empty result means the template is accepted, and an empty template is.
    EXPECT_EQ(CheckCallUpTemplate(""), "");
    EXPECT_EQ(CheckCallUpTemplate("{time}. {club} {course}"), "");
    EXPECT_EQ(CheckCallUpTemplate("{time} {firstname}"),
              "the template holds {firstname}; it may hold {time}, {bib}, {name}, {class}, {club}, {course}.");
    // An unclosed brace is reported as it stands, even though the word after it is a known one.
    EXPECT_EQ(CheckCallUpTemplate("{name"), "the template holds {name; it may hold {time}, {bib}, {name}, {class}, {club}, {course}.");
    EXPECT_EQ(CheckCallUpTemplate("<b>{name}</b>"), "the template may not hold < or >.");
    // The built-in templates must pass the same check as typed ones.
    for (const char* language : {"en", "de", "fr", "sv", "no", "fi", "es", "it", "cs"})
        EXPECT_EQ(CheckCallUpTemplate(DefaultCallUpTemplate(language)), "") << language;
}

} // namespace
