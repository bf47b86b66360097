#pragma once
#include <string>

// Appends the source sound to the target file, or copies the source byte for
// byte when no target exists yet. Throws the failure text when either file is
// not a valid sound or the target cannot be written back; false when the
// formats differ (the user has been told) or the copy failed.
bool AppendWaveFile(const std::string& source, const std::string& target);
