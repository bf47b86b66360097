#pragma once
#include <string>

// The output file rule both front ends share: a name ending in .wav (any
// case) is written directly; any other output is MP3, built first as the WAV
// whose name has "wav" in place of the last three characters, then converted.
bool IsWavOutputName(const std::string& outputPath);
// The MP3 conversion accepts only names ending in .mp3 (any case).
bool IsMp3OutputName(const std::string& outputPath);

// The WAV the creation writes for this output: the path itself for a .wav
// name, otherwise the path with its last three characters replaced by "wav"
// (show.mp3 gives show.wav). Only the file name is shortened, so a name of
// fewer than three characters never reaches into its folder's name.
std::string GetOutputWavPath(const std::string& outputPath);
