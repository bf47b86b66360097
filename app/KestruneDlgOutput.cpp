// The output commands: Browse for the output file, Create it (WAV, or MP3
// through an intermediate WAV of the same name) and Play it.
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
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

void CKestruneDlg::OpenWithPlayer(const std::string& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void CKestruneDlg::OnBrowse()
{
    m_strOutputFile = m_outputFile->text().toStdString();
    const std::string chosen = AskSaveFileName(QString(), m_strOutputFile,
                                               QStringLiteral("MP3 Files (*.mp3);;Wave files(*.wav)"),
                                               QStringLiteral("mp3"));
    if (chosen.empty())
        return;
    m_outputFile->setText(QString::fromStdString(chosen));
    m_strOutputFile = chosen;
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
    m_bCheckStartStop = true;
    if (!ReadWindow()) {
        m_bCheckStartStop = false;
        return;
    }
    auto format = [](const char* pattern, const std::string& a, const std::string& b) {
        return QString::asprintf(pattern, AtoI(a), AtoI(b)).toStdString();
    };
    const std::string start = format("%02d:%02d:00", m_strStartHour, m_strStartMinute);
    const std::string stop = format("%02d:%02d:00", m_strStopHour, m_strStopMinute);
    const std::string frequency = format("%02d:%02d", m_strFreqMinutes, m_strFreqSeconds);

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
    m_bCheckStartStop = false;
    UpdateControls();
    progress.Hide();
}

// Throws what the collection lets through; reports nothing itself.
bool CKestruneDlg::MakeOutput(const std::string& start, const std::string& stop, const std::string& frequency)
{
    if (IsWavOutputName(m_strOutputFile))
        return m_collection.Create(start, stop, frequency, m_strOutputFile);
    return m_collection.Create(start, stop, frequency, GetOutputWavPath(m_strOutputFile)) &&
           m_collection.ConvertToMp3(m_strOutputFile);
}

void CKestruneDlg::OnPlayOutput()
{
    const std::string path = m_outputFile->text().toStdString();
    if (FileExists(path))
        OpenWithPlayer(path);
}
