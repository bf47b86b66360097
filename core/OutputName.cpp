/*
 * Decides from the ending of an output path whether it is WAV or MP3, and derives the WAV path
 * from it.
 */
#include "core/OutputName.h"

#include <algorithm>
#include <strings.h>

namespace {
bool HasSuffixNoCase(const std::string& path, const char* suffix)
{
    const size_t n = std::char_traits<char>::length(suffix);
    // The size test comes first, so the pointer never lands before the start of the text.
    return path.size() >= n && strcasecmp(path.c_str() + path.size() - n, suffix) == 0;
}
} // namespace

bool IsWavOutputName(const std::string& outputPath) { return HasSuffixNoCase(outputPath, ".wav"); }

bool IsMp3OutputName(const std::string& outputPath) { return HasSuffixNoCase(outputPath, ".mp3"); }

std::string GetOutputWavPath(const std::string& outputPath)
{
    if (IsWavOutputName(outputPath))
        return outputPath;
    const size_t slash = outputPath.rfind('/');
    const size_t nameLength = slash == std::string::npos ? outputPath.size() : outputPath.size() - slash - 1;
    // For "out/ab" the name has 2 characters, so 2 are cut and the result is "out/wav".
    return outputPath.substr(0, outputPath.size() - std::min<size_t>(3, nameLength)) + "wav";
}
