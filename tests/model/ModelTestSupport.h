#pragma once
#include <filesystem>
#include <string>

#include "core/AppPaths.h"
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
