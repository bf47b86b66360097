#pragma once
#include <string>

// Plays a PCM WAV file (8 or 16 bits, any rate and channel count) on the
// sound device and returns when it has ended. A file that cannot be read or
// is not such a WAV, or a device that refuses or stops responding, throws a
// CTextException with a text that says which.
void PlayWaveFile(const std::string& path);

// Plays the file `name` of `folder` (found whatever the case of its name)
// when it is there; nothing when it is not. Why a file could not be played
// is shown as a warning.
void PlayFileInFolder(const std::string& folder, const std::string& name);
