#pragma once
#include <string>

// Appends the source sound to the target file, or copies the source byte for
// byte when no target exists yet. Throws the failure text when either file is
// not a valid sound or the target cannot be written back. False when the
// formats differ, with the reason in `refusal` for the caller to say, or when
// the copy failed (`refusal` empty: the target does not exist).
bool AppendWaveFile(const std::string& source, const std::string& target, std::string& refusal);
