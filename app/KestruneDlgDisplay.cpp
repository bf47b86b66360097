// The start clock display of the File menu: the window gives the schedule of
// its fields at Start; the dialog serves it, then what plays or what is saved.
#include "app/DisplayDialog.h"
#include "app/Guarded.h"
#include "app/KestruneDlg.h"
#include "app/LiveWindow.h"
#include "core/UserNotifier.h"
#include "engine/OutputPlan.h"
#include "live/DisplayFeed.h"
#include "model/RecordCollection.h"

std::optional<CDisplaySchedule> CKestruneDlg::ReadDisplaySchedule()
{
    if (!ReadWindow(kReadSchedule))
        return std::nullopt;
    CDisplaySchedule schedule;
    bool planned = false;
    const auto makePlan = [&] { planned = PlanDisplay(m_collection, m_request, "", schedule); };
    if (!RunGuarded(makePlan) || !planned)
        return std::nullopt;
    return schedule;
}

namespace {

// Read on the display's own thread: nothing of the window is touched.
std::optional<CDisplaySchedule> ReadSavedDisplay(std::string& why)
{
    CRecordCollection collection;
    CScheduleRequest request;
    CDisplaySchedule schedule;
    if (!ReadSavedConfiguration(collection, request, why) || !PlanDisplay(collection, request, "", schedule, &why))
        return std::nullopt;
    return schedule;
}

} // namespace

CDisplayDialog& CKestruneDlg::DisplayDialog()
{
    auto* dialog = findChild<CDisplayDialog*>();
    if (!dialog)
        dialog = new CDisplayDialog([this] { return ReadDisplaySchedule(); }, ReadSavedDisplay, this);
    return *dialog;
}

std::shared_ptr<CDisplayFeed> CKestruneDlg::DisplayFeed() { return DisplayDialog().Feed(); }

void CKestruneDlg::OnStartClockDisplay()
{
    CDisplayDialog* dialog = &DisplayDialog();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
