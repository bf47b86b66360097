#include "core/FileNames.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
bool EqualNoCase(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}
} // namespace

std::string FindFileNoCase(const std::string& folder, const std::string& name)
{
    std::error_code ec;
    fs::path exact = fs::path(folder) / name;
    if (fs::exists(exact, ec))
        return exact.string();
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
        if (name.size() > 4 && EqualNoCase(name.substr(name.size() - 4), ".wav") && it->is_regular_file(ec))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string WhyNotRegularFile(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::strerror(errno);
    return S_ISREG(info.st_mode) ? std::string() : "it is not a regular file";
}

bool IsClockVoiceName(const std::string& name)
{
    // In any letter case: the files are found whatever the case of their
    // names, so "KSNUM14" would be the clock voice's "ksnum14".
    const std::string start = ToLower(name.substr(0, 6));
    return start == "kshour" || start.rfind("ksnum", 0) == 0;
}

bool HasUnsafeNameCharacter(const std::string& name)
{
    return std::any_of(name.begin(), name.end(), [](unsigned char c) {
        return c == '/' || c == '\\' || c == '<' || c == '>' || c < 0x20 || c == 0x7f;
    });
}

std::string ToLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
