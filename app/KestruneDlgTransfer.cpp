// Export and Import of the File menu: the window asks for the folder; the
// copying and the checks are the transfer layer's.
#include <QFileDialog>
#include <QMessageBox>

#include "app/KestruneApp.h"
#include "app/KestruneDlg.h"
#include "core/AppPaths.h"
#include "core/UserNotifier.h"
#include "model/RecordCollection.h"
#include "transfer/ConfigTransfer.h"

std::string CKestruneDlg::AskFolder(const QString& caption)
{
    // Qt's own dialog, the same on every desktop, with its New Folder button.
    QFileDialog dialog(this, caption);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first().toStdString();
}

// What is exported is the schedule on screen: the window is read (a
// refused field stops here) and the collection takes it first.
void CKestruneDlg::OnExport()
{
    if (!ReadWindow(kReadSchedule))
        return;
    StoreSchedule(true);
    const std::string folder = AskFolder(tr("Export to new folder"));
    if (folder.empty())
        return;
    // A configuration already there is replaced only when the user says so.
    const bool replace = ExportWouldReplace(folder, GetAppPaths());
    if (replace && QMessageBox::question(this, tr("Export"),
                                         tr("%1 already holds a configuration. Replace it?")
                                             .arg(QString::fromStdString(folder))) !=
                       QMessageBox::Yes)
        return;
    ExportConfiguration(m_collection, folder, GetAppPaths(), replace);
}

void CKestruneDlg::OnImport()
{
    const std::string folder = AskFolder(tr("Import Folder"));
    if (folder.empty() || !ImportConfiguration(folder, GetAppPaths()))
        return;
    CKestruneApp* app = GetApp();
    if (app && &app->m_RecordCollection == &m_collection)
        app->ReloadConfig();
    else
        m_collection.Load(GetAppPaths().configFile);
    // The message being changed in the editor may be gone.
    m_bModify = false;
    LoadFromCollection();
    // Records the file holds but the collection refused (or why nothing was
    // read) must not vanish without a word.
    if (!m_collection.GetErrorText().empty())
        ShowMessage(m_collection.GetErrorText(), NoticeIcon::Warning);
}
