#include "cli/CliDisplay.h"

#include <csignal>
#include <cstdio>

#include "core/UserNotifier.h"
#include "display/DisplayServer.h"
#include "engine/OutputPlan.h"
#include "model/RecordCollection.h"

namespace {

// Blocks Ctrl-C and termination for this thread and every thread it starts
// from now on, so the signal waits for sigwait instead of ending the program
// while the server still runs.
sigset_t BlockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

bool StartDisplay(CDisplayServer& server, const CRecordCollection& collection, const CScheduleRequest& schedule,
                  const std::string& listen)
{
    COutputPlan plan;
    if (!PlanOutput(collection, schedule.start, schedule.stop, schedule.frequency, plan))
        return false;
    if (!server.Start(MakeDisplaySchedule(plan), listen)) {
        ShowMessage(server.GetErrorText(), NoticeIcon::Error);
        return false;
    }
    std::printf("Start clock: %s\n", server.GetUrl().c_str());
    std::fflush(stdout);
    return true;
}

int RunDisplay(CRecordCollection& collection, const CCliArgs& args)
{
    if (!args.arguments.empty()) {
        ShowMessage("display takes no plain argument. Try 'kestrune-cli display --help'.", NoticeIcon::Error);
        return kExitUsage;
    }
    const auto schedule = ReadSchedule(collection, args);
    if (!schedule)
        return 1;
    const auto listen = args.options.find("--listen");
    const sigset_t stopSignals = BlockStopSignals();
    CDisplayServer server;
    if (!StartDisplay(server, collection, *schedule, listen == args.options.end() ? kDefaultListen : listen->second))
        return 1;
    std::printf("Press Ctrl-C to stop.\n");
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
    return 0;
}
