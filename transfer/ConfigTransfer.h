#pragma once
#include <string>
#include <vector>

#include "core/AppPaths.h"
#include "core/UserNotifier.h"

class CRecordCollection;
class CFileOperation;

// An exported folder is laid out like the data folder: the configuration
// file and a "Custom" folder with every sound the configuration needs.

// Copies into `target` every stock sound (the user's re-recorded clock voice
// in its place) and every recording a message of `collection` uses. False
// at the first failure, with its text in the operation's error string.
bool CopySoundFiles(CFileOperation& operation, const std::string& target, const CRecordCollection& collection,
                    const CAppPaths& paths);

// True when `folder` already holds a configuration file.
bool ExportWouldReplace(const std::string& folder, const CAppPaths& paths);

// Writes `collection` and its sounds into `folder` (created when missing);
// sounds already there stay and the copies get "Copy of" names. A
// configuration already there is replaced only when asked. Links leading out
// of their folder are neither followed nor written through, and are said as
// left out. False with the refusal or failure in `failure`.
bool ExportConfiguration(CRecordCollection& collection, const std::string& folder, const CAppPaths& paths,
                         CNotice& failure, bool replaceConfiguration = false);

// Checks that `folder` holds a configuration that reads, then copies the WAV
// files of its Custom folder (nothing else, no links) into ours and its
// configuration file over ours, all together or nothing. The caller reloads.
// False, with the refusal or failure in `failure`, means the configuration
// file was not replaced. Links left out are said as the import goes.
bool ImportConfiguration(const std::string& folder, const CAppPaths& paths, CNotice& failure);

// What an import from `folder` brings: how many sounds its Custom folder
// holds, and the names of ours (whatever their case) that they replace.
struct CImportEffect {
    int sounds = 0;
    std::vector<std::string> replaced;
};
CImportEffect DescribeImport(const std::string& folder, const CAppPaths& paths);
