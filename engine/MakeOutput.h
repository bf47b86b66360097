#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/HighTime.h"
#include "core/ScheduleRequest.h"

class CRecordCollection;
class IProgressWnd;
class IUserNotifier;

// What a finished Create made: the file, its length and the clock time of its
// first sample, the moment to press Play.
struct COutputResult {
    std::string path;
    uint64_t samples = 0; // at 22,050 per second
    CHighTime firstSample;
};

// Makes the output the request names, for both front ends: a .wav name is
// written as WAV, a .mp3 name through a temporary WAV beside it. The file
// appears under its name only when complete: on a refusal, a failure or
// Cancel nothing of it is left and an older file of that name is untouched.
// Refusals and notices go to `notices` (this thread's sink when null), as
// they arise (nothing returned); a failure while writing is thrown as a
// CTextException.
std::optional<COutputResult> MakeOutput(const CRecordCollection& collection, const CScheduleRequest& request,
                                        IProgressWnd* progress, IUserNotifier* notices = nullptr);

// "Length 0:05:56. Start playing at 14:00:00."
std::string DescribeOutput(const COutputResult& result);
