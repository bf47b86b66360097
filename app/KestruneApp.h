#pragma once
#include <QCoreApplication>
#include <QString>
#include <memory>
#include <string>

#include "core/ConfigLock.h"
#include "model/RecordCollection.h"

class CRecordSound;
class CWriteSoundFile;
class IRecordingNotify;

// The application: exists once, owns the configuration and the two capture
// threads, knows the data folders, and runs the main window modally.
class CKestruneApp {
    Q_DECLARE_TR_FUNCTIONS(CKestruneApp)

public:
    // The data folder is <XDG data home>/Orvane/Kestrune unless given.
    explicit CKestruneApp(std::string dataFolder = std::string());
    ~CKestruneApp();
    CKestruneApp(const CKestruneApp&) = delete;
    CKestruneApp& operator=(const CKestruneApp&) = delete;

    // Start-up: threads, folders, configuration, then the main window until
    // it closes. Returns false: there is no message loop of its own after it.
    bool InitInstance();
    // Start-up without the main window (the threads, folders and loading).
    void Startup();
    // Saves the configuration and stops both threads, waiting at most 5
    // seconds for each. Returns the exit code.
    int ExitInstance();

    bool ReloadConfig();
    void SetRecordingNotifyWindow(IRecordingNotify* window);

    CRecordCollection m_RecordCollection;
    CRecordSound* m_pRecordThread = nullptr;
    CWriteSoundFile* m_pWriteThread = nullptr;
    std::string m_DataFolder;
    std::string m_ConfigFile;
    std::string m_CustomFolder;

    // What the user chose when the configuration could not be saved at exit,
    // or was changed by another program since it was read.
    enum class ExitChoice { SaveHere, SaveElsewhere, Leave };

private:
    void StopThreads();
    void LoadConfiguration();
    void SaveAtExit();
    bool SaveConfiguration(const std::string& path, std::string& reason);
    ExitChoice AskAtExit(const QString& text, const QString& saveHereText) const;
    std::string AskSavePath() const;
    std::string ConfigStamp() const;

    CConfigLock m_configLock;
    std::string m_loadedStamp;       // the file as this run read or wrote it
    bool m_mustKeepOriginal = false; // read in part, and not yet kept as .bak

    std::string m_requestedDataFolder;
    std::unique_ptr<CRecordSound> m_recordThread;
    std::unique_ptr<CWriteSoundFile> m_writeThread;
};

// The one application object the windows reach; null before it exists.
CKestruneApp* GetApp();
