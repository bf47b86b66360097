#pragma once
#include <string>

// Record's rules for the name a user types (the main window and
// kestrune-cli record): not empty, not starting "kshour" or "ksnum" (the
// clock voice's names, compared as typed), no folder part; the file name is
// the name in lower case with ".wav" appended unless it ends so. Returns
// false with the text to show (a warning) when the name is refused.
bool MakeRecordingFileName(const std::string& typed, std::string& fileName, std::string& refusal);
