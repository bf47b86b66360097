#pragma once
#include <string>
#include <vector>

#include "core/HighTime.h"

class CProgressDriver;
class CRecording;
class CRecordCollection;

#include "model/CallUpRecording.h"

// The call-up messages' part of a Create: before the timeline is built, each
// call-up learns what it says at every start, through the installed
// preparer; a collection without call-ups needs none.
CallUpsPrepared PrepareCallUps(const CRecordCollection& collection, const std::vector<CHighTime>& starts,
                               CProgressDriver& progress);

bool IsCallUp(const CRecording* record);

// True when the record is a call-up with nobody to call at that start: it
// has no moment there.
bool IsSilentCallUp(CRecording* record, const CHighTime& start);

// " for the start at 10:02:00 (Anna Svensson, Bo Ek; 7.4 seconds)" after a
// call-up's name in the overlap messages; empty for other messages.
std::string DescribeCallUp(CRecording* record, const CHighTime& start);

// What a call-up says at a start, its entries' texts one after another, for
// the timeline; empty for other messages.
std::string CallUpSaysAt(CRecording* record, const CHighTime& start);
