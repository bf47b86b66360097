#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ScheduleRequest.h"

class CRecordCollection;
class IProgressWnd;

// Where two outputs differ: sample ranges [begin, end), in order.
using SampleRanges = std::vector<std::pair<uint64_t, uint64_t>>;

// Compares two outputs (WAV or MP3) sample by sample; a file that cannot be
// read differs everywhere (one range from 0 to the longest length).
SampleRanges CompareOutputs(const std::string& a, const std::string& b);

struct CRemade {
    bool replaced = false;    // the file did not hold what the configuration makes
    bool wasMissing = false;  // or there was none
    SampleRanges differences; // what changed, in the new output's samples
    bool declined = false;    // the user kept the file as it was
};

// Asked before a file that does not hold what the configuration makes (or a
// missing one) is replaced; false keeps it as it is.
using RemakeQuestion = std::function<bool(const CRemade&)>;

// Makes the request's output again under a hidden name beside it (through
// the same path as Create) and keeps the file when it already holds exactly
// that; otherwise the new one takes its place, as Create's does. Nothing
// when the configuration is refused (the reason shown as Create shows it);
// throws what Create throws. Killed in between, it leaves what a killed
// Create leaves: the old file, or the new one, and a hidden file beside.
// Given `mayReplace`, the file is replaced only when it answers true.
std::optional<CRemade> RemakeOutput(const CRecordCollection& collection, const CScheduleRequest& request,
                                    IProgressWnd* progress, const RemakeQuestion& mayReplace = {});
