/*
 * Works out where the program, its data and its sounds lie, and keeps one set of paths for the
 * whole process. The set is empty until SetAppPaths is called, so that comes before any use of
 * GetAppPaths.
 */
#include "core/AppPaths.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
CAppPaths g_paths;
}

const CAppPaths& GetAppPaths() { return g_paths; }
void SetAppPaths(const CAppPaths& paths) { g_paths = paths; }

std::string GetProgramFolder()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without a readable link the current folder stands in.
    if (ec)
        return fs::current_path(ec).string();
    return exe.parent_path().string();
}

std::string FindSoundsFolder(const std::string& programFolder)
{
    fs::path beside = fs::path(programFolder) / "sounds";
    std::error_code ec;
    if (fs::is_directory(beside, ec))
        return beside.string();
    // Returned without checking that it exists; /opt/k/bin gives /opt/k/share/kestrune/sounds.
    return (fs::path(programFolder) / ".." / "share" / "kestrune" / "sounds").lexically_normal().string();
}

std::string DefaultDataFolder()
{
    fs::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
    if (xdg && *xdg && fs::path(xdg).is_absolute())
        base = xdg;
    else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return (base / "Orvane" / "Kestrune").string();
}

CAppPaths MakeDefaultAppPaths(const std::string& dataFolder)
{
    CAppPaths paths;
    paths.programFolder = GetProgramFolder();
    paths.dataFolder = dataFolder;
    paths.customFolder = (fs::path(dataFolder) / "Custom").string();
    paths.configFile = (fs::path(dataFolder) / kConfigFileName).string();
    paths.soundsFolder = FindSoundsFolder(paths.programFolder);
    return paths;
}
