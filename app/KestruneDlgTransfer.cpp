// Export and Import of the File menu: the window asks for the folder; the
// copying and the checks are the transfer layer's.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <filesystem>

#include "app/KestruneApp.h"
#include "app/KestruneDlg.h"
#include "core/AppPaths.h"
#include "core/UserNotifier.h"
#include "model/RecordCollection.h"
#include "transfer/ConfigTransfer.h"
#include "ui/Question.h"

namespace {

// Qt's own folder dialog, the same on every desktop, with its New Folder
// button; with `mayMake` a name typed for a folder not there yet makes it.
class CFolderDialog : public QFileDialog {
public:
    CFolderDialog(QWidget* parent, const QString& caption, bool mayMake) : QFileDialog(parent, caption), m_mayMake(mayMake)
    {
        setFileMode(QFileDialog::Directory);
        setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    }

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (m_mayMake && !chosen.isEmpty() && !QFileInfo::exists(chosen.first()) &&
            !QDir().mkpath(chosen.first())) {
            QMessageBox::warning(this, windowTitle(), tr("The folder %1 could not be made.").arg(chosen.first()));
            return;
        }
        QFileDialog::accept();
    }

private:
    bool m_mayMake;
};

QString Names(const std::vector<std::string>& names)
{
    QStringList list;
    for (const std::string& name : names)
        list << QString::fromStdString(name);
    return list.join(QStringLiteral(", "));
}

QString Messages(int count)
{
    return count == 1 ? CKestruneDlg::tr("1 message") : CKestruneDlg::tr("%1 messages").arg(count);
}

QString Sounds(int count)
{
    return count == 1 ? CKestruneDlg::tr("1 sound") : CKestruneDlg::tr("%1 sounds").arg(count);
}

bool HoldsFiles(const std::string& folder)
{
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec) && !std::filesystem::is_empty(folder, ec);
}

} // namespace

std::string CKestruneDlg::AskFolder(const QString& caption, bool mayMake)
{
    CFolderDialog dialog(this, caption, mayMake);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first().toStdString();
}

bool CKestruneDlg::AskToProceed(const QString& title, const QString& text, const QString& proceed, const QString& keep)
{
    return AskBeforeProceeding(this, title, text, proceed, keep);
}

ProceedAnswer CKestruneDlg::AskToProceed(const QString& title, const QString& text, const QString& proceed,
                                         const QString& otherWay, const QString& keep)
{
    return AskBeforeProceeding(this, title, text, proceed, otherWay, keep);
}

// What is exported is the schedule on screen: the window is read (a
// refused field stops here) and the collection takes it first.
void CKestruneDlg::OnExport()
{
    if (!ReadWindow(kReadSchedule))
        return;
    StoreSchedule(true);
    const std::string folder = AskFolder(tr("Export to new folder"), true);
    if (folder.empty())
        return;
    // A configuration already there is replaced, and other files joined,
    // only when the user says so.
    const QString where = QString::fromStdString(folder);
    const bool replace = ExportWouldReplace(folder, GetAppPaths());
    if (replace && !AskToProceed(tr("Export"), tr("%1 already holds a configuration. Replace it?").arg(where),
                                 tr("&Replace"), tr("&Cancel")))
        return;
    if (!replace && HoldsFiles(folder) &&
        !AskToProceed(tr("Export"),
                      tr("%1 already holds other files. Export into it? Its files stay; sounds of the same names "
                         "are copied beside them.")
                          .arg(where),
                      tr("&Export"), tr("&Cancel")))
        return;
    CNotice failure;
    if (!ExportConfiguration(m_collection, folder, GetAppPaths(), failure, replace))
        ShowMessage(failure);
    else
        ShowMessage(tr("Exported the schedule (%1) and its sounds to %2.")
                        .arg(Messages(m_collection.GetCount()), where)
                        .toStdString(),
                    NoticeIcon::Information);
}

void CKestruneDlg::OnImport()
{
    const std::string folder = AskFolder(tr("Import Folder"));
    if (folder.empty())
        return;
    // A folder without a configuration is refused by the import itself.
    const CImportEffect effect = DescribeImport(folder, GetAppPaths());
    if (ExportWouldReplace(folder, GetAppPaths())) {
        const QString text =
            effect.replaced.empty()
                ? tr("Import from %1?\nThis replaces the schedule (%2) and adds %3.")
                      .arg(QString::fromStdString(folder), Messages(m_collection.GetCount()), Sounds(effect.sounds))
                : tr("Import from %1?\nThis replaces the schedule (%2) and the sounds of the same names: %3.")
                      .arg(QString::fromStdString(folder), Messages(m_collection.GetCount()), Names(effect.replaced));
        if (!AskToProceed(tr("Import"), text, tr("&Import"), tr("&Cancel")))
            return;
    }
    if (CNotice failure; !ImportConfiguration(folder, GetAppPaths(), failure)) {
        ShowMessage(failure);
        return;
    }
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
    ShowMessage(tr("Imported the schedule (%1) and %2 from %3.")
                    .arg(Messages(m_collection.GetCount()), Sounds(effect.sounds), QString::fromStdString(folder))
                    .toStdString(),
                NoticeIcon::Information);
}
