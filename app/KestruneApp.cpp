/*
 * Runs the program's life cycle: it starts the capture threads, claims the data folder, loads the
 * configuration, shows the main window and saves at the end. Startup must come before the window
 * and ExitInstance after it. The saves all go through SaveConfiguration and compare two stamps of
 * the file, the one last read or written here and the one on disk now, to notice another program's
 * change. The paths around it differ in how they ask: at exit until it is settled, during the run
 * once, and after a signal not at all.
 */
#include "app/KestruneApp.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

#include "app/CloseSignals.h"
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
    // Registered before Startup, so that code reached from there can already find the object
    // through GetApp.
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
    // ExitInstance tests the same flag, so a run turned away here does not write over the other
    // program's configuration.
    if (!m_hasFolder) {
        ShowMessage(tr("Kestrune is already open on the data folder %1. Use that window, or close it and "
                                "start Kestrune again.")
                        .arg(QString::fromStdString(m_DataFolder))
                        .toStdString(),
                    NoticeIcon::Warning);
        return false;
    }
    CKestruneDlg dialog(m_RecordCollection);
    dialog.SetRecordThread(m_pRecordThread);
    dialog.SetWriteThread(m_pWriteThread);
    dialog.SetChangeSaver([this] { SaveChanges(); });
    // Declared after the dialog and so destroyed before it: the callback cannot reach a dead
    // window. Quiet mode is set first, because closing the window may save at once, and that save
    // must not ask.
    CCloseSignals closeSignals([this, &dialog] {
        EndWithoutQuestions();
        dialog.CloseWithoutQuestions();
    });
    dialog.exec();
    return false;
}

void CKestruneApp::Startup()
{
    m_recordThread = std::make_unique<CRecordSound>(kSampleRate);
    m_writeThread = std::make_unique<CWriteSoundFile>();
    // The window gets its thread pointers only when the start succeeds; otherwise they stay null.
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

    // Held to the end, so that a command-line change cannot be lost under
    // this run's saves. Another desktop program holding it is said at start
    // (InitInstance); when the lock cannot be made at all, the check at each
    // save still asks before overwriting another's change.
    m_hasFolder = m_configLock.HoldOpen(m_ConfigFile) || !m_configLock.IsHeldElsewhere();
    LoadConfiguration();
}

void CKestruneApp::LoadConfiguration()
{
    // The stamp is taken before the reading. A change that lands between the two then shows up as
    // a difference at the next save, where a later stamp would hide it.
    m_loadedStamp = ConfigStamp();
    if (!FileExists(m_ConfigFile))
        return; // the first run starts empty
    const bool loaded = m_RecordCollection.Load(m_ConfigFile);
    // A load can succeed and still leave an error text, when only part of the file was understood;
    // that case needs the copy as well.
    if (loaded && m_RecordCollection.GetErrorText().empty())
        return;
    // The configuration is written back at exit: whatever this run could not
    // read must not be lost with it, so the file is kept as it was.
    std::string sentence;
    // If the copy fails now, the flag makes SaveConfiguration try again before it writes over the
    // file.
    m_mustKeepOriginal = !KeepConfigurationCopy(m_ConfigFile, sentence);
    ShowMessage(m_RecordCollection.GetErrorText() + "\n" + sentence, NoticeIcon::Warning);
}

int CKestruneApp::ExitInstance()
{
    // Without a Startup the path is empty, and there is nothing to save.
    if (!m_ConfigFile.empty() && m_hasFolder)
        SaveAtExit();
    // The lock goes only after the save, so no other program can take the folder while the file is
    // being written.
    m_configLock.Release();
    StopThreads();
    return 0;
}

// The identity, size and time of the configuration file; empty when missing.
std::string CKestruneApp::ConfigStamp() const
{
    // A file replaced by renaming gets another inode, and one edited in place another time or
    // size, so both show as a change. A missing file gives the empty text, which also matches a
    // first run that found none.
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
    if (m_quietExit) {
        SaveWithoutQuestions();
        return;
    }
    std::string path = m_ConfigFile;
    if (ConfigStamp() != m_loadedStamp) {
        const ExitChoice choice = AskAboutSave(ChangedElsewhereText(), tr("Save Over It"), tr("Leave Without Saving"));
        if (choice == ExitChoice::Leave)
            return;
        if (choice == ExitChoice::SaveElsewhere)
            path = AskSavePath();
    }
    // The loop ends only on a finished save or the choice to leave. A cancelled file dialog gives
    // an empty path, which skips the save and asks again with a text of its own.
    for (;;) {
        std::string reason;
        if (!path.empty() && SaveConfiguration(path, reason))
            return;
        const ExitChoice choice = AskAboutSave(
            path.empty() ? tr("No file was chosen: the configuration is not saved yet.").toStdString()
                         : (tr("The configuration could not be saved, and the changes made would be lost.") +
                            QLatin1Char('\n') + QString::fromStdString(reason))
                               .toStdString(),
            tr("Try Again"), tr("Leave Without Saving"));
        if (choice == ExitChoice::Leave)
            return;
        if (choice == ExitChoice::SaveElsewhere)
            path = AskSavePath();
        else if (path.empty())
            path = m_ConfigFile;
    }
}

std::string CKestruneApp::ChangedElsewhereText() const
{
    return tr("%1 was changed by another program after Kestrune read it. Saving here replaces that change with "
              "this window's configuration.")
        .arg(QString::fromStdString(m_ConfigFile))
        .toStdString();
}

