// live and the timeline's cue sheets: the output played on the wall clock,
// and where each message lies in it.
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>

#include "cli/CliCommands.h"
#include "cli/CliDisplay.h"
#include "display/DisplayServer.h"
#include "core/TextException.h"
#include "core/UserNotifier.h"
#include "engine/CallUps.h"
#include "live/AlsaSink.h"
#include "live/LiveSession.h"
#include "live/WallTime.h"

namespace {

std::string Option(const CCliArgs& args, const std::string& name)
{
    auto it = args.options.find(name);
    return it == args.options.end() ? std::string() : it->second;
}

std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

double Seconds(uint64_t samples) { return static_cast<double>(samples) / kLiveRate; }

std::string Countdown(WallNs span)
{
    const long long seconds = (span + kNsPerSecond - 1) / kNsPerSecond;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::atomic<bool> g_stop{false};
extern "C" void OnLiveInterrupt(int) { g_stop = true; }

// Tells how the playing goes: one status line on a terminal, else a line
// per message onset.
class CLiveReport : public ILiveObserver {
public:
    explicit CLiveReport(const CLiveSession& session) : m_session(session), m_tty(isatty(STDOUT_FILENO) == 1) {}
    ~CLiveReport() override
    {
        if (m_shown)
            std::fputs("\n", stdout);
    }

    void OnOnset(const CLiveMark& mark, WallNs sounds, int64_t errorNs) override
    {
        if (m_tty)
            return;
        std::printf("%s\t%s\t%+.1f ms\n", FormatWallTime(sounds, true).c_str(), mark.name.c_str(), errorNs / 1e6);
        std::fflush(stdout);
    }

    void OnStatus(const CLiveStatus& status) override
    {
        if (!m_tty || status.now - m_lastShown < 200'000'000)
            return;
        m_lastShown = status.now;
        std::string line = FormatWallTime(status.now);
        if (!status.playing)
            line += "  starts in " + Countdown(m_session.origin - status.now);
        else if (const WallNs next = m_session.NextStartAfter(status.now); next != 0)
            line += "  next start in " + Countdown(next - status.now);
        const CLiveEntry* now = m_session.SoundingAt(status.now);
        line += "  now: " + (now ? now->name : std::string("-"));
        if (const CLiveEntry* next = m_session.NextAfter(status.now))
            line += "  next: " + next->name + " at " + FormatWallTime(m_session.WallOf(next->sample));
        if (status.playing) {
            char error[48];
            std::snprintf(error, sizeof error, "  error %+.1f ms%s", status.errorNs / 1e6,
                          status.paced ? " (paced by the clock)" : "");
            line += error;
        }
        std::printf("\r\033[K%s", line.c_str());
        std::fflush(stdout);
        m_shown = true;
    }

private:
    const CLiveSession& m_session;
    bool m_tty;
    bool m_shown = false;
    WallNs m_lastShown = 0;
};

int PlayLive(CLiveSession& session, const std::string& device)
{
    CAlsaSink sink(device);
    CSystemClock clock;
    CLivePlayer player(*session.source, sink, clock);
    player.SetMarks(session.Marks());
    CLiveReport report(session);
    player.SetObserver(&report);

    struct sigaction action {}, previous {};
    action.sa_handler = OnLiveInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous);
    g_stop = false;
    const LiveEnd end = player.Play(session.origin, g_stop);
    sigaction(SIGINT, &previous, nullptr);
    return end == LiveEnd::Stopped ? 130 : end == LiveEnd::AlreadyOver ? 1 : 0;
}

} // namespace

int RunLive(CRecordCollection& collection, const CCliArgs& args)
{
    if (!args.arguments.empty()) {
        ShowMessage("live takes no arguments. Try 'kestrune-cli live --help'.", NoticeIcon::Error);
        return kExitUsage;
    }
    CHighTime at;
    const bool atGiven = args.options.count("--at") != 0;
    if (atGiven && !ParseTimeOfDay(Option(args, "--at"), at)) {
        ShowMessage("--at needs a time of day HH:MM or HH:MM:SS, not '" + Option(args, "--at") + "'.",
                    NoticeIcon::Error);
        return kExitUsage;
    }
    const auto schedule = ReadSchedule(collection, args);
    if (!schedule)
        return 1;
    CSystemClock clock;
    CLiveSession session;
    try {
        if (!PrepareLive(collection, *schedule, atGiven ? &at : nullptr, clock.Now(), session))
            return 1;
        // The start clock, when asked for, serves the same schedule while playing.
        CDisplayServer display;
        if (args.options.count("--display") && !StartDisplay(display, collection, *schedule, Option(args, "--display")))
            return 1;
        const CClockSync sync = ReadClockSync();
        ShowMessage("Playing " + session.path + " with its first sample at " + FormatWallTime(session.origin, true) +
                        "; " + DescribeClockSync(sync) + ".",
                    sync.known && !sync.synchronised ? NoticeIcon::Warning : NoticeIcon::Information);
        return PlayLive(session, args.options.count("--device") ? Option(args, "--device") : "default");
    } catch (const std::exception& e) {
        ShowMessage(e.what());
        return 1;
    }
}

int RunTimelineFormat(CRecordCollection& collection, const CCliArgs& args)
{
    const std::string format = Option(args, "--format");
    if (format != "csv" && format != "labels") {
        ShowMessage("--format is csv or labels, not '" + format + "'.", NoticeIcon::Error);
        return kExitUsage;
    }
    const auto schedule = ReadSchedule(collection, args);
    if (!schedule)
        return 1;
    CHighTime origin;
    uint64_t total = 0;
    std::vector<CLiveEntry> entries;
    std::vector<CHighTime> starts;
    try {
        if (!PlanLiveEntries(collection, *schedule, origin, total, entries, starts))
            return 1;
    } catch (const std::exception& e) {
        ShowMessage(std::string("Unexpected error: ") + e.what());
        return 1;
    }
    if (format == "csv")
        std::printf("moment,start,message,begin,end\n");
    for (const CLiveEntry& entry : entries) {
        // A call-up is named with what it says.
        const std::string said = CallUpSaysAt(collection.Find(entry.name), entry.start);
        const std::string message = said.empty() ? entry.name : entry.name + ": " + said;
        if (format == "csv")
            std::printf("%s,%s,%s,%.3f,%.3f\n", entry.moment.Format("%H:%M:%S.%s").c_str(),
                        entry.start.Format("%H:%M").c_str(), CsvField(message).c_str(), Seconds(entry.sample),
                        Seconds(entry.endSample));
        else
            std::printf("%.6f\t%.6f\t%s\n", Seconds(entry.sample), Seconds(entry.endSample), message.c_str());
    }
    return 0;
}
