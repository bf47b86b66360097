/*
 * Checks that lengths counted in tenths of a second read as a clock, with the hours split off only
 * in the form without tenths.
 */
#include <gtest/gtest.h>

#include "core/TimingText.h"

namespace {

TEST(TimingText, ReadsAsAClock)
{
    struct Case {
        int64_t tenths;
        // Without tenths the rounding comes before the split: 35995 is 3599.5 seconds, which gives
        // "1:00:00" and not "59:60".
        bool withTenths;
        const char* text;
    } cases[] = {
        {42, false, "0:04"},      {45, false, "0:05"},      {7500, false, "12:30"},
        {120050, false, "3:20:05"}, {35994, false, "59:59"}, {35995, false, "1:00:00"},
        {42, true, "0:04.2"},     {45000, true, "75:00.0"}, {-3, false, "0:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LengthText(c.tenths, c.withTenths), c.text) << c.tenths << " " << c.withTenths;
    EXPECT_EQ(TimingText(754), "01:15.4");
}

} // namespace
