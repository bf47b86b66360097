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
    return QFileDialog::getExistingDirectory(this, caption, QString(), QFileDialog::ShowDirsOnly).toStdString();
}

// The user names a new folder as if it were a file.
void CKestruneDlg::OnExport()
{
    WriteWindow();
    const std::string folder =
        AskSaveFileName(QStringLiteral("Export to new folder"), m_strOutputFile, QStringLiteral("Folders ( )"), {});
    if (folder.empty())
        return;
    // A configuration already there is replaced only when the user says so.
    const bool replace = ExportWouldReplace(folder, GetAppPaths());
    if (replace && QMessageBox::question(this, QStringLiteral("Export"),
                                         QString::fromStdString(folder) +
                                             QStringLiteral(" already holds a configuration. Replace it?")) !=
                       QMessageBox::Yes)
        return;
    ExportConfiguration(m_collection, folder, GetAppPaths(), replace);
}

void CKestruneDlg::OnImport()
{
    const std::string folder = AskFolder(QStringLiteral("Import Folder"));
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
