// live and the timeline's cue sheets: the output played on the wall clock,
// and where each message lies in it.
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "cli/CliCommands.h"
#include "cli/CliDisplay.h"
#include "display/DisplayServer.h"
#include "core/TextException.h"
#include "core/UserNotifier.h"
#include "core/AppPaths.h"
#include "engine/CallUps.h"
#include "live/AlsaSink.h"
#include "live/DisplayFeed.h"
#include "live/LiveFollower.h"
#include "live/LiveSession.h"
#include "live/StartListWatch.h"
#include "core/ScheduleText.h"
#include "core/WallTime.h"
#include "startlist/StartListFile.h"

namespace {

// An option that is absent and one given an empty value both come back as the empty string, so a
// caller that must tell them apart also asks args.options.count, as RunLive does for --at and
// --device.
std::string Option(const CCliArgs& args, const std::string& name)
{
    auto it = args.options.find(name);
    return it == args.options.end() ? std::string() : it->second;
}

// Quotes the field when it holds a comma, a quote or a line feed, and doubles the quotes inside
// it: Go, "A" becomes "Go, ""A""". Other text passes through as it is.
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

// Rounds up to whole seconds, so a countdown does not reach zero before its moment: 1.2 s left
// gives 00:00:02, exactly 1 s gives 00:00:01, and 3661 s gives 01:01:01.
std::string Countdown(WallNs span)
{
    const long long seconds = (span + kNsPerSecond - 1) / kNsPerSecond;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// The signal handler does no more than set this flag, because very little is allowed inside a
// handler. PlayLive clears it and hands it to Play.
std::atomic<bool> g_stop{false};
extern "C" void OnLiveInterrupt(int) { g_stop = true; }

int TerminalColumns()
{
    // The call fails when standard output is not a terminal, and a terminal may report a width of
    // 0. Both cases fall back to 80 columns.
    winsize size{};
    return ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 80;
}

// Tells how the playing goes: one status line on a terminal, else a line
// per message onset; on both what became of each change, and once that the
// device is paced by the clock or that the playing joined late.
class CLiveReport : public ILiveObserver {
public:
    // The follower is built with the report's address, so the report cannot be given a finished
    // follower. It takes a reference to a pointer that PlayLive fills in afterwards, and which
    // must be set before StatusLine dereferences it.
    explicit CLiveReport(const CLiveFollower*& follower) : m_follower(follower), m_tty(isatty(STDOUT_FILENO) == 1) {}
    // The status line is written without a line feed, so one is needed here before anything else
    // prints on the terminal.
    ~CLiveReport() override
    {
        if (m_shown)
            std::fputs("\n", stdout);
    }

    void OnOnset(const CLiveMark& mark, WallNs sounds, int64_t errorNs) override
    {
        if (!m_tty)
            Print(FormatWallTime(sounds, true) + "\t" + mark.name + "\t" + Format("%+.1f ms", errorNs / 1e6));
    }

    void OnStatus(const CLiveStatus& status) override
    {
        // The first playing status decides whether the start was missed: a sample above 0 means
        // earlier ones were skipped. At a sample of twice kLiveRate the line says 2.000 s.
        if (status.playing && !m_begun) {
            m_begun = true;
            if (status.sample > 0)
                Print(FormatWallTime(status.now, true) + "\tjoined late at sample " + std::to_string(status.sample) +
                      Format(", %.3f s after the first", static_cast<double>(status.sample) / kLiveRate));
        }
        if (status.paced && !m_pacedTold) {
            m_pacedTold = true;
            Print(FormatWallTime(status.now, true) +
                  "\tthe device takes samples at once (a file or null device): paced by the clock");
        }
        // Redraws at most five times a second. The one-time lines above come before this test so
        // that they are not lost to it.
        if (!m_tty || status.now - m_lastShown < 200'000'000)
            return;
        m_lastShown = status.now;
        std::lock_guard lock(m_mutex);
        // The carriage return and the escape sequence clear the old status before the new one is
        // drawn on the same row. With no line feed to push it out, the text needs the flush below.
        std::printf("\r\033[K%s", Fit(StatusLine(status)).c_str());
        std::fflush(stdout);
        m_shown = true;
    }

    // Says what became of a change: above the status line on a terminal.
    void Tell(const std::string& text) { Print(text); }

private:
    static std::string Format(const char* format, double value)
    {
        char text[64];
        std::snprintf(text, sizeof text, format, value);
        return text;
    }

    void Print(const std::string& line)
    {
        // The same lock guards the status redraw, so a message and a status line cannot mix in the
        // output.
        std::lock_guard lock(m_mutex);
        std::printf("%s%s\n", m_tty ? "\r\033[K" : "", line.c_str());
        // Printing has wiped the status line on a terminal. Zero lets the next status pass the 200
        // ms limit and draw it again at once.
        m_lastShown = 0;
        std::fflush(stdout);
    }

    // The most important first: what is cut at the terminal's width is the
    // least needed.
    std::string StatusLine(const CLiveStatus& status) const
    {
        // Asked for anew with each line, because the follower may have gone over to a remade
        // session since the last one.
        const auto session = m_follower->Current();
        std::string line = FormatWallTime(status.now);
        // Before playing, the countdown runs to the first sample, and afterwards to the next
        // start. A next start of 0 means there is none left, and the countdown is dropped.
        if (!status.playing)
            line += "  starts in " + Countdown(session->origin - status.now);
        else if (const WallNs next = session->NextStartAfter(status.now); next != 0)
            line += "  next start in " + Countdown(next - status.now);
        if (status.playing)
            line += Format("  error %+.1f ms", status.errorNs / 1e6) + (status.paced ? " (paced)" : "");
        const CLiveEntry* now = session->SoundingAt(status.now);
        line += "  now: " + (now ? now->name : std::string("-"));
        // Entries are placed by sample, so WallOf turns the position into a time of day for
        // display.
        if (const CLiveEntry* next = session->NextAfter(status.now))
            line += "  next: " + next->name + " at " + FormatWallTime(session->WallOf(next->sample));
        return line;
    }

    static std::string Fit(const std::string& line)
    {
        // One column stays free so that the line does not wrap, since a carriage return could then
        // clear only its last row. Very narrow terminals still get 10 characters.
        const size_t width = static_cast<size_t>(std::max(TerminalColumns() - 1, 10));
        // Count characters, not bytes: names may be UTF-8.
        size_t chars = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a two-byte
        // letter counts once. The cut falls before the first byte of the character that is too
        // many, never inside one.
        for (size_t i = 0; i < line.size(); ++i) {
            if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80 && ++chars > width)
                return line.substr(0, i);
        }
        return line;
    }

    const CLiveFollower*& m_follower;
    bool m_tty;
    bool m_shown = false, m_begun = false, m_pacedTold = false;
    WallNs m_lastShown = 0;
    std::mutex m_mutex;
};

// Builds the player, follower and report around a prepared session, plays it to its end and turns
// the outcome into the exit code. Locals are destroyed in reverse order, so their declaration
// order decides what outlives what.
int PlayLive(std::shared_ptr<CLiveSession> session, const CCliArgs& args, const std::string& device,
             std::shared_ptr<CDisplayFeed> display, std::unique_ptr<CStartListWatch> listWatch)
{
    CAlsaSink sink(device);
    CSystemClock clock;
    // Moves the source out, leaving session->source empty from here on. The local owns it and is
    // declared before the player, which holds a reference to it.
    std::unique_ptr<ISampleSource> source = std::move(session->source);
    CLivePlayer player(*source, sink, clock);
    player.SetMarks(session->Marks());
    const CLiveFollower* followed = nullptr;
    CLiveReport report(followed);
    CLiveFollower follower(
        player, session, [&args](CRecordCollection& c, CScheduleRequest& r, std::string& why) { return ReadSaved(args, c, r, why); },
        [&report](const std::string& text, NoticeIcon) { report.Tell(text); }, &report);
    followed = &follower;
    // The player reports to the follower, which was itself given the report.
    player.SetObserver(&follower);
    follower.ShowOn(display);
    const CAppPaths& paths = GetAppPaths();
    follower.Watch({paths.dataFolder, paths.customFolder}, std::chrono::milliseconds(300));
    // Held here so that it stops before the report it tells goes.
    const std::unique_ptr<CStartListWatch> watching = std::move(listWatch);
    if (watching)
        watching->Watch(std::chrono::milliseconds(500), [&report](const std::string& text, NoticeIcon) { report.Tell(text); });

    // With no flags set, the handler is installed without SA_RESTART, so Ctrl-C also breaks off
    // blocking system calls. The previous action is kept and put back once playing ends.
    struct sigaction action {}, previous {};
    action.sa_handler = OnLiveInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous);
    g_stop = false;
    const LiveEnd end = player.Play(session->origin, g_stop);
    sigaction(SIGINT, &previous, nullptr);
    // 130 is the shell convention for a program ended by SIGINT: 128 plus signal number 2.
    return end == LiveEnd::Stopped ? 130 : end == LiveEnd::AlreadyOver ? 1 : 0;
}

