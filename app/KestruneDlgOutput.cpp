// The output commands: Browse for the output file, Create it (the engine's
// MakeOutput) and Play it.
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <filesystem>

#include "app/KestruneDlg.h"
#include "core/OutputName.h"
#include "core/ScheduleText.h"
#include "core/TextException.h"
#include "core/UserNotifier.h"
#include "engine/MakeOutput.h"
#include "model/RecordCollection.h"
#include "ui/ProgressWnd.h"

// A name without a folder goes to the user's Music folder (as the desktop
// names it, else ~/Music): never the program's working folder, which the
// user cannot see.
std::string CKestruneDlg::ResolveOutputPath(const std::string& name)
{
    if (name.empty() || std::filesystem::path(name).is_absolute())
        return name;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/Music");
    return (std::filesystem::path(folder.toStdString()) / name).lexically_normal().string();
}

std::string CKestruneDlg::OutputPath() const
{
    return ResolveOutputPath(m_outputFile->text().toStdString());
}

std::string CKestruneDlg::AskSaveFileName(const QString& title, const std::string& initial, const QString& filter,
                                          const QString& defaultSuffix)
{
    QFileDialog dialog(this, title, QString::fromStdString(initial), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first().toStdString();
}

// The desktop's own answer first: a desktop that knows no program for the
// file's type would otherwise take the request and do nothing.
std::string CKestruneDlg::OpenWithPlayer(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    const QString type = QMimeDatabase().mimeTypeForFile(file).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    if (query.waitForFinished(5000) && query.exitStatus() == QProcess::NormalExit &&
        query.readAllStandardOutput().trimmed().isEmpty())
        return tr("no program to play %1 files is set up on this desktop").arg(type).toStdString();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        return tr("the desktop could not start a program to play it").toStdString();
    return {};
}

void CKestruneDlg::OnBrowse()
{
    m_values.outputFile = m_outputFile->text().toStdString();
    // The filter of the name's own kind comes first, and gives the suffix.
    const QString wav = tr("WAV files (*.wav)"), mp3 = tr("MP3 files (*.mp3)");
    const bool isWav = IsWavOutputName(m_values.outputFile);
    const std::string chosen =
        AskSaveFileName(QString(), OutputPath(), isWav ? wav + ";;" + mp3 : mp3 + ";;" + wav,
                        isWav ? QStringLiteral("wav") : QStringLiteral("mp3"));
    if (chosen.empty())
        return;
    m_outputFile->setText(QString::fromStdString(chosen));
    m_values.outputFile = chosen;
}

// The window's controls and menus, not the window itself: the progress
// window is one of its children and must keep its Cancel button.
void CKestruneDlg::EnableWindow(bool enable)
{
    m_client->setEnabled(enable);
    m_menu->setEnabled(enable);
}

void CKestruneDlg::OnCreate()
{
    UpdateControls();
    if (!ReadWindow(kReadSchedule | kReadStartBeforeStop))
        return;
    // What Create would refuse in a field is said before it starts, naming
    // the field and putting the focus on it.
    QLineEdit* field = nullptr;
    QString problem;
    if (!IsWavOutputName(m_request.output) && !IsMp3OutputName(m_request.output)) {
        field = m_outputFile;
        problem = tr("Output File: the name must end in .wav or .mp3.");
    } else if (AtoI(m_values.intervalMinutes) == 0 && AtoI(m_values.intervalSeconds) == 0) {
        field = m_freqMinutes;
        problem = tr("Every, minutes: the interval between starts must be longer than zero.");
    }
    if (field) {
        ShowMessage(problem.toStdString(), NoticeIcon::Information);
        field->setFocus();
        field->selectAll();
        return;
    }
    std::optional<COutputResult> result;
    {
        CProgressWnd progress(this, tr("Recording Creation"));
        EnableWindow(false);
        try {
            // The Music folder a bare name goes to is made when missing; a
            // folder the user typed must exist.
            std::error_code ignored;
            if (!std::filesystem::path(m_values.outputFile).has_parent_path())
                std::filesystem::create_directories(std::filesystem::path(m_request.output).parent_path(), ignored);
            result = MakeOutput(m_collection, m_request, &progress);
        } catch (const std::exception& error) {
            progress.Hide();
            ShowMessage(tr("Unexpected error: ").toStdString() + error.what(), NoticeIcon::Warning);
        }
        EnableWindow(true);
    }
    UpdateControls();
    // One notice with what a user needs next: the file and when to press Play.
    if (result)
        ShowMessage(tr("Created %1.").arg(QString::fromStdString(result->path)).toStdString() + "\n" + DescribeOutput(*result),
                    NoticeIcon::Information);
}

void CKestruneDlg::OnPlayOutput()
{
    const std::string path = OutputPath();
    const std::string reason = FileExists(path) ? OpenWithPlayer(path) : tr("the file does not exist").toStdString();
    if (!reason.empty())
        ShowMessage(tr("Cannot play %1: %2.").arg(QString::fromStdString(path), QString::fromStdString(reason)).toStdString(),
                    NoticeIcon::Warning);
    UpdateControls();
}
