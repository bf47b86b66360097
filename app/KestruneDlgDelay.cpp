// "Delay every start..." of the File menu: the schedule and the start list
// move together and are saved at once, so a playing takes the change over.
// And the two small questions of a time: minutes, and a time of day.
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QTimeEdit>

#include "app/KestruneDlg.h"
#include "core/AppPaths.h"
#include "core/UserNotifier.h"
#include "model/RecordCollection.h"
#include "model/ScheduleShift.h"

std::optional<int> CKestruneDlg::AskMinutes(const QString& title, const QString& label)
{
    bool ok = false;
    const int minutes = QInputDialog::getInt(this, title, label, 15, -1439, 1439, 1, &ok);
    return ok ? std::optional(minutes) : std::nullopt;
}

std::optional<QTime> CKestruneDlg::AskTimeOfDay(const QString& title, const QString& label, QTime suggested)
{
    QDialog dialog(this);
    dialog.setWindowTitle(title);
    auto* layout = new QFormLayout(&dialog);
    auto* time = new QTimeEdit(suggested, &dialog);
    time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    layout->addRow(label, time);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    return dialog.exec() == QDialog::Accepted ? std::optional(time->time()) : std::nullopt;
}

void CKestruneDlg::OnDelayEveryStart()
{
    // The schedule as typed is the one moved.
    if (!ReadWindow(kReadSchedule))
        return;
    const QString title = tr("Delay every start");
    const auto minutes = AskMinutes(title, tr("Minutes to delay every start (negative: earlier):"));
    if (!minutes || *minutes == 0)
        return;
    if (!AskToProceed(title,
                      tr("Move every start by %1 minutes, the start list's times with them? A playing takes the "
                         "change over.")
                          .arg(*minutes),
                      tr("&Move"), tr("&Keep")))
        return;
    std::string error;
    const auto save = [this](std::string&) {
        SaveChanges();
        return true;
    };
    if (!DelayEveryStart(m_collection, *minutes, GetAppPaths().dataFolder, save, error)) {
        ShowMessage(error, NoticeIcon::Warning);
        return;
    }
    LoadFromCollection();
}
