/*
 * Prepares the spoken call-ups of a schedule from its start list. SpeakCallUps collects the
 * call-up records, loads the start list and pronunciations, and has PrepareCallUp turn the entries
 * at each start into texts and the texts into sound files. The files live in a cache folder under
 * names derived from voice and text, so a text spoken before is not spoken again. Once every
 * record has its sounds, the cache files none of them uses are deleted.
 */
#include "speech/CallUpSpeech.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>

namespace fs = std::filesystem;

#include "core/AppPaths.h"
#include "core/Progress.h"
#include "core/UserNotifier.h"
#include "model/RecordCollection.h"
#include "model/CallUpRecording.h"
#include "sound/Wave.h"
#include "speech/CallUpText.h"
#include "speech/SpeakText.h"
#include "speech/SpeechVoices.h"
#include "startlist/StartListFile.h"

namespace {

// A name for a spoken text that stays the same from run to run (FNV-1a).
std::string CacheName(const std::string& voice, const std::string& text)
{
    // The line break keeps voice and text apart: "ab" with "c" and "a" with "bc" would otherwise
    // give the same name. The multiplication wraps at 64 bits, as the hash intends.
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : voice + '\n' + text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    char name[32];
    // Padding to 16 digits gives each name exactly 20 characters, which IsCacheName relies on.
    std::snprintf(name, sizeof name, "%016llx.wav", static_cast<unsigned long long>(hash));
    return name;
}

const CClockLanguage* FindClockLanguage(const std::string& code)
{
    // The phrases are loaded at the first call and kept while the program runs. A failed load is
    // not tried again, and its reason is dropped.
    static CClockPhrases phrases;
    static bool loaded = false;
    if (!loaded) {
        std::string ignored;
        phrases.Load(FindClockPhrasesFile(GetAppPaths().programFolder), ignored);
        loaded = true;
    }
    return phrases.Find(code.empty() ? kDefaultLanguage : code);
}

// The entry as it is to be said: names through the pronunciation list.
CStartEntry Pronounced(const CStartEntry& entry, const CPronunciations& pronunciations)
{
    // Works on a copy, so the list keeps the names as written; PrepareCallUp shows those and
    // speaks these.
    CStartEntry said = entry;
    said.given = pronunciations.Apply(entry.given);
    said.family = pronunciations.Apply(entry.family);
    said.club = pronunciations.Apply(entry.club);
    return said;
}

// A file the cache itself named: 16 hex digits and ".wav".
bool IsCacheName(const std::string& name)
{
    // The first character that is no lower-case hex digit must be the dot at index 16.
    return name.size() == 20 && name.compare(16, 4, ".wav") == 0 &&
           name.find_first_not_of("0123456789abcdef") == 16;
}

// The spoken texts that some call-up of the schedule sounds at one of `starts`.
std::set<std::string> UsedCallUpFiles(const std::vector<CCallUpRecording*>& callUps,
                                      const std::vector<CHighTime>& starts)
{
    // A set, because call-ups with the same voice and text share one file.
    std::set<std::string> used;
    for (const CCallUpRecording* callUp : callUps) {
        for (const CHighTime& start : starts) {
            if (const CCallUpAt* at = callUp->At(start))
                used.insert(at->files.begin(), at->files.end());
        }
    }
    return used;
}

} // namespace

// Paths are compared as plain text, so cacheFolder must be spelled as it was when the paths in
// `used` were built. Files with other kinds of names are left alone, and a folder that cannot be
// read is passed over silently.
void ForgetUnusedCallUps(const std::string& cacheFolder, const std::set<std::string>& used)
{
    std::error_code ec;
    for (fs::directory_iterator it(cacheFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsCacheName(name) && !used.count(it->path().string()))
            fs::remove(it->path(), ec);
    }
}

std::string CallUpTemplateOf(const CCallUpRecording& record)
{
    return record.GetTemplate().empty() ? DefaultCallUpTemplate(record.GetLanguage()) : record.GetTemplate();
}

bool LoadCallUpSources(const std::string& dataFolder, const std::string& startListFile, CCallUpSources& sources,
                       std::string& error)
{
    if (startListFile.empty()) {
        error = "Call-ups need a start list: import one first.";
        return false;
    }
    CStoredStartList stored;
    if (!LoadStartList(StartListPath(dataFolder, startListFile), stored, error))
        return false;
    sources.list = std::move(stored.list);
    std::string ignored; // a line without a tab is skipped; the window says so where the list is edited
    sources.pronunciations.Load(dataFolder + "/" + kPronunciationsFileName, ignored);
    sources.cacheFolder = dataFolder + "/" + kCallUpCacheFolderName;
    return true;
}

std::string CallUpTextFor(const std::string& templateText, const std::string& language, const CStartEntry& entry,
                          const CPronunciations& pronunciations)
{
    // The time is put into words in the call-up's language first, since the template takes it as
    // finished text.
    const std::string spokenTime = SpokenClockTime(FindClockLanguage(language), entry.start);
    return FillCallUpTemplate(templateText.empty() ? DefaultCallUpTemplate(language) : templateText,
                              Pronounced(entry, pronunciations), spokenTime);
}

// One text per entry that is not vacant, in list order. PrepareCallUp filters its names the same
// way, so names and texts match by index; change both together.
std::vector<std::string> CallUpTexts(const CCallUpRecording& record, const CHighTime& start,
                                     const CCallUpSources& sources)
{
    std::vector<std::string> texts;
    for (const CStartEntry* entry : sources.list.EntriesAt(start)) {
        if (!entry->vacant)
            texts.push_back(
                CallUpTextFor(record.GetTemplate(), record.GetLanguage(), *entry, sources.pronunciations));
    }
    return texts;
}

