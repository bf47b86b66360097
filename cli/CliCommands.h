#pragma once
#include <optional>

#include "cli/CliOptions.h"
#include "core/ScheduleRequest.h"

class CConfigLock;
class CRecordCollection;

// Each command returns the exit code: 0 on success, 1 on a refusal or
// failure, kExitUsage when the command line itself is wrong.
constexpr int kExitUsage = 2;
// The schedule as the main window passes it to Create: the configuration's,
// with --start, --stop, --interval and --output in its place, checked.
std::optional<CScheduleRequest> ReadSchedule(const CRecordCollection& collection, const CCliArgs& args);
// The same, quietly: false with the problem's text.
bool ReadSchedule(const CRecordCollection& collection, const CCliArgs& args, CScheduleRequest& request,
                  std::string& problem);

// Reads the configuration as saved now, with the command line's schedule
// options over it; false with the reason. For what follows saved changes.
bool ReadSaved(const CCliArgs& args, CRecordCollection& collection, CScheduleRequest& request, std::string& why);

// Loads the data folder's configuration for a command; says why it could
// not. `mayBeNew`: a missing configuration is an empty one (add).
bool LoadConfiguration(CRecordCollection& collection, bool mayBeNew);

// Runs a command that works on the configuration, once it has loaded.
template <int (*Command)(CRecordCollection&, const CCliArgs&), bool MayBeNew = false>
int WithConfiguration(const CCliArgs& args);
// The same for a command that saves the configuration: the whole load,
// change and save holds the configuration's lock, and a configuration that
// did not load in full is kept as <file>.bak first.
template <int (*Command)(CRecordCollection&, const CCliArgs&), bool MayBeNew = false>
int WithEditedConfiguration(const CCliArgs& args);
// Locks the configuration and loads it for a change; says why it could not.
bool LoadConfigurationForEdit(CRecordCollection& collection, CConfigLock& lock, bool mayBeNew);

int RunCreate(CRecordCollection& collection, const CCliArgs& args);
int RunList(CRecordCollection& collection, const CCliArgs& args);
int RunTimeline(CRecordCollection& collection, const CCliArgs& args);
int RunAdd(CRecordCollection& collection, const CCliArgs& args);
int RunDelete(CRecordCollection& collection, const CCliArgs& args);
int RunShift(CRecordCollection& collection, const CCliArgs& args);
int RunExport(CRecordCollection& collection, const CCliArgs& args);
// The output played on the wall clock, and the timeline as a cue sheet.
int RunLive(CRecordCollection& collection, const CCliArgs& args);
int RunTimelineFormat(CRecordCollection& collection, const CCliArgs& args);
// True when the command got exactly one plain argument (`what`: "folder",
// "name"); otherwise says so.
bool OneArgument(const CCliArgs& args, const char* what);

#include "core/ConfigLock.h"
#include "model/RecordCollection.h"

template <int (*Command)(CRecordCollection&, const CCliArgs&), bool MayBeNew>
int WithConfiguration(const CCliArgs& args)
{
    CRecordCollection collection;
    return LoadConfiguration(collection, MayBeNew) ? Command(collection, args) : 1;
}

template <int (*Command)(CRecordCollection&, const CCliArgs&), bool MayBeNew>
int WithEditedConfiguration(const CCliArgs& args)
{
    CConfigLock lock;
    CRecordCollection collection;
    return LoadConfigurationForEdit(collection, lock, MayBeNew) ? Command(collection, args) : 1;
}

// These work without a configuration.
int RunImport(const CCliArgs& args);
int RunRecord(const CCliArgs& args);
int RunPlay(const CCliArgs& args);
// import FILE, show and remove of the start list.
int RunStartList(const CCliArgs& args);
