// The start clock display of the File menu: the window gives the schedule of
// its fields; the dialog serves it.
#include "app/DisplayDialog.h"
#include "app/KestruneDlg.h"
#include "core/ScheduleText.h"
#include "core/UserNotifier.h"
#include "engine/OutputPlan.h"
#include "model/RecordCollection.h"

std::optional<CDisplaySchedule> CKestruneDlg::ReadDisplaySchedule()
{
    if (!ReadWindow())
        return std::nullopt;
    auto format = [](const char* pattern, const std::string& a, const std::string& b) {
        return QString::asprintf(pattern, AtoI(a), AtoI(b)).toStdString();
    };
    COutputPlan plan;
    try {
        if (!PlanOutput(m_collection, format("%02d:%02d:00", m_strStartHour, m_strStartMinute),
                                      format("%02d:%02d:00", m_strStopHour, m_strStopMinute),
                                      format("%02d:%02d", m_strFreqMinutes, m_strFreqSeconds), plan))
            return std::nullopt;
    } catch (const std::exception& error) {
        ShowMessage(std::string("Unexpected error: ") + error.what(), NoticeIcon::Warning);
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
