// The output commands: Browse for the output file, Create it (the engine's
// MakeOutput) and Play it.
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

#include "app/Guarded.h"
#include "app/KestruneDlg.h"
#include "core/OutputName.h"
#include "core/ScheduleText.h"
#include "core/TextException.h"
#include "core/UserNotifier.h"
#include "engine/MakeOutput.h"
#include "model/RecordCollection.h"
#include "ui/ProgressWnd.h"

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
    const std::string chosen = AskSaveFileName(QString(), m_values.outputFile,
                                               tr("MP3 Files (*.mp3);;Wave files(*.wav)"),
                                               QStringLiteral("mp3"));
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
    std::optional<COutputResult> result;
    {
        CProgressWnd progress(this, tr("Recording Creation"));
        EnableWindow(false);
        RunGuarded([&] { result = MakeOutput(m_collection, m_request, &progress); }, [&] { progress.Hide(); });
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
    const std::string path = m_outputFile->text().toStdString();
    const std::string reason = FileExists(path) ? OpenWithPlayer(path) : tr("the file does not exist").toStdString();
    if (!reason.empty())
        ShowMessage(tr("Cannot play %1: %2.").arg(QString::fromStdString(path), QString::fromStdString(reason)).toStdString(),
                    NoticeIcon::Warning);
    UpdateControls();
}
