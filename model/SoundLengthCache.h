#pragma once
#include <memory>
#include <string>

// Where a clock-voice file is and how long it lasts, remembered between
// questions: a list of thousands of spoken times asks the same 24 files for
// each of them. An answer is reused only while the folder (for where) or the
// file (for how long) is unchanged since it was given, and never for one
// changed in the last seconds, whose time stamp may not yet tell a change.
class CSoundLengthCache {
public:
    // Takes the state of both folders now, for the questions that follow.
    CSoundLengthCache(const std::string& customFolder, const std::string& soundsFolder);
    ~CSoundLengthCache();

    // As FindFileNoCase in the custom folder, then in the sounds folder;
    // empty when in neither.
    std::string Locate(const std::string& name) const;
    // The length of a valid WAV in seconds; false with the reason otherwise.
    static bool Measure(const std::string& path, double& seconds, std::string& error);

private:
    struct Folders;
    std::unique_ptr<Folders> m_folders;
};