// Holds what is said while the session is prepared: when preparing fails,
// the schedule's refusals end the command and are said as errors.
class CHeldNotices : public IUserNotifier {
public:
    void Show(const std::string& text, NoticeIcon icon, const std::string& title) override
    {
        m_held.push_back({text, icon, title});
    }
    // Only warnings are raised to errors on failure; other notices keep their icon. They are said
    // in the order they came.
    void Say(bool failed) const
    {
        for (const Held& held : m_held)
            ShowMessage(held.text, failed && held.icon == NoticeIcon::Warning ? NoticeIcon::Error : held.icon,
                        held.title);
    }

private:
    struct Held {
        std::string text;
        NoticeIcon icon;
        std::string title;
    };
    std::vector<Held> m_held;
};

bool PrepareLiveSaying(const CRecordCollection& collection, const CScheduleRequest& request, const CHighTime* at,
                       WallNs now, CLiveSession& session, std::string& remade)
{
    CHeldNotices held;
    bool prepared = false;
    try {
        // The scope ends with the try block, also when an exception unwinds it, so Say runs after
        // the redirection is over and does not add to the list it is walking.
        const CNoticeScope scope(&held);
        prepared = PrepareLive(collection, request, at, now, session, nullptr, remade);
    } catch (...) {
        held.Say(true);
        throw;
    }
    held.Say(!prepared);
    return prepared;
}

} // namespace

