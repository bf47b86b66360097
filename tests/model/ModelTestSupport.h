#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AppPaths.h"
#include "core/TextException.h"
#include "tests/support/TestSupport.h"

// A custom recordings folder and a sounds folder in a scratch folder, made
// the program's folders for the life of the object.
class ModelFolders {
public:
    ModelFolders() : m_saved(GetAppPaths())
    {
        CAppPaths paths;
        paths.dataFolder = m_dir.path().string();
        paths.customFolder = m_dir / "Custom";
        paths.soundsFolder = m_dir / "sounds";
        std::filesystem::create_directories(paths.customFolder);
        std::filesystem::create_directories(paths.soundsFolder);
        SetAppPaths(paths);
    }
    ~ModelFolders() { SetAppPaths(m_saved); }

    std::string Custom(const std::string& name = "") const { return Join(GetAppPaths().customFolder, name); }
    std::string Sounds(const std::string& name = "") const { return Join(GetAppPaths().soundsFolder, name); }

private:
    static std::string Join(const std::string& folder, const std::string& name)
    {
        return name.empty() ? folder : folder + "/" + name;
    }

    CAppPaths m_saved;
    ScratchDir m_dir;
};

// The 93 clock-voice file names: the hours, the two-digit numbers, then the
// one-digit numbers.
inline std::vector<std::string> ClockVoiceNames()
{
    std::vector<std::string> names;
    char name[32];
    for (int h = 0; h < 24; ++h)
        names.push_back((std::snprintf(name, sizeof name, "kshour%02d.wav", h), name));
    for (int n = 0; n < 60; ++n)
        names.push_back((std::snprintf(name, sizeof name, "ksnum%02d.wav", n), name));
    for (int n = 1; n < 10; ++n)
        names.push_back((std::snprintf(name, sizeof name, "ksnum%01d.wav", n), name));
    return names;
}

// The text that `operation` throws; "(nothing thrown)" when it returns.
template <class Operation>
std::string ThrownText(Operation operation)
{
    try {
        operation();
    } catch (const CTextException& e) {
        return e.GetText();
    }
    return "(nothing thrown)";
}
