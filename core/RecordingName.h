#pragma once
#include <string>

// The rules for the name a user types for a recording (the main window and
// kestrune-cli record): not empty, not starting "kshour" or "ksnum" (the
// clock voice's names, compared as typed), no folder part, no "<", ">" or
// control character; the file name is the name in lower case with ".wav"
// appended unless it ends so. Returns false with the text to show (a
// warning) when the name is refused.
bool MakeRecordingFileName(const std::string& typed, std::string& fileName, std::string& refusal);

// The refusal for a name that would leave the custom folder ("/", "\"),
// break the configuration's tagged text ("<", ">") or hold a control
// character; empty when the name has none of them.
std::string CheckRecordingNameCharacters(const std::string& typed);

// The name in lower case, with ".wav" appended unless it ends so.
std::string MakeWaveFileName(const std::string& typed);
