// The start clock display of the File menu: the window gives the schedule of
// its fields; the dialog serves it.
#include "app/DisplayDialog.h"
#include "app/Guarded.h"
#include "app/KestruneDlg.h"
#include "core/UserNotifier.h"
#include "engine/OutputPlan.h"
#include "model/RecordCollection.h"

std::optional<CDisplaySchedule> CKestruneDlg::ReadDisplaySchedule()
{
    if (!ReadWindow(kReadSchedule))
        return std::nullopt;
    COutputPlan plan;
    bool planned = false;
    const auto makePlan = [&] {
        planned = PlanOutput(m_collection, m_request.start, m_request.stop, m_request.frequency, plan);
    };
    if (!RunGuarded(makePlan) || !planned)
        return std::nullopt;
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
