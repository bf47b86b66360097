/*
 * Looks up and checks names in the user's folders. A lookup without regard to case tries the exact
 * path, then a cached index of the folder, and reads the folder itself when it changed too
 * recently to be indexed. The indexes are shared by the whole process under one mutex.
 */
#include "core/FileNames.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

bool EqualNoCase(const std::string& a, const std::string& b)
{
    // Passing both ends compares the lengths too. The bytes are taken as unsigned because
    // std::tolower is undefined for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// A folder's names by their lower-case form (the first listed of equals),
// as of the folder's state `stamp`.
struct CFolderIndex {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    std::unordered_map<std::string, std::string> names;

    bool Matches(const struct stat& info) const
    {
        return device == info.st_dev && inode == info.st_ino && modified.tv_sec == info.st_mtim.tv_sec &&
               modified.tv_nsec == info.st_mtim.tv_nsec;
    }
};

// A folder changed in the last seconds may change again without its time
// stamp telling (the stamp's clock is coarse), so it is not indexed.
constexpr time_t kSettleSeconds = 2;
// When this many are held and another is needed, the whole cache is emptied.
constexpr size_t kMaxIndexedFolders = 8;

// Guards g_indexes, and is held while a folder is read, so other lookups wait for that.
std::mutex g_indexLock;
std::map<std::string, CFolderIndex> g_indexes;

CFolderIndex IndexFolder(const std::string& folder, const struct stat& info)
{
    // The stamp was taken before the reading: a name added meanwhile gives the folder a newer
    // time, and the next lookup indexes it again.
    CFolderIndex index{info.st_dev, info.st_ino, info.st_mtim, {}};
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        index.names.emplace(ToLower(name), name);
    }
    return index;
}

// The name as the folder spells it, found through the folder's index; a
// thousand lookups in a folder of thousands read the folder once.
std::optional<std::string> FindInIndex(const std::string& folder, const std::string& name)
{
    struct stat info {};
    // nullopt means "not known, look yourself", while an empty string means the folder has no such
    // name. A folder changed in second 100 is indexed from second 103 on.
    if (::stat(folder.c_str(), &info) != 0 || info.st_mtim.tv_sec + kSettleSeconds >= std::time(nullptr))
        return std::nullopt;
    std::lock_guard<std::mutex> lock(g_indexLock);
    auto known = g_indexes.find(folder);
    if (known == g_indexes.end() || !known->second.Matches(info)) {
        if (g_indexes.size() >= kMaxIndexedFolders)
            g_indexes.clear();
        known = g_indexes.insert_or_assign(folder, IndexFolder(folder, info)).first;
    }
    const auto found = known->second.names.find(ToLower(name));
    return found == known->second.names.end() ? std::string() : (fs::path(folder) / found->second).string();
}

} // namespace

std::string FindFileNoCase(const std::string& folder, const std::string& name)
{
    std::error_code ec;
    fs::path exact = fs::path(folder) / name;
    if (fs::exists(exact, ec))
        return exact.string();
    // An empty answer from the index is final and saves reading the folder.
    if (const auto indexed = FindInIndex(folder, name))
        return *indexed;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (EqualNoCase(it->path().filename().string(), name))
            return it->path().string();
    }
    return {};
}

std::vector<fs::path> ListWaveFiles(const std::string& folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // A file named just ".wav" has no title and is left out.
        if (name.size() > 4 && EqualNoCase(name.substr(name.size() - 4), ".wav") && it->is_regular_file(ec))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string WhyNotRegularFile(const std::string& path)
{
    struct stat info {};
    // stat follows links, so a link to a regular file passes; nothing is opened.
    if (::stat(path.c_str(), &info) != 0)
        return std::strerror(errno);
    return S_ISREG(info.st_mode) ? std::string() : "it is not a regular file";
}

bool HasUnsafeNameCharacter(const std::string& name)
{
    return std::any_of(name.begin(), name.end(), [](unsigned char c) {
        // With a signed char, the bytes of UTF-8 letters would be negative and count as control
        // characters.
        return c == '/' || c == '\\' || c == '<' || c == '>' || c < 0x20 || c == 0x7f;
    });
}

std::string ToLower(std::string text)
{
    // Works byte by byte, as EqualNoCase does, so both kinds of lookup treat case alike.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