int RunLive(CRecordCollection& collection, const CCliArgs& args)
{
    if (!args.arguments.empty()) {
        ShowMessage("live takes no arguments. Try 'kestrune-cli live --help'.", NoticeIcon::Error);
        return kExitUsage;
    }
    // Holds a meaningful time only when atGiven is true; otherwise PrepareLiveSaying gets a null
    // pointer in its place.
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
    std::unique_ptr<CStartListWatch> listWatch;
    if (args.options.count("--follow")) {
        if (collection.GetStartListFile().empty()) {
            ShowMessage("--follow re-reads a start list with the options of its import: import it first with "
                        "'kestrune-cli startlist import FILE'.",
                        NoticeIcon::Error);
            return 1;
        }
        listWatch = std::make_unique<CStartListWatch>(
            Option(args, "--follow"), StartListPath(GetAppPaths().dataFolder, collection.GetStartListFile()),
            [](const std::string& text, NoticeIcon icon) { ShowMessage(text, icon); });
        // Done before the session is prepared, so that the first preparation can already use the
        // newly read list.
        listWatch->TakeFile(); // what it holds now; when it does not read, the stored list plays
    }
    CSystemClock clock;
    auto session = std::make_shared<CLiveSession>();
    try {
        std::string remade;
        if (!PrepareLiveSaying(collection, *schedule, atGiven ? &at : nullptr, clock.Now(), *session, remade))
            return 1;
        if (!remade.empty())
            ShowMessage(remade, NoticeIcon::Information);
        // The start clock, when asked for, shows what plays.
        CCliDisplay display;
        // The display is local to this block and so lasts until PlayLive returns. If it cannot
        // start, the command ends before any sound is played.
        if (args.options.count("--display") && !StartDisplay(display, args, Option(args, "--display"), session.get()))
            return 1;
        const CClockSync sync = ReadClockSync();
        // An unsynchronised clock raises a warning but does not stop the playing. When the state
        // is unknown, the message stays plain information.
        ShowMessage("Playing " + session->path + " with its first sample at " + FormatWallTime(session->origin, true) +
                        "; " + DescribeClockSync(sync) + ".",
                    sync.known && !sync.synchronised ? NoticeIcon::Warning : NoticeIcon::Information);
        return PlayLive(session, args, args.options.count("--device") ? Option(args, "--device") : "default",
                        display.feed, std::move(listWatch));
    } catch (const std::exception& e) {
        ShowMessage(e.what(), NoticeIcon::Error);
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
    // Entry positions are counted in samples from the output's first one, which is why the seconds
    // printed below need no origin subtracted.
    if (!PlanLiveEntries(collection, *schedule, origin, total, entries, starts))
        return 1;
    if (format == "csv")
        std::printf("moment,start,message,begin,end\n");
    for (const CLiveEntry& entry : entries) {
        // A call-up is named with what it says.
        const std::string said = CallUpSaysAt(collection.Find(entry.name), entry.start);
        // A call-up that speaks at this start reads "name: text"; any other message, or a silent
        // call-up, keeps its bare name.
        const std::string message = said.empty() ? entry.name : entry.name + ": " + said;
        // Only the message can hold a comma or a quote, so it alone goes through CsvField. An
        // entry at one and a half times kLiveRate begins at 1.500 here and at 1.500000 in a label
        // track.
        if (format == "csv")
            std::printf("%s,%s,%s,%.3f,%.3f\n", entry.moment.Format("%H:%M:%S.%s").c_str(),
                        entry.start.Format("%H:%M").c_str(), CsvField(message).c_str(), Seconds(entry.sample),
                        Seconds(entry.endSample));
        else
            std::printf("%.6f\t%.6f\t%s\n", Seconds(entry.sample), Seconds(entry.endSample), message.c_str());
    }
    return 0;
}
