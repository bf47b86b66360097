// The output commands: Browse for the output file, Create it (WAV, or MP3
// through an intermediate WAV of the same name) and Play it.
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

#include "app/KestruneDlg.h"
#include "core/OutputName.h"
#include "core/ScheduleText.h"
#include "core/TextException.h"
#include "core/UserNotifier.h"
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
        return "no program to play " + type.toStdString() + " files is set up on this desktop";
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        return "the desktop could not start a program to play it";
    return {};
}

void CKestruneDlg::OnBrowse()
{
    m_values.outputFile = m_outputFile->text().toStdString();
    const std::string chosen = AskSaveFileName(QString(), m_values.outputFile,
                                               QStringLiteral("MP3 Files (*.mp3);;Wave files(*.wav)"),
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
    auto format = [](const char* pattern, const std::string& a, const std::string& b) {
        return QString::asprintf(pattern, AtoI(a), AtoI(b)).toStdString();
    };
    const std::string start = format("%02d:%02d:00", m_values.startHour, m_values.startMinute);
    const std::string stop = format("%02d:%02d:00", m_values.stopHour, m_values.stopMinute);
    const std::string frequency = format("%02d:%02d", m_values.intervalMinutes, m_values.intervalSeconds);

    CProgressWnd progress(this, QStringLiteral("Recording Creation"));
    EnableWindow(false);
    m_collection.SetProgressWnd(&progress);
    try {
        MakeOutput(start, stop, frequency);
    } catch (const std::exception& error) {
        ShowMessage(std::string("Unexpected error: ") + error.what(), NoticeIcon::Warning);
    }
    m_collection.SetProgressWnd(nullptr);
    EnableWindow(true);
    UpdateControls();
    progress.Hide();
}

// Throws what the collection lets through; reports nothing itself.
bool CKestruneDlg::MakeOutput(const std::string& start, const std::string& stop, const std::string& frequency)
{
    if (IsWavOutputName(m_values.outputFile))
        return m_collection.Create(start, stop, frequency, m_values.outputFile);
    return m_collection.Create(start, stop, frequency, GetOutputWavPath(m_values.outputFile)) &&
           m_collection.ConvertToMp3(m_values.outputFile);
}

void CKestruneDlg::OnPlayOutput()
{
    const std::string path = m_outputFile->text().toStdString();
    const std::string reason = FileExists(path) ? OpenWithPlayer(path) : "the file does not exist";
    if (!reason.empty())
        ShowMessage("Cannot play " + path + ": " + reason + ".", NoticeIcon::Warning);
    UpdateControls();
}
