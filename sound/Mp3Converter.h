#pragma once
#include <string>
#include <vector>

class IProgressWnd;

// The encoder library's file, as the program loads it and its messages name it.
inline constexpr const char* kEncoderLibraryName = "liblame_enc.so";

// Where the encoder library is looked for, in order: beside the program, in
// the installed program's library folder, then the system's search path.
std::vector<std::string> GetEncoderLibraryCandidates(const std::string& programFolder);

// Encodes the WAV file of the same name (mp3Path with "wav" for its last three
// characters) to mp3Path through the encoder library, then deletes the WAV.
// Returns true when the MP3 is complete. Returns false, with the reason in
// errorText, when it could not begin: an old MP3 that cannot be deleted, a
// missing library or missing operations. A
// failure during the conversion sets errorText and throws it as a
// CTextException; the WAV stays.
bool ConvertToMp3(const std::string& mp3Path, IProgressWnd* progress, std::string& errorText);

// The same conversion from a WAV file of any name, which stays.
bool ConvertWaveToMp3(const std::string& wavPath, const std::string& mp3Path, IProgressWnd* progress,
                      std::string& errorText);
