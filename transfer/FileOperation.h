#pragma once
#include <cstdint>
#include <string>

// A failure inside a copy: the platform's error text and number, or a text
// of our own with code 0.
class CFileCopyError {
public:
    explicit CFileCopyError(int errorNumber);
    explicit CFileCopyError(const std::string& text) : m_strError(text) {}
    // The platform's error number with a text that says what failed.
    CFileCopyError(int errorNumber, const std::string& text);
    const std::string& GetErrorText() const { return m_strError; }
    uint32_t GetErrorCode() const { return m_nErrorCode; }

private:
    std::string m_strError;
    uint32_t m_nErrorCode = 0;
};

// Copies a file or a whole folder tree into another place. With overwriting
// off, a file already in the way stays and the copy gets a free "Copy of"
// name. A file is copied whole or not at all. Failures end the copy and
// leave a text for the user.
class CFileOperation {
public:
    void SetOverwrite(bool overwrite) { m_bOverwrite = overwrite; }
    // Copies `source` (a file or a folder with its content) into the existing
    // folder `target`, or a file onto the existing file `target`.
    // False at the first failure, with its text in GetErrorString.
    bool Copy(const std::string& source, const std::string& target);

    const std::string& GetErrorString() const { return m_strError; }
    uint32_t GetErrorCode() const { return m_nErrorCode; }

    // The name a copy takes when `path` is in the way: "Copy of a.wav",
    // then "Copy (1) of a.wav", "Copy (2) of a.wav", ... up to this many.
    static std::string NextCopyName(const std::string& path);
    static constexpr int kMaxCopyNames = 10'000;

private:
    void DoCopy(const std::string& source, const std::string& target);
    void CopyFolderContents(const std::string& sourceFolder, const std::string& targetFolder);
    void CopyOneFile(const std::string& source, std::string target);

    std::string m_strError = "No error";
    uint32_t m_nErrorCode = 0;
    bool m_bOverwrite = false;
    int m_nRecursionLimit = -1;
};
