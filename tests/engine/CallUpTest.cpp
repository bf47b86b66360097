// Call-ups: the start list's entries spoken before their start, through the
// whole Create, with the spoken texts kept between runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "core/AppPaths.h"
#include "engine/CallUps.h"
#include "engine/MakeOutput.h"
#include "engine/OutputPlan.h"
#include "model/CallUpRecording.h"
#include "model/RecordCollection.h"
#include "speech/CallUpSpeech.h"
#include "startlist/StartListFile.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// An entry with neither a given nor a family name counts as a vacant place, like bib 13 in the
// fixture's list. One name is enough to make it a real entry.
CStartEntry Entry(int hour, int minute, int second, const std::string& bib, const std::string& given,
                  const std::string& family, const std::string& className)
{
    CStartEntry entry;
    entry.timed = true;
    entry.start.SetTime(hour, minute, second);
    entry.bib = bib;
    entry.given = given;
    entry.family = family;
    entry.className = className;
    entry.vacant = given.empty() && family.empty();
    return entry;
}

// Gives each test a data folder of its own with a gap sound, a one second "go" at 15 seconds after
// each start, a start list and a pronunciation list. Tests add the call-up themselves, because its
// lead time is what they vary. Saving another list replaces the fixture's one for the next plan.
class CallUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CAppPaths paths;
        paths.dataFolder = dir.path().string();
        paths.customFolder = dir / "Custom";
        paths.soundsFolder = dir / "sounds";
        paths.configFile = dir / "forDoruvan.xml";
        // The environment variable tells where the built programs are. If it is unset the folder
        // stays empty, since a std::string must not be built from a null pointer.
        paths.programFolder = std::getenv("KESTRUNE_BIN_DIR") ? std::getenv("KESTRUNE_BIN_DIR") : "";
        SetAppPaths(paths);
        // The engine reaches speech only through this function, so it has to be set before a test
        // plans anything with a call-up.
        SetCallUpPreparer(SpeakCallUps);
        fs::create_directories(paths.customFolder);
        fs::create_directories(paths.soundsFolder);
        WriteSilentWav(dir / "sounds/gap.wav", 500);
        WriteWav(dir / "Custom/go.wav", std::vector<int16_t>(22050, 1000));
        ASSERT_TRUE(c.AddCustomOffset("go", false, "00:15.0"));
        // With a start each minute the five entries cover the cases: two at 14:00, a vacant place
        // alone at 14:01, one at 14:01:30 that meets no start, and one without a bib at 14:02.
        SaveList({Entry(14, 0, 0, "11", "Runar", "Berg", "H21"), Entry(14, 0, 0, "12", "Kari", "Lie", ""),
                  Entry(14, 1, 0, "13", "", "", "H21"), Entry(14, 1, 30, "14", "Per", "Al", "H21"),
                  Entry(14, 2, 0, "", "Eva", "Ek", "D21")});
        c.SetStartListFile(kStartListFileName);
        // One line with a tab between the written and the spoken form: "Runar" is to be said as
        // "Roonar".
        WriteBytes(dir / "pronunciations.txt", {'R', 'u', 'n', 'a', 'r', '\t', 'R', 'o', 'o', 'n', 'a', 'r', '\n'});
    }

    // An ASSERT in here ends only this function, not the test that called it. The failure is still
    // recorded.
    void SaveList(std::vector<CStartEntry> entries)
    {
        CStoredStartList stored;
        stored.list.SetEntries(std::move(entries));
        std::string error;
        ASSERT_TRUE(SaveStartList(dir / kStartListFileName, stored, error)) << error;
    }

    // `before` is the time from the call to the start, so "00:40.0" calls the 14:00 entries at
    // 13:59:20. The empty third argument is the template, which leaves the built-in wording.
    CRecording* AddCallUp(const std::string& before)
    {
        return c.AddRecord(std::make_unique<CCallUpRecording>("Call-up", before, "", "en", ""));
    }

    // Three starts: 14:00, 14:01 and 14:02.
    bool Plan(COutputPlan& plan) { return PlanOutput(c, "14:00:00", "14:02:00", "01:00", plan); }

    // Sorted because a directory is listed in no fixed order, while set_intersection below needs
    // sorted ranges. The folder must exist, otherwise the iterator throws, so this is called after
    // a plan or a Create.
    std::vector<std::string> CachedFiles()
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path() / "CallUps"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchDir dir;
    CRecordCollection c;
    RecordingNotifier notes;
};

TEST_F(CallUpTest, CallsTheEntriesOfEachStartBeforeIt)
{
    ASSERT_TRUE(AddCallUp("00:40.0"));
    COutputPlan plan;
    ASSERT_TRUE(Plan(plan)) << testing::PrintToString(notes.Texts());
    std::vector<std::string> lines;
    // One line for each planned sound: when it sounds, its name and what it says. "go" says
    // nothing, which is why its expected lines end in a space.
    for (const CPlannedSound& sound : plan.sounds)
        lines.push_back(sound.moment.Format("%H:%M:%S") + " " + sound.name + " " +
                        CallUpSaysAt(c.Find(sound.name), sound.start));
    // 14:01 has only a vacant place: silent. The pronunciation list is applied.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "13:59:20 Call-up two o'clock. 11, Roonar Berg, H21. two o'clock. 12, Kari Lie.",
                         "14:00:15 go ",
                         "14:01:15 go ",
                         "14:01:20 Call-up fourteen oh two. Eva Ek, D21.",
                         "14:02:15 go ",
                     }));
    EXPECT_EQ(notes.Texts(), (std::vector<std::string>{
                                 "1 entry of the start list start at no start of the schedule and will not be called: "
                                 "14:01:30 Per Al."}));
    // One file for each entry called: Runar, Kari and Eva. The vacant place and Per, who matches
    // no start, leave none.
    EXPECT_EQ(CachedFiles().size(), 3u);
}

