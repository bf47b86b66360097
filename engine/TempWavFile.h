#pragma once
#include <string>

// A fresh, unique ".wav" path in the temporary folder for one message's
// sound: mkstemp reserves "afxXXXXXX" and the sound goes to that name with
// ".wav" appended, which does not exist yet. Both are removed at the end.
class CTempWavFile {
public:
    CTempWavFile();
    ~CTempWavFile();
    CTempWavFile(const CTempWavFile&) = delete;
    CTempWavFile& operator=(const CTempWavFile&) = delete;

    const std::string& GetPath() const { return m_wavPath; }

private:
    std::string m_reserved;
    std::string m_wavPath;
};
