#include "app/KestruneApp.h"

#include <filesystem>

#include "app/KestruneDlg.h"
#include "capture/CaptureThreads.h"
#include "capture/RecordSound.h"
#include "capture/WriteSoundFile.h"
#include "core/AppPaths.h"
#include "core/ConfigBackup.h"
#include "core/ScheduleText.h"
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
    m_recordThread = std::make_unique<CRecordSound>(22050);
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

    LoadConfiguration();
}

void CKestruneApp::LoadConfiguration()
{
    if (!FileExists(m_ConfigFile))
        return; // the first run starts empty
    const bool loaded = m_RecordCollection.Load(m_ConfigFile);
    if (loaded && m_RecordCollection.GetErrorText().empty())
        return;
    // The configuration is written back at exit: whatever this run could not
    // read must not be lost with it, so the file is kept as it was.
    std::string sentence;
    KeepConfigurationCopy(m_ConfigFile, sentence);
    ShowMessage(m_RecordCollection.GetErrorText() + "\n" + sentence, NoticeIcon::Warning);
}

int CKestruneApp::ExitInstance()
{
    if (!m_ConfigFile.empty())
        m_RecordCollection.Save(m_ConfigFile);
    StopThreads();
    return 0;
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
    return m_RecordCollection.Load(m_ConfigFile);
}

void CKestruneApp::SetRecordingNotifyWindow(IRecordingNotify* window)
{
    if (m_pWriteThread)
        m_pWriteThread->SetNotifyWindow(window);
}