TEST_F(CallUpTest, ASecondCreateSpeaksOnlyWhatChanged)
{
    ASSERT_TRUE(AddCallUp("00:40.0"));
    ASSERT_TRUE(MakeOutput(c, CScheduleRequest{"14:00:00", "14:02:00", "01:00", dir / "one.wav"}, nullptr));
    const std::vector<std::string> first = CachedFiles();
    // The write times are the proof below: a text spoken again would get a newer time even if its
    // file kept the same name.
    std::map<std::string, fs::file_time_type> times;
    for (const std::string& name : first)
        times[name] = fs::last_write_time(dir.path() / "CallUps" / name);
    // A file of the user's own in the folder is left alone.
    std::ofstream(dir.path() / "CallUps" / "notes.txt") << "mine";

    // Kari moves from 14:00 to 14:02: her text says another time, the others stay.
    SaveList({Entry(14, 0, 0, "11", "Runar", "Berg", "H21"), Entry(14, 2, 0, "12", "Kari", "Lie", ""),
              Entry(14, 2, 0, "", "Eva", "Ek", "D21")});
    const auto result = MakeOutput(c, CScheduleRequest{"14:00:00", "14:02:00", "01:00", dir / "two.wav"}, nullptr);
    ASSERT_TRUE(result);
    // Her new text is spoken; her old one, said by no call-up now, is gone;
    // the two unchanged texts are the same files, not spoken again.
    const std::vector<std::string> second = CachedFiles();
    std::vector<std::string> kept;
    std::set_intersection(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(kept));
    // Runar, Eva, Kari's new text and notes.txt. The last was not in the first listing, so only
    // Runar and Eva are in both.
    EXPECT_EQ(second.size(), 4u); // with notes.txt
    ASSERT_EQ(kept.size(), 2u);
    for (const std::string& name : kept)
        EXPECT_EQ(fs::last_write_time(dir.path() / "CallUps" / name), times.at(name)) << name;
    // The output starts on the minute before the first call-up.
    EXPECT_EQ(result->firstSample.Format("%H:%M:%S"), "13:59:00");
}

TEST_F(CallUpTest, RefusesCallsThatOverlapOrRunIntoTheirStart)
{
    // Called one second before the start, the two entries of 14:00 take longer to say than there
    // is time.
    ASSERT_TRUE(AddCallUp("00:01.0"));
    COutputPlan plan;
    EXPECT_FALSE(Plan(plan));
    ASSERT_FALSE(notes.Texts().empty());
    const std::string refusal = notes.Texts().back();
    // The length in seconds depends on the voice, so only the text before and after it is
    // compared. For the same reason the finishing time is left open after "14:00:0".
    EXPECT_EQ(refusal.rfind("Recording \"Call-up\" for the start at 14:00:00 (Runar Berg, Kari Lie; ", 0), 0u) << refusal;
    EXPECT_NE(refusal.find(" seconds) starting at 13:59:59.000 runs into its start, finishing at 14:00:0"),
              std::string::npos)
        << refusal;

    // Called 47 s before 14:01, the long call starting at 14:00:13 runs into "go" at 14:00:15.
    c.DeleteRecord("Call-up");
    ASSERT_TRUE(AddCallUp("00:47.0"));
    SaveList({Entry(14, 1, 0, "11", "Runar", "Berg", "Men 21 Elite with a very long class name that takes time")});
    // Without this an old refusal could be taken for the answer to the next plan.
    notes.notices.clear();
    EXPECT_FALSE(Plan(plan));
    ASSERT_FALSE(notes.Texts().empty());
    EXPECT_EQ(notes.Texts().back().rfind("Recording \"go\" starting at 14:00:15.000 overlaps \"Call-up\" for the start "
                                         "at 14:01:00 (Runar Berg; ",
                                         0),
              0u)
        << notes.Texts().back();
}

TEST_F(CallUpTest, NeedsAStartList)
{
    ASSERT_TRUE(AddCallUp("00:40.0"));
    // Only the name is cleared from the collection. The list file is still on disk, so the plan
    // must go by the name.
    c.SetStartListFile("");
    COutputPlan plan;
    EXPECT_FALSE(Plan(plan));
    EXPECT_EQ(notes.Texts(), (std::vector<std::string>{"Call-ups need a start list: import one first."}));
}

TEST_F(CallUpTest, SavedAndLoadedWithItsTemplate)
{
    ASSERT_TRUE(c.AddRecord(std::make_unique<CCallUpRecording>("Call-up", "02:30.0", "{time}. {name}, {club}.", "de", "")));
    ASSERT_TRUE(c.Save(dir / "saved.xml"));
    CRecordCollection loaded;
    ASSERT_TRUE(loaded.Load(dir / "saved.xml"));
    EXPECT_EQ(loaded.GetErrorText(), "");
    // The cast succeeds only if loading made a call-up again and not some other kind of recording.
    // The fields are then compared one by one, the template with its braces included.
    const auto* callUp = dynamic_cast<const CCallUpRecording*>(loaded.Find("Call-up"));
    ASSERT_TRUE(callUp);
    EXPECT_EQ(callUp->GetTimingTime(), "02:30.0");
    EXPECT_EQ(callUp->GetTemplate(), "{time}. {name}, {club}.");
    EXPECT_EQ(callUp->GetLanguage(), "de");
    EXPECT_EQ(loaded.GetStartListFile(), kStartListFileName);
}

} // namespace
