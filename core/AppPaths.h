#pragma once
#include <string>

// The folders every layer needs: set once at start-up by the front end.
struct CAppPaths {
    std::string programFolder; // folder of the running executable
    std::string dataFolder;    // <XDG data home>/Orvane/Kestrune
    std::string customFolder;  // dataFolder + "/Custom"
    std::string configFile;    // dataFolder + "/" + kConfigFileName
    std::string soundsFolder;  // stock sounds: gap.wav and the clock voice
};

inline constexpr const char* kConfigFileName = "forDoruvan.xml";

const CAppPaths& GetAppPaths();
void SetAppPaths(const CAppPaths& paths);

// Folder of the running executable (from /proc/self/exe).
std::string GetProgramFolder();
// "<program>/sounds" when it exists, else "<program>/../share/kestrune/sounds".
std::string FindSoundsFolder(const std::string& programFolder);
// $XDG_DATA_HOME (else ~/.local/share) + "/Orvane/Kestrune".
std::string DefaultDataFolder();
// The paths of an installed or built program with the given data folder.
CAppPaths MakeDefaultAppPaths(const std::string& dataFolder = DefaultDataFolder());
