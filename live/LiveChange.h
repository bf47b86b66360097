#pragma once
#include <string>

#include "live/LiveClock.h"
#include "live/OutputRemake.h"

struct CLiveSession;

// What a change of the configuration changes in what is still to play (from
// `from` on), in a few words for the status line and the log: "every start
// 15 min later", "Go moved by +5.0 s (next at 10:05:05)", "Welcome added",
// "the sound of Go changed". `differences` are the samples that changed, in
// `after`'s output.
std::string DescribeChange(const CLiveSession& before, const CLiveSession& after, const SampleRanges& differences,
                           WallNs from);
