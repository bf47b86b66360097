/*
 * Carries out the commands that work on a loaded configuration: creating the output, listing,
 * printing the timeline, adding, deleting and shifting. The caller loads the collection first,
 * through LoadConfiguration or, for changes, LoadConfigurationForEdit, which also takes the lock.
 * The changing commands check their options before they touch the collection, and the change
 * reaches the disk only through the save at the end. Results are printed to standard output, while
 * problems go through ShowMessage.
 */
#include "cli/CliCommands.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "cli/TerminalUi.h"
#include "core/AppPaths.h"
#include "core/ConfigBackup.h"
#include "core/ConfigLock.h"
#include "core/ClockVoiceWords.h"
#include "core/FileNames.h"
#include "core/OutputName.h"
#include "core/ScheduleRequest.h"
#include "core/ScheduleText.h"
#include "core/TimingText.h"
#include "core/TextException.h"
#include "core/UserNotifier.h"
#include "engine/CallUps.h"
#include "engine/MakeOutput.h"
#include "engine/OutputPlan.h"
#include "model/RecordCollection.h"
#include "model/ScheduleShift.h"
#include "model/Recording.h"
#include "model/CallUpRecording.h"
#include "model/CustomRecording.h"
#include "speech/CallUpSpeech.h"
#include "speech/CallUpText.h"
#include "speech/SpeechVoices.h"
#include "model/TimeRecording.h"

