#include "engine/TempWavFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "core/TextException.h"

CTempWavFile::CTempWavFile()
{
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec)
        folder = "/tmp";
    m_reserved = (folder / "afxXXXXXX").string();
    const int fd = mkstemp(m_reserved.data());
    if (fd < 0)
        throw CTextException("Unable to make a temporary file in " + folder.string() + ": " + std::strerror(errno));
    close(fd);
    m_wavPath = m_reserved + ".wav";
}

CTempWavFile::~CTempWavFile()
{
    unlink(m_wavPath.c_str());
    unlink(m_reserved.c_str());
}
