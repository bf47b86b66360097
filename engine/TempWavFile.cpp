#include "engine/TempWavFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "core/TextException.h"

namespace fs = std::filesystem;

namespace {

bool IsWritableFolder(const char* path)
{
    std::error_code ec;
    return path && *path && fs::is_directory(path, ec) && access(path, W_OK | X_OK) == 0;
}

// The user's choice of temporary folder first, then the per-user and the
// shared memory-backed folders, then the system's temporary folder.
std::string TempBase()
{
    for (const char* candidate : {static_cast<const char*>(std::getenv("TMPDIR")),
                                  static_cast<const char*>(std::getenv("XDG_RUNTIME_DIR")), "/dev/shm"}) {
        if (IsWritableFolder(candidate))
            return candidate;
    }
    return "/tmp";
}

} // namespace

CTempSoundFolder::CTempSoundFolder()
{
    std::string pattern = TempBase() + "/kestrune-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw CTextException("Unable to make a temporary folder in " + TempBase() + ": " + std::strerror(errno));
    m_folder = pattern;
}

CTempSoundFolder::~CTempSoundFolder()
{
    std::error_code ec;
    fs::remove_all(m_folder, ec);
}

std::string CTempSoundFolder::MakeName() { return m_folder + "/afx" + std::to_string(++m_count) + ".wav"; }

CTempWavFile::~CTempWavFile() { unlink(m_path.c_str()); }
