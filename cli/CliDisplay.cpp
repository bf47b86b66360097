#include "cli/CliDisplay.h"

#include <csignal>
#include <cstdio>

#include "cli/TerminalUi.h"
#include "core/AppPaths.h"
#include "core/UserNotifier.h"
#include "display/DisplayServer.h"
#include "live/DisplayFeed.h"
#include "live/LiveSession.h"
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

std::string StartPlace(const CCliArgs& args)
{
    const auto place = args.options.find("--start-name");
    return place == args.options.end() ? std::string() : place->second;
}

// The configuration as saved now, as the start clock shows it; said as
// Create says it when `why` is null.
std::optional<CDisplaySchedule> ReadSavedDisplay(const CCliArgs& args, std::string* why)
{
    CRecordCollection collection;
    CScheduleRequest request;
    std::string problem;
    if (!ReadSaved(args, collection, request, problem)) {
        if (why)
            *why = problem;
        else
            ShowMessage(problem, NoticeIcon::Error);
        return std::nullopt;
    }
    CDisplaySchedule schedule;
    if (!PlanDisplay(collection, request, StartPlace(args), schedule, why))
        return std::nullopt;
    return schedule;
}

} // namespace

CCliDisplay::CCliDisplay() : server(std::make_shared<CDisplayServer>()) {}

// The feed first: its watch serves through the server.
CCliDisplay::~CCliDisplay() { feed.reset(); }

bool StartDisplay(CCliDisplay& display, const CCliArgs& args, const std::string& listen, const CLiveSession* session)
{
    const std::string place = StartPlace(args);
    display.feed = std::make_shared<CDisplayFeed>(
        display.server, [args](std::string& why) { return ReadSavedDisplay(args, &why); }, place);
    const auto schedule = session ? std::optional(DisplayOfSession(*session, place)) : ReadSavedDisplay(args, nullptr);
    if (!schedule)
        return false;
    if (!display.server->Start(*schedule, listen)) {
        ShowMessage(display.server->GetErrorText(), NoticeIcon::Error);
        return false;
    }
    if (!session) {
        const CAppPaths& paths = GetAppPaths();
        display.feed->Watch({paths.dataFolder, paths.customFolder}, std::chrono::milliseconds(300),
                            // On the feed's thread, which has no sink of its own.
                            [](const std::string& why) {
                                CStderrNotifier().Show("The start clock still shows the schedule as it was: " + why,
                                                       NoticeIcon::Warning, "");
                            });
    }
    std::printf("Start clock: %s\n", display.server->GetUrl().c_str());
    std::fflush(stdout);
    return true;
}

int RunDisplay(CRecordCollection& collection, const CCliArgs& args)
{
    if (!args.arguments.empty()) {
        ShowMessage("display takes no plain argument. Try 'kestrune-cli display --help'.", NoticeIcon::Error);
        return kExitUsage;
    }
    if (!ReadSchedule(collection, args))
        return 1;
    const auto listen = args.options.find("--listen");
    const sigset_t stopSignals = BlockStopSignals();
    CCliDisplay display;
    if (!StartDisplay(display, args, listen == args.options.end() ? kDefaultListen : listen->second, nullptr))
        return 1;
    std::printf("Press Ctrl-C to stop.\n");
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    display.feed.reset();
    display.server->Stop();
    return 0;
}
