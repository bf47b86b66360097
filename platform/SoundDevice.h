#pragma once
#include <string>
#include <vector>

// The ALSA device the program records from and plays to. "default" unless the
// front end sets another (the GUI keeps it in its settings).
void SetSoundDeviceName(const std::string& name);
std::string GetSoundDeviceName();

// The names of the ALSA PCM devices this machine offers ("default" first
// when it is one), for the user to choose from.
std::vector<std::string> ListSoundDevices();

// Sends ALSA's own error lines to the debug log instead of stderr.
void QuietAlsaErrors();

// ALSA's own text for an error number (positive or negative).
std::string GetAlsaErrorText(int error);

// Writes a trace line to the debug log (stderr), when tracing is on.
void SetDebugTrace(bool on);
void DebugTrace(const std::string& line);
