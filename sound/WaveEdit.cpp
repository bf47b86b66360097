/*
 * Joins one sound file onto another. An existing target is loaded whole, extended in memory and
 * saved back; a missing one is made as a copy of the source.
 */
#include "sound/WaveEdit.h"

#include <filesystem>

#include "core/TextException.h"
#include "sound/Wave.h"
#include "sound/WaveFile.h"

bool AppendWaveFile(const std::string& source, const std::string& target, std::string& refusal)
{
    refusal.clear();
    std::error_code ec;
    // A test that itself fails counts as no target; the copy below still refuses to overwrite a
    // file that is there.
    if (std::filesystem::exists(target, ec)) {
        CWave targetWave(target);
        if (!targetWave.IsValid())
            throw CTextException("Unable to read " + target + ": " + targetWave.GetErrorText());
        CWave sourceWave(source);
        if (!sourceWave.IsValid())
            throw CTextException("Unable to read " + source + ": " + sourceWave.GetErrorText());
        // The target is written back also when the formats differ.
        const bool appended = targetWave.Append(sourceWave);
        if (!appended)
            refusal = targetWave.GetErrorText();
        if (!targetWave.Save())
            throw CTextException(targetWave.GetErrorText());
        return appended;
    }
    std::string error;
    return CopyFileNoOverwrite(source, target, error);
}
