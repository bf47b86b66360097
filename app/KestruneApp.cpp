#include "app/KestruneApp.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <sys/stat.h>

#include "app/KestruneDlg.h"
#include "capture/CaptureThreads.h"
#include "capture/RecordSound.h"
#include "capture/WriteSoundFile.h"
#include "core/AppPaths.h"
#include "core/ConfigBackup.h"
#include "core/ScheduleText.h"
#include "core/SoundFormat.h"
#include "core/UserNotifier.h"

namespace {
CKestruneApp* g_app = nullptr;
}

CKestruneApp* GetApp() { return g_app; }

CKestruneApp::CKestruneApp(std::string dataFolder)
    : m_requestedDataFolder(std::move(dataFolder))
{
    g_app = this;
}

CKestruneApp::~CKestruneApp()
{
    StopThreads();
    if (g_app == this)
        g_app = nullptr;
}

bool CKestruneApp::InitInstance()
{
    Startup();
    CKestruneDlg dialog(m_RecordCollection);
    dialog.SetRecordThread(m_pRecordThread);
    dialog.exec();
    return false;
}

void CKestruneApp::Startup()
{
    m_recordThread = std::make_unique<CRecordSound>(kSampleRate);
    m_writeThread = std::make_unique<CWriteSoundFile>();
    if (StartCaptureThreads(*m_recordThread, *m_writeThread)) {
        m_pRecordThread = m_recordThread.get();
        m_pWriteThread = m_writeThread.get();
    }

    const CAppPaths paths =
        MakeDefaultAppPaths(m_requestedDataFolder.empty() ? DefaultDataFolder() : m_requestedDataFolder);
    SetAppPaths(paths);
    m_DataFolder = paths.dataFolder;
    m_CustomFolder = paths.customFolder;
    m_ConfigFile = paths.configFile;

    // Failures are silent here; later file operations report their own.
    std::error_code error;
    std::filesystem::create_directories(m_DataFolder, error);
    std::filesystem::create_directories(m_CustomFolder, error);

    // Held to the end, so that a command-line change cannot be lost when
    // this run saves at exit. Without it (another window has it), the
    // check at exit still asks before overwriting another's change.
    m_configLock.HoldOpen(m_ConfigFile);
    LoadConfiguration();
}

void CKestruneApp::LoadConfiguration()
{
    m_loadedStamp = ConfigStamp();
    if (!FileExists(m_ConfigFile))
        return; // the first run starts empty
    const bool loaded = m_RecordCollection.Load(m_ConfigFile);
    if (loaded && m_RecordCollection.GetErrorText().empty())
        return;
    // The configuration is written back at exit: whatever this run could not
    // read must not be lost with it, so the file is kept as it was.
    std::string sentence;
    m_mustKeepOriginal = !KeepConfigurationCopy(m_ConfigFile, sentence);
    ShowMessage(m_RecordCollection.GetErrorText() + "\n" + sentence, NoticeIcon::Warning);
}

int CKestruneApp::ExitInstance()
{
    if (!m_ConfigFile.empty())
        SaveAtExit();
    m_configLock.Release();
    StopThreads();
    return 0;
}

// The identity, size and time of the configuration file; empty when missing.
std::string CKestruneApp::ConfigStamp() const
{
    struct stat info {};
    if (::stat(m_ConfigFile.c_str(), &info) != 0)
        return {};
    return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + ":" + std::to_string(info.st_size) + ":" +
           std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
}

// A failed save is never silent: the user tries again, saves elsewhere or
// leaves without saving, knowing why.
void CKestruneApp::SaveAtExit()
{
    std::string path = m_ConfigFile;
    if (ConfigStamp() != m_loadedStamp) {
        const ExitChoice choice =
            AskAtExit(m_ConfigFile + " was changed by another program after Kestrune read it. Saving here replaces "
                                     "that change with this window's configuration.",
                      "Save Over It");
        if (choice == ExitChoice::Leave)
            return;
        if (choice == ExitChoice::SaveElsewhere)
            path = AskSavePath();
    }
    for (;;) {
        std::string reason;
        if (!path.empty() && SaveConfiguration(path, reason))
            return;
        const ExitChoice choice = AskAtExit(
            path.empty() ? "No file was chosen: the configuration is not saved yet."
                         : "The configuration could not be saved, and the changes made would be lost.\n" + reason,
            "Try Again");
        if (choice == ExitChoice::Leave)
            return;
        if (choice == ExitChoice::SaveElsewhere)
            path = AskSavePath();
        else if (path.empty())
            path = m_ConfigFile;
    }
}

bool CKestruneApp::SaveConfiguration(const std::string& path, std::string& reason)
{
    if (m_mustKeepOriginal && path == m_ConfigFile && FileExists(m_ConfigFile)) {
        std::string sentence;
        if (!KeepConfigurationCopy(m_ConfigFile, sentence)) {
            reason = m_ConfigFile + " did not load in full, and saving over it needs a copy kept first. " + sentence;
            return false;
        }
        m_mustKeepOriginal = false;
    }
    if (!m_RecordCollection.Save(path)) {
        reason = m_RecordCollection.GetErrorText();
        return false;
    }
    if (path == m_ConfigFile)
        m_loadedStamp = ConfigStamp();
    return true;
}

CKestruneApp::ExitChoice CKestruneApp::AskAtExit(const std::string& text, const char* saveHereText) const
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Kestrune"), QString::fromStdString(text));
    box.addButton(QMessageBox::Retry)->setText(QString::fromUtf8(saveHereText));
    box.addButton(QMessageBox::Save)->setText(QStringLiteral("Save Elsewhere…"));
    box.addButton(QMessageBox::Discard)->setText(QStringLiteral("Leave Without Saving"));
    box.setDefaultButton(QMessageBox::Retry);
    box.setEscapeButton(QMessageBox::Retry); // closing the box leaves nothing unsaved
    switch (box.exec()) {
    case QMessageBox::Save:
        return ExitChoice::SaveElsewhere;
    case QMessageBox::Discard:
        return ExitChoice::Leave;
    default:
        return ExitChoice::SaveHere;
    }
}

std::string CKestruneApp::AskSavePath() const
{
    return QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save the configuration elsewhere"),
                                        QDir::homePath() + QStringLiteral("/") + QString::fromUtf8(kConfigFileName),
                                        QStringLiteral("Configuration (*.xml);;All files (*)"), nullptr,
                                        QFileDialog::DontUseNativeDialog)
        .toStdString();
}

void CKestruneApp::StopThreads()
{
    if (!m_recordThread)
        return;
    if (!QuitCaptureThreads(*m_recordThread, *m_writeThread)) {
        // A thread that did not end in time is abandoned, never destroyed.
        (void)m_recordThread.release();
        (void)m_writeThread.release();
    }
    m_recordThread.reset();
    m_writeThread.reset();
    m_pRecordThread = nullptr;
    m_pWriteThread = nullptr;
}

bool CKestruneApp::ReloadConfig()
{
    m_loadedStamp = ConfigStamp();
    const bool loaded = m_RecordCollection.Load(m_ConfigFile);
    // As at start-up: what was not read is kept before the save at exit.
    std::string sentence;
    m_mustKeepOriginal = !m_RecordCollection.GetErrorText().empty() && !KeepConfigurationCopy(m_ConfigFile, sentence);
    return loaded;
}

void CKestruneApp::SetRecordingNotifyWindow(IRecordingNotify* window)
{
    if (m_pWriteThread)
        m_pWriteThread->SetNotifyWindow(window);
}
