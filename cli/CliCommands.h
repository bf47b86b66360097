#pragma once
#include "cli/CliOptions.h"

class CRecordCollection;

// Each command returns the exit code: 0 on success, 1 on a refusal or
// failure, kExitUsage when the command line itself is wrong.
constexpr int kExitUsage = 2;
int RunCreate(CRecordCollection& collection, const CCliArgs& args);
int RunList(CRecordCollection& collection, const CCliArgs& args);
int RunTimeline(CRecordCollection& collection, const CCliArgs& args);
int RunAdd(CRecordCollection& collection, const CCliArgs& args);
int RunDelete(CRecordCollection& collection, const CCliArgs& args);
int RunExport(CRecordCollection& collection, const CCliArgs& args);
// True when the command got exactly one plain argument (`what`: "folder",
// "name"); otherwise says so.
bool OneArgument(const CCliArgs& args, const char* what);

// These work without a configuration.
int RunImport(const CCliArgs& args);
int RunRecord(const CCliArgs& args);
int RunPlay(const CCliArgs& args);
