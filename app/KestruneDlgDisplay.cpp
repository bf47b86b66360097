// The start clock display of the File menu: the window gives the schedule of
// its fields; the dialog serves it.
#include "app/DisplayDialog.h"
#include "app/KestruneDlg.h"
#include "core/UserNotifier.h"
#include "engine/OutputPlan.h"
#include "model/RecordCollection.h"

std::optional<CDisplaySchedule> CKestruneDlg::ReadDisplaySchedule()
{
    if (!ReadWindow(kReadSchedule))
        return std::nullopt;
    COutputPlan plan;
    try {
        if (!PlanOutput(m_collection, m_request.start, m_request.stop, m_request.frequency, plan))
            return std::nullopt;
    } catch (const std::exception& error) {
        ShowMessage(tr("Unexpected error: ").toStdString() + error.what(), NoticeIcon::Warning);
        return std::nullopt;
    }
    return MakeDisplaySchedule(plan);
}

void CKestruneDlg::OnStartClockDisplay()
{
    auto* dialog = findChild<CDisplayDialog*>();
    if (!dialog)
        dialog = new CDisplayDialog([this] { return ReadDisplaySchedule(); }, this);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