void CKestruneApp::SaveWithoutQuestions()
{
    std::string reason;
    // Nobody can be asked here, so another program's change wins and this run's configuration goes
    // unsaved, with the reason on stderr.
    if (ConfigStamp() != m_loadedStamp)
        reason = ChangedElsewhereText() + " It was left as it is.";
    else if (SaveConfiguration(m_ConfigFile, reason))
        return;
    std::fprintf(stderr, "kestrune: the configuration was not saved: %s\n", reason.c_str());
}

bool CKestruneApp::SaveChanges()
{
    // The question boxes run an event loop of their own, in which the window's save timer can
    // fire; m_saving keeps that from opening a second question over the first.
    if (m_saving || !m_hasFolder || m_ConfigFile.empty())
        return false;
    if (m_quietExit) {
        SaveWithoutQuestions();
        return true;
    }
    m_saving = true;
    const bool saved = SaveChangesAsking();
    m_saving = false;
    return saved;
}

bool CKestruneApp::SaveChangesAsking()
{
    const std::string stamp = ConfigStamp();
    if (stamp != m_loadedStamp) {
        // The answer holds for that very state of the file. If the other program writes again, the
        // stamp differs from the accepted one and the user is asked anew.
        if (stamp == m_acceptedStamp)
            return false;
        const ExitChoice choice =
            AskAboutSave(ChangedElsewhereText(), tr("Save Over It"), tr("Don't Save Now"));
        if (choice != ExitChoice::SaveHere) {
            // Noted before the file dialog opens, so cancelling that dialog still counts as an
            // answer and the next edit does not ask again.
            m_acceptedStamp = stamp;
            std::string reason;
            const std::string elsewhere = choice == ExitChoice::SaveElsewhere ? AskSavePath() : std::string();
            return !elsewhere.empty() && SaveConfiguration(elsewhere, reason);
        }
    }
    for (;;) {
        std::string reason;
        if (SaveConfiguration(m_ConfigFile, reason)) {
            // A success clears the memory of an earlier failure, so a later failure is told again.
            m_failureSaid = false;
            return true;
        }
        // The save was tried all the same: a disk that has room again is noticed without a
        // question.
        if (m_failureSaid)
            return false;
        const ExitChoice choice = AskAboutSave(
            (tr("The configuration could not be saved: the changes made since the last save are not kept yet.") +
             QLatin1Char('\n') + QString::fromStdString(reason))
                .toStdString(),
            tr("Try Again"), tr("Not Now"));
        if (choice == ExitChoice::SaveHere)
            continue;
        m_failureSaid = true;
        const std::string elsewhere = choice == ExitChoice::SaveElsewhere ? AskSavePath() : std::string();
        return !elsewhere.empty() && SaveConfiguration(elsewhere, reason);
    }
}

bool CKestruneApp::SaveConfiguration(const std::string& path, std::string& reason)
{
    // Only writing over the partly read file needs the copy; a save elsewhere leaves the original
    // untouched. The flag drops once a copy exists, so later saves do not replace that copy with a
    // newer file.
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
    // This run's own write changes the stamp too and must not look like another program's. A save
    // elsewhere leaves the stamp alone, since the configuration file did not change.
    if (path == m_ConfigFile)
        m_loadedStamp = ConfigStamp();
    return true;
}

CKestruneApp::ExitChoice CKestruneApp::AskAboutSave(const std::string& text, const QString& saveHereText,
                                                    const QString& leaveText) const
{
    QMessageBox box(QMessageBox::Warning, tr("Kestrune"), QString::fromStdString(text));
    // The standard buttons are used for their codes, which the switch below reads; their labels
    // are replaced to suit the question.
    box.addButton(QMessageBox::Retry)->setText(saveHereText);
    box.addButton(QMessageBox::Save)->setText(tr("Save Elsewhere…"));
    box.addButton(QMessageBox::Discard)->setText(leaveText);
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
    return QFileDialog::getSaveFileName(nullptr, tr("Save the configuration elsewhere"),
                                        QDir::homePath() + QStringLiteral("/") + QString::fromUtf8(kConfigFileName),
                                        tr("Configuration (*.xml);;All files (*)"), nullptr,
                                        QFileDialog::DontUseNativeDialog)
        .toStdString();
}

void CKestruneApp::StopThreads()
{
    // Both ExitInstance and the destructor come here, so a second call finds nothing to stop. The
    // same holds when Startup never ran.
    if (!m_recordThread)
        return;
    if (!QuitCaptureThreads(*m_recordThread, *m_writeThread)) {
        // A thread that did not end in time is abandoned, never destroyed.
        (void)m_recordThread.release();
        (void)m_writeThread.release();
    }
    // After a release these hold null and the reset does nothing; after a clean end it destroys
    // the threads. The raw pointers are cleared so that they do not dangle.
    m_recordThread.reset();
    m_writeThread.reset();
    m_pRecordThread = nullptr;
    m_pWriteThread = nullptr;
}

bool CKestruneApp::ReloadConfig()
{
    // Stamped before the load for the same reason as in LoadConfiguration; without a new stamp the
    // next save would take the reloaded file for a foreign change.
    m_loadedStamp = ConfigStamp();
    const bool loaded = m_RecordCollection.Load(m_ConfigFile);
    // As at start-up: what was not read is kept before the save at exit.
    std::string sentence;
    // The copy is tried only when the load left an error text. The flag stays set when that copy
    // failed.
    m_mustKeepOriginal = !m_RecordCollection.GetErrorText().empty() && !KeepConfigurationCopy(m_ConfigFile, sentence);
    return loaded;
}