// The record gets its sounds only when every text of every start has a file. On failure or
// cancelling it keeps what it had, but files already spoken stay in the cache and are found by the
// next run.
bool PrepareCallUp(CCallUpRecording& record, const std::vector<CHighTime>& starts, const CCallUpSources& sources,
                   std::string& error, const std::function<bool()>& step)
{
    CSpeechVoice voice;
    if (!ChooseSpeechVoice(record.GetLanguage(), record.GetVoice(), voice, error))
        return false;
    std::error_code ec;
    fs::create_directories(sources.cacheFolder, ec);
    auto sounds = std::make_shared<CCallUpSounds>();
    for (const CHighTime& start : starts) {
        CCallUpAt at;
        for (const CStartEntry* entry : sources.list.EntriesAt(start)) {
            if (!entry->vacant)
                at.names.push_back(entry->Name());
        }
        at.texts = CallUpTexts(record, start, sources);
        for (const std::string& text : at.texts) {
            const std::string file = sources.cacheFolder + "/" + CacheName(voice.name, text);
            // Only the header is checked, not the samples. A missing or invalid file is spoken
            // anew; a valid one is reused without calling step, so cancelling is noticed only
            // after a newly spoken text.
            if (!CWaveReader(file).IsValid()) {
                if (!SpeakTextToFile(text, voice, file, error)) {
                    error = "The call-up \"" + text + "\" could not be spoken: " + error;
                    return false;
                }
                if (step && !step()) {
                    // An empty error with a false result means cancelled; SpeakCallUps tells the
                    // two cases apart by it.
                    error.clear();
                    return false;
                }
            }
            // The pause counts only between texts, so this must run before the file is added:
            // texts of 2, 3 and 1.5 seconds give 6.5 seconds plus two pauses.
            at.seconds += static_cast<float>(CWaveReader(file).GetDuration()) + (at.files.empty() ? 0 : kCallUpPauseSeconds);
            at.files.push_back(file);
        }
        // A start with nobody to call gets no entry at all.
        if (!at.files.empty())
            sounds->byStart[start.GetValue()] = std::move(at);
    }
    record.SetSounds(std::move(sounds));
    return true;
}

CallUpsPrepared SpeakCallUps(const CRecordCollection& collection, const std::vector<CHighTime>& starts,
                             CProgressDriver& progress)
{
    std::vector<CCallUpRecording*> callUps;
    for (CRecording* record : collection.GetRecordsByName()) {
        if (auto* callUp = dynamic_cast<CCallUpRecording*>(record))
            callUps.push_back(callUp);
    }
    // Returns before the start list is loaded, so a schedule without call-ups does not need one.
    if (callUps.empty())
        return CallUpsPrepared::Done;
    CCallUpSources sources;
    std::string error;
    if (!LoadCallUpSources(GetAppPaths().dataFolder, collection.GetStartListFile(), sources, error)) {
        SayNotice(error);
        return CallUpsPrepared::Refused;
    }
    // Only a notice: the entries that do match a start are still spoken.
    if (const std::string warning = UncalledEntriesWarning(sources.list, starts); !warning.empty())
        SayNotice(warning, NoticeIcon::Warning);
    // One step for each entry in each call-up, so 200 entries and 2 call-ups give 400. Vacant
    // entries and texts found in the cache take no step, so the bar may end early.
    progress.SetRange(0, static_cast<int>(sources.list.Entries().size() * callUps.size()));
    for (CCallUpRecording* callUp : callUps) {
        progress.SetText("Speaking Call-ups", "Speaking the call-ups of " + callUp->GetName());
        const auto step = [&] {
            progress.Step();
            return !progress.Cancelled();
        };
        // The first failure ends the run; call-ups prepared before it keep their new sounds.
        if (!PrepareCallUp(*callUp, starts, sources, error, step)) {
            if (error.empty())
                return CallUpsPrepared::Cancelled;
            SayNotice(error);
            return CallUpsPrepared::Refused;
        }
    }
    // Must come after the loop, because the files in use are read from the sounds just set. A
    // refused or cancelled run returns earlier and leaves the cache as it is.
    ForgetUnusedCallUps(sources.cacheFolder, UsedCallUpFiles(callUps, starts));
    return CallUpsPrepared::Done;
}

std::string UncalledEntriesWarning(const CStartList& list, const std::vector<CHighTime>& starts)
{
    // Starts are reduced to their time of day, so the date of the schedule plays no part in the
    // comparison.
    std::set<int64_t> times;
    for (const CHighTime& start : starts)
        times.insert(TimeOfDay(start).GetValue());
    size_t count = 0;
    std::string named;
    for (const CStartEntry& entry : list.Entries()) {
        // Entries without a time and vacant places are not expected to be called, so they are not
        // reported.
        if (!entry.timed || entry.vacant || times.count(entry.start.GetValue()))
            continue;
        // Counting goes on after the third, but only three are named: with 5 such entries the text
        // says 5, names three and ends in ", ...".
        if (++count <= 3)
            named += (named.empty() ? "" : ", ") + FormatStartTime(entry.start) + " " + entry.Name();
    }
    if (count == 0)
        return "";
    return std::to_string(count) + (count == 1 ? " entry" : " entries") +
           " of the start list start at no start of the schedule and will not be called: " + named +
           (count > 3 ? ", ..." : "") + ".";
}