namespace {

// The fallback stands in only for an option that is absent; one given with an empty text returns
// that empty text.
std::string Option(const CCliArgs& args, const std::string& name, const std::string& fallback)
{
    auto it = args.options.find(name);
    return it == args.options.end() ? fallback : it->second;
}

// A field's range check, said as the window says it.
std::optional<int> ReadField(const std::string& text, int lower, int upper)
{
    // The problem is shown here, so a caller that gets no value only has to return.
    if (auto problem = CheckIntegerField(text, lower, upper)) {
        ShowMessage(*problem, NoticeIcon::Information);
        return std::nullopt;
    }
    return AtoI(text);
}

std::string Seconds(float seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

// The order of the tests matters: a call-up is named first whatever its other flags say, and a
// message that follows another is "After" even if its finish flag is set.
std::string TimingMode(const CRecording& record)
{
    if (dynamic_cast<const CCallUpRecording*>(&record))
        return "Before";
    if (record.IsAfterMsg())
        return "After";
    return record.GetFinishAtTime() ? "Finishing" : "Starting";
}

// The editor's timing text MM:SS.t from what was typed ("1:30", "01:30.5").
std::optional<std::string> ReadTiming(const std::string& text)
{
    auto minutes = ReadField(GetField(text, 0, ':', ""), 0, 59);
    const std::string rest = GetField(text, 1, ':', "");
    // Each part is read only when the one before it passed, so a text with several bad parts
    // brings up one message.
    auto seconds = minutes ? ReadField(GetField(rest, 0, '.', ""), 0, 59) : std::nullopt;
    // Only the first digit after the point counts: "1:30.57" gives 5 tenths.
    auto tenths = seconds ? ReadField(GetField(rest, 1, '.', "").substr(0, 1), 0, 9) : std::nullopt;
    if (!tenths)
        return std::nullopt;
    // The sum is in tenths of a second: 1:30.5 becomes 1 * 600 + 30 * 10 + 5 = 905.
    return TimingText(*minutes * 600 + *seconds * 10 + *tenths);
}

// Shows the reason itself, so callers turn false into exit code 1 without another message.
bool SaveConfiguration(CRecordCollection& collection)
{
    if (collection.Save(GetAppPaths().configFile))
        return true;
    ShowMessage(collection.GetErrorText(), NoticeIcon::Error);
    return false;
}

// Create with the terminal's progress bar, which is gone again on return
// (also when a failure is thrown).
std::optional<COutputResult> CreateWithProgress(const CRecordCollection& collection, const CScheduleRequest& schedule)
{
    CTerminalProgress progress;
    progress.SetTitle("Recording Creation");
    return MakeOutput(collection, schedule, &progress);
}

} // namespace

std::optional<CScheduleRequest> ReadSchedule(const CRecordCollection& collection, const CCliArgs& args)
{
    CScheduleRequest request;
    std::string problem;
    if (!ReadSchedule(collection, args, request, problem)) {
        ShowMessage(problem, NoticeIcon::Information);
        return std::nullopt;
    }
    return request;
}

bool ReadSchedule(const CRecordCollection& collection, const CCliArgs& args, CScheduleRequest& request,
                  std::string& problem)
{
    // Each option replaces its own saved value only: with --stop alone, the start, interval and
    // output name still come from the collection. The check below therefore sees the merged
    // schedule, not just what was typed.
    const CScheduleFields fields =
        SplitSchedule(Option(args, "--start", collection.GetStartTime()), Option(args, "--stop", collection.GetStopTime()),
                      Option(args, "--interval", collection.GetFrequency()), Option(args, "--output", collection.GetFileName()));
    if (auto found = CheckSchedule(fields, kCheckAll, request)) {
        problem = found->message;
        return false;
    }
    return true;
}

bool ReadSaved(const CCliArgs& args, CRecordCollection& collection, CScheduleRequest& request, std::string& why)
{
    // A load that succeeds but leaves an error text counts as success here, and that text is not
    // handed on.
    if (!collection.Load(GetAppPaths().configFile)) {
        why = collection.GetErrorText();
        return false;
    }
    return ReadSchedule(collection, args, request, why);
}

bool LoadConfiguration(CRecordCollection& collection, bool mayBeNew)
{
    // A missing file leaves the collection as it was passed in. The custom folder is made at this
    // point, and a failure to make it is ignored rather than thrown.
    if (mayBeNew && !FileExists(GetAppPaths().configFile)) {
        std::error_code ec;
        std::filesystem::create_directories(GetAppPaths().customFolder, ec);
        return true;
    }
    if (!collection.Load(GetAppPaths().configFile)) {
        ShowMessage(collection.GetErrorText(), NoticeIcon::Error);
        return false;
    }
    // A load can succeed and still leave a text about what it could not read; the command then
    // goes on with what was loaded.
    if (!collection.GetErrorText().empty())
        ShowMessage(collection.GetErrorText(), NoticeIcon::Warning);
    return true;
}

bool LoadConfigurationForEdit(CRecordCollection& collection, CConfigLock& lock, bool mayBeNew)
{
    const std::string& configFile = GetAppPaths().configFile;
    std::error_code ec;
    // Made before the lock is taken, so that a first add finds the data folder in place.
    std::filesystem::create_directories(GetAppPaths().dataFolder, ec);
    // Locking comes before loading: otherwise another editing command could save between this load
    // and this command's save, and its change would be overwritten. The lock belongs to the caller
    // and is held until the command has returned.
    if (!lock.LockForEdit(configFile)) {
        ShowMessage(lock.GetErrorText(), NoticeIcon::Error);
        return false;
    }
    if (mayBeNew && !FileExists(configFile)) {
        std::filesystem::create_directories(GetAppPaths().customFolder, ec);
        return true;
    }
    if (!collection.Load(configFile)) {
        ShowMessage(collection.GetErrorText(), NoticeIcon::Error);
        return false;
    }
    if (collection.GetErrorText().empty())
        return true;
    // The change saves the whole configuration: what could not be read must
    // survive somewhere, or nothing is saved.
    std::string sentence;
    const bool kept = KeepConfigurationCopy(configFile, sentence);
    ShowMessage(collection.GetErrorText() + "\n" + sentence + (kept ? "" : " Nothing was changed."),
                kept ? NoticeIcon::Warning : NoticeIcon::Error);
    // With a copy kept, the command goes on with the partly read configuration; without one, false
    // stops it before anything is saved.
    return kept;
}

int RunCreate(CRecordCollection& collection, const CCliArgs& args)
{
    const auto schedule = ReadSchedule(collection, args);
    // The result is empty both when the schedule was refused and when no output was made; either
    // way the command ends with 1 and adds no message of its own.
    const auto result = schedule ? CreateWithProgress(collection, *schedule) : std::nullopt;
    if (!result)
        return 1;
    std::printf("Created %s\n%s\n", result->path.c_str(), DescribeOutput(*result).c_str());
    return 0;
}

int RunList(CRecordCollection& collection, const CCliArgs&)
{
    // Prints seven tab-separated fields: name, kind, timing mode, time, followed message, content
    // and duration. A field that does not apply stays empty but keeps its tab, so the columns do
    // not move.
    for (CRecording* record : collection.GetSortedRecords()) {
        const auto* timed = dynamic_cast<const CTimeRecording*>(record);
        const auto* callUp = dynamic_cast<const CCallUpRecording*>(record);
        // A call-up shows its template where a spoken time shows its minutes.
        const std::string content = timed ? timed->GetOffsetTime() : callUp ? CallUpTemplateOf(*callUp) : "";
        std::printf("%s\t%s\t%s\t%s\t%s\t%s\t%s\n", record->GetName().c_str(),
                    timed ? "Timed" : callUp ? "CallUp" : "Custom", TimingMode(*record).c_str(),
                    record->GetTimingTime().c_str(), record->IsAfterMsg() ? record->GetFollowMsgName().c_str() : "",
                    content.c_str(), Seconds(record->GetDuration()).c_str());
    }
    return 0;
}

int RunTimeline(CRecordCollection& collection, const CCliArgs& args)
{
    // Tested first: with --format the whole command is passed on and nothing below runs.
    if (args.options.count("--format"))
        return RunTimelineFormat(collection, args);
    const auto schedule = ReadSchedule(collection, args);
    if (!schedule)
        return 1;
    COutputPlan plan;
    if (!PlanOutput(collection, schedule->start, schedule->stop, schedule->frequency, plan))
        return 1;
    for (const CPlannedSound& sound : plan.sounds) {
        // A call-up's line ends with what it says.
        const std::string said = CallUpSaysAt(collection.Find(sound.name), sound.start);
        // The fourth field and its tab appear only when there is a spoken text. The joined string
        // is a temporary that lives until printf returns, so its pointer is valid for the call.
        std::printf("%s\t%s\t%s%s\n", sound.moment.Format("%H:%M:%S.%s").c_str(), sound.start.Format("%H:%M").c_str(),
                    sound.name.c_str(), said.empty() ? "" : ("\t" + said).c_str());
    }
    return 0;
}

namespace {

int AddCallUp(CRecordCollection& collection, const CCliArgs& args)
{
    // RunAdd branches here before its own option checks, so the options of the other kinds of
    // message have to be refused here.
    for (const char* option : {"--recording", "--time", "--starting", "--finishing", "--after"}) {
        if (args.options.count(option)) {
            ShowMessage(std::string("A call-up is placed by --before only, not by ") + option +
                            ". Try 'kestrune-cli add --help'.",
                        NoticeIcon::Error);
            return kExitUsage;
        }
    }
    if (!args.options.count("--before") || !args.arguments.empty()) {
        ShowMessage("add --call-up needs --before M:SS. Try 'kestrune-cli add --help'.", NoticeIcon::Error);
        return kExitUsage;
    }
    const auto before = ReadTiming(Option(args, "--before", ""));
    if (!before)
        return 1;
    const std::string language = Option(args, "--language", "");
    const std::string templateText = Option(args, "--template", "");
    // Holds the first reason found: the voice is looked up only if the template passed. The voice
    // chosen is not used further; the lookup serves as a check, and the record gets the language
    // and voice as they were typed.
    std::string problem = CheckCallUpTemplate(templateText);
    CSpeechVoice voice;
    if (problem.empty())
        ChooseSpeechVoice(language, Option(args, "--voice", ""), voice, problem);
    if (!problem.empty()) {
        ShowMessage("Couldn't add the call-up: " + problem);
        return 1;
    }
    // Only a notice: the call-up is added all the same, and the start list can be imported later.
    if (collection.GetStartListFile().empty())
        ShowMessage("There is no start list yet: import one with 'kestrune-cli startlist import FILE'.");
    // The collection takes ownership of the record and gives back a plain pointer to it, or null
    // when it refuses.
    CRecording* added = collection.AddRecord(std::make_unique<CCallUpRecording>(
        FreeCallUpName(collection), *before, templateText, language, Option(args, "--voice", "")));
    if (!added) {
        ShowMessage("Couldn't add the call-up: " + collection.GetErrorText());
        return 1;
    }
    if (!SaveConfiguration(collection))
        return 1;
    std::printf("Added %s\n", added->GetName().c_str());
    return 0;
}

} // namespace

int RunAdd(CRecordCollection& collection, const CCliArgs& args)
{
    if (args.options.count("--call-up"))
        return AddCallUp(collection, args);
    const bool recording = args.options.count("--recording") != 0;
    const bool time = args.options.count("--time") != 0;
    const int timings = static_cast<int>(args.options.count("--starting") + args.options.count("--finishing") +
                                         args.options.count("--after"));
    // The two flags are equal when both or neither were given. So "--time 5 --starting 0:30"
    // passes, while "--time 5" alone has zero timings and is refused.
    if (recording == time || timings != 1 || !args.arguments.empty()) {
        ShowMessage("add needs one of --recording NAME or --time MINUTES, and one of --starting, --finishing or "
                    "--after. Try 'kestrune-cli add --help'.",
                    NoticeIcon::Error);
        return kExitUsage;
    }
    const bool after = args.options.count("--after") != 0;
    const bool finishing = args.options.count("--finishing") != 0;
    // Stays unused for a message that follows another, since the two After calls below take no
    // timing.
    std::string timing = "00:00.0";
    if (!after) {
        const auto typed = ReadTiming(Option(args, finishing ? "--finishing" : "--starting", ""));
        if (!typed)
            return 1;
        timing = *typed;
    }
    const std::string afterName = Option(args, "--after", "");
    // Existence is checked first, so RefuseToFollow is asked only about a message that is there;
    // an empty answer from it means the message may be followed.
    if (after && !collection.Exists(afterName)) {
        ShowMessage("Couldn't add new recording: record " + afterName + " doesn't exist");
        return 1;
    }
    if (const std::string refusal = after ? collection.RefuseToFollow(afterName) : ""; !refusal.empty()) {
        ShowMessage("Couldn't add new recording: " + refusal);
        return 1;
    }
    CRecording* added = nullptr;
    if (recording) {
        const std::string name = Option(args, "--recording", "");
        if (IsClockVoiceName(name)) {
            ShowMessage(kReservedNameRefusal);
            return 1;
        }
        // A missing sound file does not stop the add, so the recording can be made afterwards. The
        // folder is searched only for a name that CheckName accepts.
        if (CRecordCollection::CheckName(name).empty() &&
            FindFileNoCase(GetAppPaths().customFolder, name + ".wav").empty())
            ShowMessage("There is no recording " + name + ".wav in " + GetAppPaths().customFolder + " yet.");
        added = after ? static_cast<CRecording*>(collection.AddCustomAfter(name, afterName))
                      : collection.AddCustomOffset(name, finishing, timing);
    } else {
        const std::string minutes = Option(args, "--time", "");
        // Used for its range check only; the text itself, not the number, goes to the collection.
        if (!ReadField(minutes, 0, kLastSpokenMinute))
            return 1;
        added = after ? static_cast<CRecording*>(collection.AddTimeAfter(afterName, minutes))
                      : collection.AddTimeOffset(finishing, timing, minutes);
    }
    // One test for all four add calls above, which return null on refusal and leave the reason in
    // the collection.
    if (!added) {
        ShowMessage("Couldn't add new recording: " + collection.GetErrorText());
        return 1;
    }
    if (!SaveConfiguration(collection))
        return 1;
    std::printf("Added %s\n", added->GetName().c_str());
    return 0;
}

int RunShift(CRecordCollection& collection, const CCliArgs& args)
{
    const std::string text = Option(args, "--minutes", "");
    char* end = nullptr;
    const long minutes = std::strtol(text.c_str(), &end, 10);
    // The empty text needs its own test, because strtol stops at its end at once and returns 0.
    // "15x" fails because parsing stops at the x. The limit of 1439 is one minute less than a day
    // (24 * 60 - 1); a number too big for long is clamped by strtol and fails the range test too,
    // so the later cast to int loses nothing.
    if (!args.arguments.empty() || text.empty() || *end != '\0' || minutes < -1439 || minutes > 1439) {
        ShowMessage("shift needs --minutes N, a whole number of minutes (negative: earlier). Try 'kestrune-cli "
                    "shift --help'.",
                    NoticeIcon::Error);
        return kExitUsage;
    }
    std::string error;
    // Unlike SaveConfiguration, this shows nothing: the reason goes back to DelayEveryStart, and
    // the command shows a single error below.
    const auto save = [&collection](std::string& why) {
        if (collection.Save(GetAppPaths().configFile))
            return true;
        why = collection.GetErrorText();
        return false;
    };
    if (!DelayEveryStart(collection, static_cast<int>(minutes), GetAppPaths().dataFolder, save, error)) {
        ShowMessage(error, NoticeIcon::Error);
        return 1;
    }
    // Read from the collection after the shift, so these are the new times.
    std::printf("Starts from %s to %s\n", collection.GetStartTime().c_str(), collection.GetStopTime().c_str());
    if (!collection.GetStartListFile().empty())
        std::printf("The start list's times moved by %ld minutes.\n", minutes);
    return 0;
}

int RunDelete(CRecordCollection& collection, const CCliArgs& args)
{
    if (args.arguments.size() != 1) {
        ShowMessage("delete needs the name of one message. Try 'kestrune-cli delete --help'.", NoticeIcon::Error);
        return kExitUsage;
    }
    // On failure the command returns before the save, so the configuration file stays as it was.
    if (!collection.DeleteRecord(args.arguments[0])) {
        ShowMessage(collection.GetErrorText());
        return 1;
    }
    return SaveConfiguration(collection) ? 0 : 1;
}
