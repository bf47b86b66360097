#pragma once
#include <string>

#include "core/AppPaths.h"

class CRecordCollection;
class CFileOperation;

// An exported folder is laid out like the data folder: the configuration
// file and a "Custom" folder with every sound the configuration needs.

// Copies into `target` every stock sound (the user's re-recorded clock voice
// in its place) and every recording a message of `collection` uses. Shows
// the first failure and returns false.
bool CopySoundFiles(CFileOperation& operation, const std::string& target, const CRecordCollection& collection,
                    const CAppPaths& paths);

// Writes `collection` and its sounds into `folder` (created when missing);
// files already there stay and the copies get "Copy of" names.
bool ExportConfiguration(CRecordCollection& collection, const std::string& folder, const CAppPaths& paths);

// Checks that `folder` holds a configuration, then copies its sounds into the
// custom folder and its configuration file over ours. The caller reloads.
// Every refusal and failure is shown; false means the configuration file
// was not replaced.
bool ImportConfiguration(const std::string& folder, const CAppPaths& paths);
