#pragma once
#include <cstdint>
#include <string>

// A message's timing as the configuration and the window write it: "MM:SS.t"
// from a count of tenths of a second (negative counts as 0).
std::string TimingText(int tenths);

// A length of sound as a clock reads one: whole seconds rounded, "0:04",
// "12:30", "3:20:05"; with tenths, minutes and seconds only, "0:04.2",
// "75:00.0".
std::string LengthText(int64_t tenths, bool withTenths);
