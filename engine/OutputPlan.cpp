/*
 * Runs the assembler's checks without writing any output, reduces the three-way outcome to a yes
 * or no, and words the reason for a refused plan.
 */
#include "engine/OutputPlan.h"

#include "core/UserNotifier.h"
#include "engine/ScheduleAssembler.h"

bool PlanOutput(const CRecordCollection& collection, const std::string& start, const std::string& stop,
                const std::string& frequency, COutputPlan& plan, IProgressWnd* progress, IUserNotifier* notices)
{
    // Stands before the assembler runs, so that its refusals reach the chosen sink.
    const CNoticeScope scope(notices);
    const auto outcome = CScheduleAssembler(collection, progress).Plan(start, stop, frequency, plan);
    if (outcome == CScheduleAssembler::Outcome::Cancelled)
        SayNotice("Create Cancelled");
    return outcome == CScheduleAssembler::Outcome::Done;
}

std::string RefusalReason(const std::string& lastProblem)
{
    return lastProblem.empty() ? "Create refuses the schedule." : lastProblem;
}
