/*
 * Checks the conversions between the text of a schedule and its values: timings, clock times,
 * separated fields, tagged elements and numbers. Most cases sit in tables of input and expected
 * result. Two kinds of reader are held apart: lenient ones, which make the best of odd text and
 * fall back to zero or a default, and strict ones, which only say whether the text is acceptable.
 * Spans are compared in units of 100 nanoseconds.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/ScheduleText.h"

namespace {

// One millisecond is 10,000 units of 100 ns.
int64_t Ms(int64_t milliseconds) { return milliseconds * 10'000; }

TEST(TextToSpan, ReadsEveryForm)
{
    // The last field is the seconds, with minutes and hours before it, so "5" is five seconds and
    // "02:00:00" two hours. Fraction digits past the third are cut off, not rounded, a fraction
    // without a digit before the point reads as zero, and text after the number is ignored.
    struct Case {
        const char* text;
        int64_t ms;
    } cases[] = {
        {"00:00.0", 0},          {"00:00:00.0", 0},       {"01:30.5", 90'500},
        {"5", 5'000},            {"02:00:00", 7'200'000}, {"00:07.25", 7'250},
        {"00:00.3", 300},        {"00:00.30", 300},       {"00:00.1234", 123},
        {"00:75.0", 75'000},     {"abc", 0},              {".5", 0},
        {"1:00", 60'000},        {"00:05 x", 5'000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToSpan(c.text).GetValue(), Ms(c.ms)) << c.text;
}

TEST(TextToSpan, HostileNumbersSaturateOrStopAtTheFraction)
{
    // Even held at INT32_MAX, the hours would come to about 7.7e19 units, more than 64 bits take.
    EXPECT_EQ(TextToSpan("9999999999:00:00.0").GetValue(), INT64_MAX);
    // The fraction ends at the "e": it is .1, not a number with an exponent.
    EXPECT_EQ(TextToSpan("00:00.1e999").GetValue(), Ms(100));
    EXPECT_EQ(TextToSpan("00:00.999999999999").GetValue(), Ms(999));
}

TEST(IsReadableTiming, DigitsUpToADay)
{
    // Stricter than TextToSpan, which reads "00:00.1e999" as 100 ms and "abc" as zero. One day is
    // the last value accepted, a tenth more is refused, and empty text passes.
    struct Case {
        const char* text;
        bool readable;
    } cases[] = {
        {"00:00.0", true},     {"59:59.9", true},  {"24:00:00.0", true}, {"", true},
        {"24:00:00.1", false}, {"9999999999:00:00.0", false},            {"00:00.1e999", false},
        {"-00:10.0", false},   {"abc", false},     {"00:10.0\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsReadableTiming(c.text), c.readable) << c.text;
}

TEST(SecondsToSpan, HugeAndNonNumbersAreHeldAtABound)
{
    // Only the equality is asked for: whatever the bound is, 1e11 seconds already reaches it or is
    // it, and as 1e18 units still fits 64 bits.
    EXPECT_EQ(SecondsToSpan(1e30f).GetValue(), SecondsToSpan(1e11f).GetValue());
    EXPECT_EQ(SecondsToSpan(-1e30f).GetValue(), SecondsToSpan(-1e11f).GetValue());
    EXPECT_EQ(SecondsToSpan(std::numeric_limits<float>::infinity()).GetValue(), SecondsToSpan(1e11f).GetValue());
    EXPECT_EQ(SecondsToSpan(std::numeric_limits<float>::quiet_NaN()).GetValue(), 0);
}

TEST(MinutesToSpan, WholeMinutes)
{
    EXPECT_EQ(MinutesToSpan("00").GetValue(), 0);
    EXPECT_EQ(MinutesToSpan("3").GetValue(), Ms(180'000));
    EXPECT_EQ(MinutesToSpan("").GetValue(), 0);
    EXPECT_EQ(MinutesToSpan("x").GetValue(), 0);
}

TEST(SecondsToSpan, KeepsWholeMilliseconds)
{
    // 5.3f is really about 5.3000002, so what lies below a millisecond has to drop out to give
    // exactly 53,000,000 units.
    EXPECT_EQ(SecondsToSpan(5.3f).GetValue(), Ms(5'300));
    EXPECT_EQ(SecondsToSpan(3725.0f).GetValue(), Ms(3'725'000));
    EXPECT_EQ(SecondsToSpan(0.0f).GetValue(), 0);
    EXPECT_EQ(SecondsToSpan(2.5f).GetValue(), Ms(2'500));
    EXPECT_EQ(SecondsToSpan(0.05f).GetValue(), Ms(50));
}

TEST(SpanToSeconds, AddsTheLargerParts)
{
    // 3600 + 120 + 5 + 0.3 seconds; the next line adds a day of 86,400.
    EXPECT_FLOAT_EQ(SpanToSeconds(CHighTimeSpan(0, 1, 2, 5, 300)), 3725.3f);
    EXPECT_FLOAT_EQ(SpanToSeconds(CHighTimeSpan(1, 0, 0, 1)), 86401.0f);
    EXPECT_FLOAT_EQ(SpanToSeconds(CHighTimeSpan()), 0.0f);
}

TEST(GetField, ColonAndSpaceSeparators)
{
    // An index past the last field gives the default, but an empty field between two colons gives
    // empty text. A run of spaces counts as one separator, and spaces at the end open no further
    // field.
    struct Case {
        const char* text;
        int index;
        char sep;
        const char* expected;
    } cases[] = {
        {"14:05", 0, ':', "14"},  {"14:05", 1, ':', "05"}, {"14:05", 2, ':', "DEF"},
        {"a::b", 1, ':', ""},     {"a::b", 2, ':', "b"},   {"a   b", 1, ' ', "b"},
        {"a   ", 1, ' ', "DEF"},  {"", 0, ':', ""},         {"05.3 x", 0, ' ', "05.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetField(c.text, c.index, c.sep, "DEF"), c.expected) << c.text << " #" << c.index;
}

TEST(Elements, MakeAndRead)
{
    EXPECT_EQ(MakeElement("m_Name", std::string("Welcome")), "<m_Name>Welcome</m_Name>");
    EXPECT_EQ(MakeElement("n", -12), "<n>-12</n>");
    EXPECT_EQ(MakeElement("b", true), "<b>1</b>");
    EXPECT_EQ(MakeElement("b", false), "<b>0</b>");

    // The element "a" keeps its spaces, "e" is present but empty, and "n" has a letter after its
    // digits.
    const std::string text = "<Records><Record><a> x </a><e></e><n>42z</n></Record></Records>";
    EXPECT_EQ(GetElement(text, "a", "D"), " x ");
    EXPECT_EQ(GetElement(text, "missing", "D"), "D");
    EXPECT_EQ(GetElement("</a><a>1", "a", "D"), "D") << "closing tag before the opening one";
    EXPECT_EQ(GetElement("<a>1", "a", "D"), "D");
    EXPECT_EQ(GetElement(text, "e", "D"), "");
    // An empty element is empty text but no number, so here the default comes back.
    EXPECT_EQ(GetElementInt(text, "e", 7), 7);
    EXPECT_EQ(GetElementInt(text, "n", 7), 42);
    EXPECT_EQ(GetElement(text, "Record", "D"), "<a> x </a><e></e><n>42z</n>") << "not the Records tag";
    // A flag is true for numbers other than 1 too; an empty element again leaves the default.
    EXPECT_TRUE(GetElementBool("<f>2</f>", "f", false));
    EXPECT_FALSE(GetElementBool("<f>0</f>", "f", true));
    EXPECT_TRUE(GetElementBool("<f></f>", "f", true));
}

TEST(FileNames, ValidityRule)
{
    EXPECT_FALSE(IsValidFileName(""));
    // 260 characters are the longest name accepted.
    EXPECT_FALSE(IsValidFileName(std::string(261, 'a')));
    EXPECT_TRUE(IsValidFileName(std::string(260, 'a')));
    for (const char* bad : {"a?.wav", "a*.wav", "a<b", "a>b", "a|b"})
        EXPECT_FALSE(IsValidFileName(bad)) << bad;
    EXPECT_TRUE(IsValidFileName("/home/user/schedule.mp3"));
    EXPECT_EQ(InvalidFileNameMessage("a?"), "'a?' is not a valid PC file name");
}

TEST(AtoI, LikeTheCLibrary)
{
    EXPECT_EQ(AtoI("  -12abc"), -12);
    EXPECT_EQ(AtoI("+7"), 7);
    EXPECT_EQ(AtoI("x1"), 0);
    // Too many digits stop at INT_MAX instead of wrapping round.
    EXPECT_EQ(AtoI("99999999999999999999"), 2147483647);
}

// The command line's times of day are strict; the configuration's schedule
// times are read field by field, as the window has always taken them.
TEST(TimeOfDay, StrictForTheCommandLineLenientForTheSchedule)
{
    const struct {
        const char* text;
        bool strict;
        int hour, minute, second;
    } cases[] = {
        {"14:37", true, 14, 37, 0}, {"14:37:12", true, 14, 37, 12}, {"7:05", true, 7, 5, 0},
        {"23:59:59", true, 23, 59, 59}, {"9:5", false, 9, 5, 0}, {"14", false, 14, 0, 0},
        {"14:37:", false, 14, 37, 0}, {"", false, 0, 0, 0}, {" 14:37", false, 14, 37, 0},
        {"14:37:12.5", false, 14, 37, 12},
    };
    for (const auto& c : cases) {
        CHighTime expected;
        expected.SetTime(c.hour, c.minute, c.second);
        CHighTime strict;
        ASSERT_EQ(ParseTimeOfDay(c.text, strict), c.strict) << c.text;
        // A refused text is checked for the refusal alone; what it leaves in the time is not part
        // of the rule.
        if (c.strict) {
            EXPECT_EQ(strict, expected) << c.text;
        }
        EXPECT_EQ(ScheduleTimeOfDay(c.text), expected) << c.text;
    }
    CHighTime none;
    // Each is one step outside its range, so hour, minute and second limits are all tried.
    for (const char* refused : {"24:00", "14:60", "14:37:60", "-1:00"})
        EXPECT_FALSE(ParseTimeOfDay(refused, none)) << refused;
}

} // namespace
