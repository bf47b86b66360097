// live and the timeline's cue sheets: the output played on the wall clock,
// and where each message lies in it.
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "cli/CliCommands.h"
#include "core/AppPaths.h"
#include "core/TextException.h"
#include "core/UserNotifier.h"
#include "engine/OutputPlan.h"
#include "live/AlsaSink.h"
#include "live/LivePlayer.h"
#include "live/WallTime.h"
#include "model/Recording.h"

namespace {

// What the player needs to know of the schedule: where the output's first
// sample lies, how long the output is, and each message in it.
struct CLiveEntry {
    CHighTime moment, start;
    std::string name;
    uint64_t sample = 0, endSample = 0;
};
struct CLivePlan {
    CHighTime origin;           // a time of day: the output's first sample
    uint64_t totalSamples = 0;
    std::vector<CLiveEntry> entries;
    std::vector<CHighTime> starts;
};

uint64_t SampleOf(const CHighTime& origin, const CHighTime& moment)
{
    const int64_t units = (moment - origin).GetValue();
    return static_cast<uint64_t>((std::max<int64_t>(units, 0) * kLiveRate + 5'000'000) / 10'000'000);
}

// The lengths the schedule measures are whole milliseconds, so its length
// of an output may differ from the written file's by a few samples.
constexpr uint64_t kLengthTolerance = kLiveRate / 20;

bool PlanLive(const CRecordCollection& collection, const CScheduleRequest& schedule, CLivePlan& plan)
{
    COutputPlan output;
    if (!PlanOutput(collection, schedule.start, schedule.stop, schedule.frequency, output))
        return false;
    plan.origin = output.origin;
    plan.totalSamples = output.totalSamples;
    plan.starts = output.starts;
    for (const CTimelineEntry& entry : output.timeline) {
        const CHighTimeSpan length = entry.record->GetDurationAt(entry.start);
        plan.entries.push_back({entry.moment, entry.start, entry.record->GetName(), SampleOf(plan.origin, entry.moment),
                                SampleOf(plan.origin, entry.moment + length)});
    }
    return true;
}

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

std::atomic<bool> g_stop{false};
extern "C" void OnLiveInterrupt(int) { g_stop = true; }

// Tells how the playing goes: one status line on a terminal, else a line
// per message onset.
class CLiveReport : public ILiveObserver {
public:
    CLiveReport(const CLivePlan& plan, WallNs origin) : m_plan(plan), m_origin(origin), m_tty(isatty(STDOUT_FILENO) == 1)
    {
    }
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
        const uint64_t at = CLivePlayer::SampleDueAt(m_origin, status.now);
        if (!status.playing)
            line += "  starts in " + Countdown(m_origin - status.now);
        else if (const WallNs next = NextStart(status.now); next > status.now)
            line += "  next start in " + Countdown(next - status.now);
        const CLiveEntry* now = nullptr;
        const CLiveEntry* next = nullptr;
        for (const CLiveEntry& entry : m_plan.entries) {
            if (entry.sample <= at && at < entry.endSample)
                now = &entry;
            if (entry.sample > at) {
                next = &entry;
                break;
            }
        }
        line += "  now: " + (now ? now->name : std::string("-"));
        if (next)
            line += "  next: " + next->name + " at " + FormatWallTime(WallOf(next->sample));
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
    WallNs WallOf(uint64_t sample) const { return m_origin + static_cast<WallNs>(sample * kNsPerSecond / kLiveRate); }
    WallNs NextStart(WallNs now) const
    {
        for (const CHighTime& start : m_plan.starts) {
            const WallNs wall = WallOf(SampleOf(m_plan.origin, start));
            if (wall > now)
                return wall;
        }
        return 0;
    }
    static std::string Countdown(WallNs span)
    {
        const int64_t seconds = (span + kNsPerSecond - 1) / kNsPerSecond;
        char text[32];
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
        return text;
    }

    const CLivePlan& m_plan;
    WallNs m_origin;
    bool m_tty;
    bool m_shown = false;
    WallNs m_lastShown = 0;
};

int PlayLive(ISampleSource& source, const CLivePlan& plan, WallNs origin, const std::string& device)
{
    CAlsaSink sink(device);
    CSystemClock clock;
    CLivePlayer player(source, sink, clock);
    std::vector<CLiveMark> marks;
    for (const CLiveEntry& entry : plan.entries)
        marks.push_back({entry.sample, entry.name});
    player.SetMarks(std::move(marks));
    CLiveReport report(plan, origin);
    player.SetObserver(&report);

    struct sigaction action {}, previous {};
    action.sa_handler = OnLiveInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous);
    g_stop = false;
    const LiveEnd end = player.Play(origin, g_stop);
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
    try {
        CLivePlan plan;
        if (!PlanLive(collection, *schedule, plan) && !atGiven)
            return 1;
        if (!atGiven && plan.entries.empty()) {
            ShowMessage("The schedule has no messages, so the output has no time to be played at.");
            return 1;
        }
        auto source = OpenSampleSource(schedule->output);
        const uint64_t total = source->GetTotalSamples();
        const uint64_t off = total > plan.totalSamples ? total - plan.totalSamples : plan.totalSamples - total;
        if (!atGiven && off > kLengthTolerance) {
            char text[512];
            std::snprintf(text, sizeof text,
                          "%s does not match the schedule: it holds %.3f s of sound, the schedule makes %.3f s. It is "
                          "stale: create it again, or give the time of its first sample with --at.",
                          schedule->output.c_str(), Seconds(total), Seconds(plan.totalSamples));
            ShowMessage(text);
            return 1;
        }
        CSystemClock clock;
        const WallNs length = static_cast<WallNs>(Seconds(total) * 1e9);
        const WallNs origin = ChooseOrigin(atGiven ? at : plan.origin, length, clock.Now());
        if (CLivePlayer::SampleDueAt(origin, clock.Now()) >= total) {
            ShowMessage("The file's playing ended at " + FormatWallTime(origin + length) +
                        "; there is nothing left to play.");
            return 1;
        }
        ShowMessage("Playing " + schedule->output + " with its first sample at " + FormatWallTime(origin, true) +
                        "; " + DescribeClockSync(ReadClockSync()) + ".",
                    NoticeIcon::Information);
        const std::string device = args.options.count("--device") ? Option(args, "--device") : "default";
        return PlayLive(*source, plan, origin, device);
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
    CLivePlan plan;
    try {
        if (!PlanLive(collection, *schedule, plan))
            return 1;
    } catch (const std::exception& e) {
        ShowMessage(std::string("Unexpected error: ") + e.what());
        return 1;
    }
    if (format == "csv")
        std::printf("moment,start,message,begin,end\n");
    for (const CLiveEntry& entry : plan.entries) {
        if (format == "csv")
            std::printf("%s,%s,%s,%.3f,%.3f\n", entry.moment.Format("%H:%M:%S.%s").c_str(),
                        entry.start.Format("%H:%M").c_str(), CsvField(entry.name).c_str(), Seconds(entry.sample),
                        Seconds(entry.endSample));
        else
            std::printf("%.6f\t%.6f\t%s\n", Seconds(entry.sample), Seconds(entry.endSample), entry.name.c_str());
    }
    return 0;
}
