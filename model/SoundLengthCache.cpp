/*
 * Remembers where sound files are and how long they last in two maps shared by the whole program.
 * Locate compares a remembered place with the folder stamps taken when its object was made, while
 * Measure stamps the file afresh on each call. Both look up under g_lock, release it for the slow
 * file work, and take it again to store. Only answers with settled stamps are stored.
 */
#include "model/SoundLengthCache.h"

#include <ctime>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <tuple>
#include <string>

#include "core/FileNames.h"
#include "sound/Wave.h"

namespace {

constexpr time_t kSettleSeconds = 2;

// What tells a file or folder changed; `settled` when it may be trusted.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t modified = 0; // nanoseconds
    bool exists = false;
    bool settled = false;

    bool operator==(const Stamp& o) const
    {
        // The settled flag is left out: it depends on when the stamp was taken, not on the file.
        return std::tie(device, inode, size, modified, exists) == std::tie(o.device, o.inode, o.size, o.modified, o.exists);
    }
};

Stamp StampOf(const std::string& path)
{
    Stamp stamp;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        stamp.settled = true; // a missing folder's absence is seen at once
        return stamp;
    }
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    // A folder's size counts as 0, so its changes are told by the other fields.
    stamp.size = S_ISDIR(info.st_mode) ? 0 : info.st_size;
    stamp.modified = int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.exists = true;
    // A file modified at second 100 is settled from second 103 on.
    stamp.settled = info.st_mtim.tv_sec + kSettleSeconds < std::time(nullptr);
    return stamp;
}

struct Place {
    Stamp custom, sounds;
    std::string path;
};

struct Length {
    Stamp file;
    double seconds = 0;
};

std::mutex g_lock;
std::map<std::string, Place> g_places; // by folders and name
std::map<std::string, Length> g_lengths;

} // namespace

struct CSoundLengthCache::Folders {
    std::string custom, sounds;
    Stamp customStamp, soundsStamp;
};

CSoundLengthCache::CSoundLengthCache(const std::string& customFolder, const std::string& soundsFolder)
    : m_folders(std::make_unique<Folders>(Folders{customFolder, soundsFolder, StampOf(customFolder), StampOf(soundsFolder)}))
{
}

// Defined here because unique_ptr needs the complete Folders to delete it.
CSoundLengthCache::~CSoundLengthCache() = default;

std::string CSoundLengthCache::Locate(const std::string& name) const
{
    const Folders& f = *m_folders;
    // The line breaks keep the parts apart; without them folders "a" and "bc" would share a key
    // with "ab" and "c".
    const std::string key = f.custom + '\n' + f.sounds + '\n' + name;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        auto it = g_places.find(key);
        if (it != g_places.end() && it->second.custom == f.customStamp && it->second.sounds == f.soundsStamp)
            return it->second.path;
    }
    std::string path = FindFileNoCase(f.custom, name);
    if (path.empty())
        path = FindFileNoCase(f.sounds, name);
    if (f.customStamp.settled && f.soundsStamp.settled) {
        std::lock_guard<std::mutex> lock(g_lock);
        // An empty path is stored too, so a name found in neither folder is not searched for again
        // while both stamps match.
        g_places[key] = {f.customStamp, f.soundsStamp, path};
    }
    return path;
}

bool CSoundLengthCache::Measure(const std::string& path, double& seconds, std::string& error)
{
    // Stamped before the file is read: if it changes during the reading, the stored stamp is the
    // older one and the next call measures again.
    const Stamp file = StampOf(path);
    {
        std::lock_guard<std::mutex> lock(g_lock);
        auto it = g_lengths.find(path);
        if (it != g_lengths.end() && it->second.file == file) {
            seconds = it->second.seconds;
            return true;
        }
    }
    const CWave wave(path);
    if (!wave.IsValid()) {
        // A failure is not remembered, so an invalid file is read again on the next call.
        error = wave.GetErrorText();
        return false;
    }
    seconds = wave.GetDuration();
    if (file.exists && file.settled) {
        std::lock_guard<std::mutex> lock(g_lock);
        g_lengths[path] = {file, seconds};
    }
    return true;
}
