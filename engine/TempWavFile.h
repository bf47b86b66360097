#pragma once
#include <string>

// A private folder for the sounds of one Create: made with mkdtemp (mode
// 0700), so no other user can place a file or a link at a name the engine
// is about to write. It lies in memory when the system offers such a folder,
// since each message's sound is written, read back once and removed.
class CTempSoundFolder {
public:
    CTempSoundFolder();
    ~CTempSoundFolder();
    CTempSoundFolder(const CTempSoundFolder&) = delete;
    CTempSoundFolder& operator=(const CTempSoundFolder&) = delete;

    // A fresh path "sound<n>.wav" in the folder, not yet existing.
    std::string MakeName();

private:
    std::string m_folder;
    unsigned m_count = 0;
};

// One message's sound file, removed when it goes out of scope.
class CTempWavFile {
public:
    explicit CTempWavFile(CTempSoundFolder& folder) : m_path(folder.MakeName()) {}
    ~CTempWavFile();
    CTempWavFile(const CTempWavFile&) = delete;
    CTempWavFile& operator=(const CTempWavFile&) = delete;

    const std::string& GetPath() const { return m_path; }

private:
    std::string m_path;
};
