#pragma once
#include <string>

// Plays a PCM WAV file (8 or 16 bits, any rate and channel count) on the
// sound device and returns when it has ended. A file that cannot be read or
// is not such a WAV, or a device that refuses or stops responding, throws a
// CTextException with a text that says which.
void PlayWaveFile(const std::string& path);

// Plays the file `name` of `folder` (found whatever the case of its name)
// when it is there; nothing when it is not. False, with the reason in
// `error`, when the file could not be played.
bool PlayFileInFolder(const std::string& folder, const std::string& name, std::string& error);
