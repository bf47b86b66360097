#pragma once
#include <QCoreApplication>
#include <QString>
#include <memory>
#include <string>

#include "core/ConfigLock.h"
#include "model/RecordCollection.h"

class CRecordSound;
class CWriteSoundFile;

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
    // When another desktop program has the data folder, says so and opens
    // no window.
    bool InitInstance();
    // Start-up without the main window (the threads, folders and loading).
    void Startup();
    // Saves the configuration and stops both threads, waiting at most 5
    // seconds for each. Returns the exit code.
    int ExitInstance();

    // Saves the configuration as it is now: the window calls it after every
    // change. Another program's change since this run read or wrote the file
    // is not overwritten unasked, and a failure is said; after the user has
    // answered either, later saves stay quiet about it until the exit asks
    // again. False when nothing was saved.
    bool SaveChanges();
    // Whether this run has the data folder to itself (see InitInstance).
    bool HasDataFolder() const { return m_hasFolder; }
    // A signal ends the run as a close does, but nothing may wait for an
    // answer then: the exit saves when it can and writes why not to stderr.
    void EndWithoutQuestions() { m_quietExit = true; }

    bool ReloadConfig();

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
    void SaveWithoutQuestions();
    bool SaveChangesAsking();
    std::string ChangedElsewhereText() const;
    bool SaveConfiguration(const std::string& path, std::string& reason);
    ExitChoice AskAboutSave(const std::string& text, const QString& saveHereText, const QString& leaveText) const;
    std::string AskSavePath() const;
    std::string ConfigStamp() const;

    CConfigLock m_configLock;
    std::string m_loadedStamp;       // the file as this run read or wrote it
    bool m_mustKeepOriginal = false; // read in part, and not yet kept as .bak
    bool m_hasFolder = true;         // no other desktop program has it
    bool m_quietExit = false;
    bool m_saving = false;             // a save is asking the user
    std::string m_acceptedStamp;       // another program's file the user chose not to overwrite now
    bool m_failureSaid = false;        // the last save failed and the user was told

    std::string m_requestedDataFolder;
    std::unique_ptr<CRecordSound> m_recordThread;
    std::unique_ptr<CWriteSoundFile> m_writeThread;
};

// The one application object the windows reach; null before it exists.
CKestruneApp* GetApp();
