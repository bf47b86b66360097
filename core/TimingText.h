#pragma once
#include <string>

// A message's timing as the configuration and the window write it: "MM:SS.t"
// from a count of tenths of a second (negative counts as 0).
std::string TimingText(int tenths);
