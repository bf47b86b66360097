#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The user's files come from a platform where letter case did not matter:
// the path of `name` in `folder`, matched exactly first, then without regard
// to case; empty when neither exists.
std::string FindFileNoCase(const std::string& folder, const std::string& name);

// The regular files of `folder` ending in ".wav" in any letter case, in
// byte order of their paths; none when the folder is missing.
std::vector<std::filesystem::path> ListWaveFiles(const std::string& folder);

// Why `path` cannot be read as a file: the system's reason when it cannot be
// looked at, "it is not a regular file" for a FIFO, a device or a folder
// (opening one could block or never end). Empty for a regular file.
std::string WhyNotRegularFile(const std::string& path);

// A name with "/", "\", "<", ">" or a control character would point outside
// its folder or break the configuration file.
bool HasUnsafeNameCharacter(const std::string& name);

std::string ToLower(std::string text);
