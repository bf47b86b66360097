#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "core/AppPaths.h"
#include "core/ScheduleText.h"
#include "core/SoundFormat.h"
#include "core/TextException.h"
#include "model/CustomRecording.h"
#include "core/Progress.h"
#include "engine/MakeOutput.h"
#include "engine/OutputPlan.h"
#include "model/RecordCollection.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A message of a fixed length that makes no sound: enough for start times.
class FixedRecording : public CRecording {
public:
    // For a message placed by its offset from the start. With `finish` set it ends at the offset
    // instead of beginning there.
    FixedRecording(const std::string& name, bool finish, const std::string& timing, float seconds)
        : CRecording(name, finish, timing), m_seconds(seconds) {}
    // For a message that runs after another. `follow` is a const char* so that a string literal
    // picks this constructor and not the one taking a bool. The delay is set afterwards, as the
    // base constructor used here takes only the name to follow.
    FixedRecording(const std::string& name, const char* follow, const std::string& delay, float seconds)
        : CRecording(name, std::string(follow)), m_seconds(seconds) { SetTimingTime(delay); }
    int GetImageIndex() const override { return 0; }
    float GetDuration() override { return m_seconds; }
    // Making the sound fails, so these recordings serve for tests that end at the plan or are
    // refused or cancelled before a sound is made.
    bool CreateSound(const CHighTime&, const std::string&) override { return false; }
    bool IsTimeMessage() const override { return false; }

private:
    float m_seconds;
};

// Records what the engine drives; cancels once `cancelAt` steps were taken.
class RecordingProgress : public IProgressWnd {
public:
    void SetRange(int lower, int upper, int) override { events.push_back("range " + std::to_string(lower) + " " + std::to_string(upper)); }
    // Gives back the position before the call, as StepIt does too.
    int SetPos(int pos) override { return std::exchange(m_pos, pos); }
    int StepIt() override { ++steps; return m_pos++; }
    void SetStatusText(const std::string& text) override { texts.push_back(text); }
    void SetTitle(const std::string& title) override
    {
        // The same title set several times in a row is kept once, so the expected events do not
        // depend on how often the engine sets it.
        if (events.empty() || events.back() != "title " + title)
            events.push_back("title " + title);
    }
    // One call without cancel on Escape turns this false for good, so a single check at the end
    // covers all calls.
    void PumpMessages(bool cancelOnEscape) override { pumpedWithEscape = pumpedWithEscape && cancelOnEscape; }
    // With the default of -1 it never cancels.
    bool IsCancelled() const override { return cancelAt >= 0 && steps >= cancelAt; }

    std::vector<std::string> events, texts;
    int steps = 0;
    int cancelAt = -1;
    bool pumpedWithEscape = true;

private:
    int m_pos = 0;
};

// Where each sound of the output begins: a run of one sample value after a
// different value. Every fixture recording holds one non-zero value.
struct Onset {
    size_t sample;
    int16_t value;
    // Lets whole lists of onsets be compared with EXPECT_EQ.
    bool operator==(const Onset&) const = default;
};

// Runs the planning and the writing in a folder of its own, with a half second gap sound that
// silence is made from. The tests share the collection, the notices and the output path through
// it. Create uses the fixture's collection unless it is given another, and `progress` stays null
// unless a test points it at its own recorder, which must then outlive the call.
class CreateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CAppPaths paths;
        paths.dataFolder = dir.path().string();
        paths.customFolder = dir / "Custom";
        paths.soundsFolder = dir / "sounds";
        SetAppPaths(paths);
        fs::create_directories(paths.customFolder);
        fs::create_directories(paths.soundsFolder);
        WriteSilentWav(dir / "sounds/gap.wav", 500);
    }

    // A recording of `samples` samples, all of `value`.
    void Recording(const std::string& name, size_t samples, int16_t value)
    {
        WriteWav(dir / ("Custom/" + name + ".wav"), std::vector<int16_t>(samples, value));
    }

    // The header is 46 bytes: RIFF and WAVE take 12, the format chunk 8 + 18, the data chunk's
    // head 8. The data size therefore stands at byte 42 and the 16 bit samples start at byte 46.
    std::vector<int16_t> OutputSamples()
    {
        const auto bytes = ReadBytes(output);
        uint32_t dataSize = 0;
        std::memcpy(&dataSize, &bytes[42], 4);
        EXPECT_EQ(dataSize, bytes.size() - 46) << "the header describes the whole file";
        std::vector<int16_t> samples((bytes.size() - 46) / 2);
        std::memcpy(samples.data(), &bytes[46], samples.size() * 2);
        return samples;
    }

    // The samples 0 0 5 5 7 0 7 give the onsets 5 at 2, 7 at 4 and 7 at 6. Two sounds of the same
    // value with no silence between them would count as one, so recordings that may touch get
    // different values.
    std::vector<Onset> Onsets()
    {
        std::vector<Onset> onsets;
        int16_t previous = 0;
        const auto samples = OutputSamples();
        for (size_t i = 0; i < samples.size(); ++i) {
            if (samples[i] != 0 && samples[i] != previous)
                onsets.push_back({i, samples[i]});
            previous = samples[i];
        }
        return onsets;
    }

    // The defaults make a schedule of one start at 14:00. False means that the engine refused or
    // was cancelled, with the reason in `notes`. A sound or file that fails comes out as an
    // exception instead.
    bool Create(const std::string& start = "14:00:00", const std::string& stop = "14:00:00",
                const std::string& interval = "01:00", const CRecordCollection* collection = nullptr)
    {
        return MakeOutput(collection ? *collection : c, CScheduleRequest{start, stop, interval, output}, progress)
            .has_value();
    }

    // Plans without writing anything. A refused plan fails the test here with the last notice, but
    // the function still returns, so callers that use an index check the size first or rely on the
    // recordings they added.
    std::vector<CPlannedSound> Timeline(const std::string& stop = "14:00:00", const std::string& interval = "01:00")
    {
        COutputPlan plan;
        EXPECT_TRUE(PlanOutput(c, "14:00:00", stop, interval, plan)) << Describe(notes);
        return plan.sounds;
    }

    static std::string Describe(const RecordingNotifier& notifier)
    {
        return notifier.notices.empty() ? "" : notifier.notices.back().text;
    }

    // `output` is built from `dir`, so `dir` has to be declared before it.
    ScratchDir dir;
    std::string output = dir / "out.wav";
    CRecordCollection c;
    RecordingNotifier notes;
    IProgressWnd* progress = nullptr;
};

// Added to the text when Create ends after it has begun its work. Refusals made beforehand come
// without it.
const std::string kRemoved = "\nThe unfinished output was removed.";

// One second of sound in samples, the unit for the positions expected below.
constexpr size_t kSecond = 22050;

TEST_F(CreateTest, StartsRunFromStartToStopInclusive)
{
    c.AddRecord(std::make_unique<FixedRecording>("A", false, "00:00.0", 1.0f));
    struct Case {
        const char *stop, *interval;
        std::vector<std::string> starts;
    };
    // Every 2 minutes from 14:00 gives 14:04 as the last start, since 14:06 would be past the
    // stop. A stop before the start gives no starts, and planning that still succeeds: Timeline
    // expects true here too.
    const std::vector<Case> cases = {
        {"14:05:00", "01:00", {"14:00", "14:01", "14:02", "14:03", "14:04", "14:05"}},
        {"14:05:00", "02:00", {"14:00", "14:02", "14:04"}},
        {"13:59:00", "01:00", {}},
    };
    for (const Case& test : cases) {
        std::vector<std::string> starts;
        for (const auto& entry : Timeline(test.stop, test.interval))
            starts.push_back(entry.start.Format("%H:%M"));
        EXPECT_EQ(starts, test.starts) << test.stop << " " << test.interval;
    }
}

TEST_F(CreateTest, MessageStartWalksTheChainFromItsRoot)
{
    // R begins at 5 s and lasts 2.5 s, so A, with its 1 s delay, begins at 8.5 s. A ends at 9.5 s,
    // where B begins at once. F must finish at 20 s and lasts 3 s, so it begins at 17 s.
    c.AddRecord(std::make_unique<FixedRecording>("R", false, "00:05.0", 2.5f));
    c.AddRecord(std::make_unique<FixedRecording>("A", "R", "00:01.0", 1.0f));
    c.AddRecord(std::make_unique<FixedRecording>("B", "A", "00:00.0", 3.0f));
    c.AddRecord(std::make_unique<FixedRecording>("F", true, "00:20.0", 3.0f));
    // Its predecessor does not exist, so there is no end to count from. The expected moment is the
    // start itself, without the 4 s delay.
    c.AddRecord(std::make_unique<FixedRecording>("Broken", "Missing", "00:04.0", 1.0f));
    std::map<std::string, std::string> moments;
    for (const CPlannedSound& sound : Timeline())
        moments[sound.name] = sound.moment.Format("%H:%M:%S.%s");
    EXPECT_EQ(moments, (std::map<std::string, std::string>{{"Broken", "14:00:00.000"},
                                                           {"R", "14:00:05.000"},
                                                           {"A", "14:00:08.500"},
                                                           {"B", "14:00:09.500"},
                                                           {"F", "14:00:17.000"}}));
}

TEST_F(CreateTest, LeadInAlignsTheFileOnTheMinute)
{
    struct Case {
        const char* offset;
        size_t firstSample;
        bool leadIn;
    };
    // With a 0.5 s gap file, a first moment less than 0.501 s after the
    // minute gets no lead-in and the file starts with it.
    const std::vector<Case> cases = {{"00:30.0", 30 * kSecond, true}, {"00:00.0", 0, false},
                                     {"00:00.3", 0, false}, {"00:00.6", 13230, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.offset);
        // A collection for each case, so that only one offset counts. It is handed to Create in
        // place of the fixture's.
        CRecordCollection one;
        one.AddCustomOffset("Go", false, test.offset);
        Recording("Go", 100, 1000);
        notes.notices.clear();
        ASSERT_TRUE(Create("14:00:00", "14:01:00", "01:00", &one));
        const auto onsets = Onsets();
        ASSERT_EQ(onsets.size(), 2u);
        // With a lead-in the file begins on the minute, so 0.6 s puts the sound at 0.6 * 22050 =
        // 13230. Without one the file begins with the sound itself, even at an offset of 0.3 s.
        // The second start follows 60 s later either way.
        EXPECT_EQ(onsets[0].sample, test.firstSample);
        EXPECT_EQ(onsets[1].sample, test.firstSample + 60 * kSecond);
        if (test.leadIn) {
            ASSERT_EQ(notes.notices.size(), 1u);
            EXPECT_EQ(notes.notices[0].text, "Recording will start with a silence to align on minute boundary.\n"
                                             "Effective start of recording is 14:00");
            EXPECT_EQ(notes.notices[0].icon, NoticeIcon::Information);
        } else {
            EXPECT_TRUE(notes.notices.empty());
        }
    }
}

TEST_F(CreateTest, EveryMessageSoundsAtItsMomentToTheSample)
{
    // The lengths decide the places: Finish lasts 3 s and must end at 20 s, so it begins at 17 s.
    // Four runs from 30 s to 34 s, and Follow waits 2 s more. Next begins right after Follow's 500
    // samples. Each sound has its own value, so the onsets also show which one was heard.
    Recording("Three", 3 * kSecond, 100);
    Recording("Ten", 1000, 200);
    Recording("Finish", 3 * kSecond, 300);
    Recording("Four", 4 * kSecond, 400);
    Recording("Follow", 500, 500);
    Recording("Next", 700, 600);
    c.AddCustomOffset("Three", false, "00:00.0");
    c.AddCustomOffset("Ten", false, "00:10.0");
    c.AddCustomOffset("Finish", true, "00:20.0");
    c.AddCustomOffset("Four", false, "00:30.0");
    c.AddCustomAfter("Follow", "Four");
    c.Find("Follow")->SetTimingTime("00:02.0");
    c.AddCustomAfter("Next", "Follow");
    ASSERT_TRUE(Create());
    // 7 s of silence after a 3 s sound to a message 10 s after it; a
    // finishing message begins its length before its offset; an after message
    // follows its predecessor's end and its delay, or directly.
    EXPECT_EQ(Onsets(), (std::vector<Onset>{{0, 100},
                                            {10 * kSecond, 200},
                                            {17 * kSecond, 300},
                                            {30 * kSecond, 400},
                                            {36 * kSecond, 500},
                                            {36 * kSecond + 500, 600}}));
}

TEST_F(CreateTest, AnAfterMessageIsLabelledAtItsFirstSample)
{
    // Lengths that are not whole milliseconds: each moment of the plan is
    // where its sound really begins in the output.
    Recording("Odd", 5914, 11);
    Recording("Then", 301, 12);
    Recording("Last", 77, 13);
    // Half a second is still below the limit for a lead-in, so the first sound is on sample 0.
    // "Then" begins at sample 5914, about 268.2 ms later, and "Last" at 5914 + 301 = 6215.
    c.AddCustomOffset("Odd", false, "00:00.5");
    c.AddCustomAfter("Then", "Odd");
    c.AddCustomAfter("Last", "Then");
    COutputPlan plan;
    ASSERT_TRUE(PlanOutput(c, "14:00:00", "14:01:00", "01:00", plan));
    ASSERT_TRUE(Create("14:00:00", "14:01:00"));
    const auto onsets = Onsets();
    ASSERT_EQ(onsets.size(), plan.sounds.size());
    for (size_t i = 0; i < onsets.size(); ++i) {
        // Checks the two ways the plan states a place, the moment counted from the origin and the
        // sample number, against what was really written.
        EXPECT_EQ(SpanToSamples(plan.sounds[i].moment - plan.origin), onsets[i].sample) << i;
        EXPECT_EQ(plan.sounds[i].sample, onsets[i].sample) << i;
    }
}

TEST_F(CreateTest, PlacementNeverDriftsOverAManyStartSchedule)
{
    // Odd lengths and tenths: under a per-silence rounding each start would
    // land a little earlier than the one before.
    Recording("A", 101, 7);
    Recording("B", 333, 9);
    c.AddCustomOffset("A", false, "00:00.1");
    c.AddCustomOffset("B", false, "00:02.3");
    ASSERT_TRUE(Create("14:00:00", "14:20:00", "00:07"));
    const auto onsets = Onsets();
    // 20 minutes are 1200 s, and 1200 / 7 is 171 whole intervals. With the first start that makes
    // 172 starts of two sounds each, 344 onsets.
    ASSERT_EQ(onsets.size(), 2u * (20 * 60 / 7 + 1));
    for (size_t k = 0; k < onsets.size() / 2; ++k) {
        const size_t start = k * 7 * kSecond; // the first start's A is on the first sample
        ASSERT_EQ(onsets[2 * k], (Onset{start, 7})) << "start " << k;
        // B comes 2.3 - 0.1 = 2.2 s after A, which is 48510 samples. The multiplication goes first
        // because 22 / 10 alone would be cut down to 2.
        ASSERT_EQ(onsets[2 * k + 1], (Onset{start + kSecond * 22 / 10, 9})) << "start " << k;
    }
}

TEST_F(CreateTest, RefusesMessagesStartingTogetherOrOverlapping)
{
    // Stands for an output made earlier. A refusal must not touch it, which is checked again after
    // each one.
    WriteBytes(output, {1, 2, 3});
    Recording("A", 3 * kSecond, 1);
    Recording("B", kSecond, 2);
    c.AddCustomOffset("A", false, "00:10.0");
    // B lasts one second and must finish at 11 s, so it begins at 10 s, just where A does.
    c.AddCustomOffset("B", true, "00:11.0");
    EXPECT_FALSE(Create());
    EXPECT_EQ(notes.Texts().back(), "Recording \"B\" starts at the same time as its predecessor");
    EXPECT_EQ(ReadBytes(output), (std::vector<uint8_t>{1, 2, 3})) << "the old output stays";

    // B now begins at 11.5 s, while A sounds from 10 s to 13 s.
    ASSERT_TRUE(c.ModifyRecord("B", true, false, "00:11.5", false, "", ""));
    EXPECT_FALSE(Create());
    EXPECT_EQ(notes.Texts().back(),
              "Recording \"B\" starting at 14:00:11.500 overlaps \"A\" finishing at 14:00:13.000");
    EXPECT_EQ(ReadBytes(output), (std::vector<uint8_t>{1, 2, 3}));

    // Two messages after one that is missing: that is what is said.
    c.AddRecord(std::make_unique<FixedRecording>("C", "Gone", "00:00.0", 1.0f));
    c.AddRecord(std::make_unique<FixedRecording>("D", "Gone", "00:00.0", 1.0f));
    EXPECT_FALSE(Create());
    EXPECT_EQ(notes.Texts().back(), "Recording \"D\" runs after \"Gone\", which does not exist.");
}

// A spoken time is checked with its longest length (its longest hour word)
// but placed with its length at each start.
class SpokenLike : public FixedRecording {
public:
    // The 5 s given to the base is the longest length the message can have.
    SpokenLike(const std::string& name, const std::string& timing) : FixedRecording(name, false, timing, 5.0f) {}
    // The length at a given start, one second here. GetSamplesAt has to say the same in samples,
    // as places are kept in both units.
    CHighTimeSpan GetDurationAt(const CHighTime&) override { return CHighTimeSpan(0, 0, 0, 1); }
    uint64_t GetSamplesAt(const CHighTime&) override { return 22050; }
    bool IsTimeMessage() const override { return true; }
};

TEST_F(CreateTest, AMessageRunningAfterMayStartBeforeTheEstimatedEnd)
{
    c.AddRecord(std::make_unique<SpokenLike>("Time", "00:10.0"));
    c.AddRecord(std::make_unique<FixedRecording>("Then", "Time", "00:00.0", 1.0f));
    // By the longest length "Time" would end at 14:00:15. "Then" is still placed at the real end,
    // 10 + 1 = 11 s, and that is not taken for an overlap.
    EXPECT_EQ(Timeline()[1].moment.Format("%H:%M:%S.%s"), "14:00:11.000");

    // "Then" sounds from 11 s to 12 s, so a message at 11.5 s that does not run after it is
    // refused.
    c.AddRecord(std::make_unique<FixedRecording>("Other", false, "00:11.5", 1.0f));
    COutputPlan plan;
    EXPECT_FALSE(PlanOutput(c, "14:00:00", "14:00:00", "01:00", plan));
    EXPECT_EQ(notes.Texts().back(),
              "Recording \"Other\" starting at 14:00:11.500 overlaps \"Then\" finishing at 14:00:12.000");
}

TEST_F(CreateTest, SameMomentsApartInNameOrderKeepTheLaterName)
{
    c.AddRecord(std::make_unique<FixedRecording>("A", false, "00:10.0", 1.0f));
    c.AddRecord(std::make_unique<FixedRecording>("M", false, "00:30.0", 1.0f));
    // Z lasts one second and finishes at 11 s, so it begins at 10 s together with A. M stands
    // between the two in name order, and the plan is then not refused: Z takes A's place and only
    // Z and M remain.
    c.AddRecord(std::make_unique<FixedRecording>("Z", true, "00:11.0", 1.0f));
    const auto timeline = Timeline();
    ASSERT_EQ(timeline.size(), 2u);
    EXPECT_EQ(timeline[0].name, "Z");
}

TEST_F(CreateTest, RefusesBeforeAnyWorkWhatCouldNeverEnd)
{
    WriteBytes(output, {1, 2, 3});
    c.AddRecord(std::make_unique<FixedRecording>("A", false, "00:10.0", 1.0f));
    // Zero in two spellings, an empty text and a negative interval. With none of them would the
    // next start ever come nearer to the stop. The notice quotes the interval as it was typed.
    for (const char* interval : {"00:00", "0:00", "", "-1:00"}) {
        EXPECT_FALSE(Create("14:00:00", "14:05:00", interval));
        EXPECT_EQ(notes.Texts().back(),
                  std::string("The interval between starts must be longer than zero (it is \"") + interval + "\").");
    }
    // Each of the two runs after the other, so walking back to the first of the chain would never
    // end. The notice has no word of a removed output, since none was begun.
    c.AddRecord(std::make_unique<FixedRecording>("B", "C", "00:00.0", 1.0f));
    c.AddRecord(std::make_unique<FixedRecording>("C", "B", "00:00.0", 1.0f));
    EXPECT_FALSE(Create());
    EXPECT_EQ(notes.Texts().back(),
              "Recording \"B\" runs after itself: the recordings running after each other form a loop.");
    EXPECT_EQ(ReadBytes(output), (std::vector<uint8_t>{1, 2, 3})) << "the old output stays";
}

TEST_F(CreateTest, RefusesAnOutputPastTheWavSizeLimitBeforeWriting)
{
    Recording("Early", 10, 1);
    Recording("Late", 10, 2);
    c.AddCustomOffset("Early", false, "00:00.0");
    // 240 minutes. The last start at 23:59 thus has its late message at 27:59, which the notice
    // rounds to 28.0 hours. At 22050 samples of 2 bytes a second, 4 GiB last about 27 hours.
    c.AddCustomOffset("Late", false, "240:00.0"); // four hours after each start
    EXPECT_FALSE(Create("00:00:00", "23:59:00", "01:00"));
    EXPECT_EQ(notes.Texts().back(), "The output would be 28.0 hours long, more than a WAV file can hold "
                                    "(4 GiB, about 27 hours). Shorten the schedule.");
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(CreateTest, AFolderInTheOutputsPlaceIsLeftAndReported)
{
    Recording("A", 100, 1);
    c.AddCustomOffset("A", false, "00:00.0");
    // The folder has something in it, so it cannot simply be replaced by a file, and what is
    // inside must survive the failure.
    fs::create_directories(dir / "out.wav/inside");
    try {
        Create();
        ADD_FAILURE() << "a folder was taken for the output";
    } catch (const CTextException& e) {
        // The middle of the text is the system's own error message, with the output's path before
        // it and not that of a temporary file.
        EXPECT_EQ(e.GetText(), "Unable to write " + output + ": Is a directory" + kRemoved);
    }
    EXPECT_TRUE(fs::exists(dir / "out.wav/inside"));
}

TEST_F(CreateTest, AnEmptyScheduleWritesNothing)
{
    c.AddRecord(std::make_unique<FixedRecording>("A", false, "00:10.0", 1.0f));
    // The stop is an hour before the start, so there are no starts although there is a message.
    // Comparing the whole list of notices shows that no second one is raised, such as the one
    // about a lead-in.
    EXPECT_FALSE(Create("14:00:00", "13:00:00"));
    EXPECT_FALSE(fs::exists(output));
    EXPECT_EQ(notes.Texts(), std::vector<std::string>{"There is no message to sound at the starts: nothing was created."});
}

TEST_F(CreateTest, DrivesTheProgressWindowPhaseByPhase)
{
    Recording("A", 100, 1);
    Recording("B", 100, 2);
    c.AddCustomOffset("A", false, "00:00.0");
    c.AddCustomOffset("B", false, "00:20.0");
    RecordingProgress recorder;
    progress = &recorder;
    ASSERT_TRUE(Create("14:00:00", "14:01:00"));
    // Hides the fixture's pointer of the same name, so the checks below read the recorder
    // directly.
    const RecordingProgress& progress = recorder;
    EXPECT_EQ(progress.events,
              (std::vector<std::string>{"range 0 2", "title Placing the Messages", "range 0 4",
                                        "title Checking for Overlaps", "range 0 5", "title Making the Sound",
                                        "range 0 100", "title Writing the File"}));
    // Two messages at two starts: one step for each message placed, then one for each of the 4
    // sounds checked, then one for each of the 4 made. Setting the range for writing adds no
    // steps.
    EXPECT_EQ(progress.steps, 2 + 4 + 4);
    EXPECT_TRUE(progress.pumpedWithEscape);
    // Plain words, what and where, never the temporary file's name.
    EXPECT_EQ(progress.texts.front(), "Placing \"A\" at every start (1 of 2)");
    // The texts come in the order of the phases: 0 and 1 are the placing, 2 to 5 the overlap
    // checks, and 6 is the first sound made.
    EXPECT_EQ(progress.texts[2], "Checking that \"A\" at 14:00:00.000 does not overlap the message before it");
    EXPECT_EQ(progress.texts[6], "Message 1 of 4: \"A\" at 14:00:00");
    EXPECT_EQ(progress.texts.back(), "Finishing the sound file");
}

TEST_F(CreateTest, CancelStopsAfterTheUnitInProgress)
{
    Recording("A", 100, 1);
    c.AddCustomOffset("A", false, "00:00.0");
    // Step 1 is the start times, 2 to 4 the overlap check, 5 on the sounds.
    for (int cancelAt : {1, 3, 6}) {
        SCOPED_TRACE(cancelAt);
        RecordingProgress recorder;
        recorder.cancelAt = cancelAt;
        progress = &recorder;
        EXPECT_FALSE(Create("14:00:00", "14:02:00"));
        EXPECT_EQ(notes.Texts().back(), "Create Cancelled" + kRemoved);
        // No further step may be taken once the cancel is there.
        EXPECT_EQ(recorder.steps, cancelAt);
        EXPECT_FALSE(fs::exists(output));
    }
}

TEST_F(CreateTest, CancelIsAnsweredWhileOneMessagesManyStartsArePlaced)
{
    // Cancel pressed during the first message's 86,000 starts: it is taken
    // there, not only once every start is placed and checked.
    struct CancelOnSecondPump : RecordingProgress {
        // Counts calls instead of steps. The only message takes a single step for all its starts,
        // so a count of steps could not tell whether the cancel was noticed among them.
        void PumpMessages(bool) override { ++pumps; }
        bool IsCancelled() const override { return pumps >= 2; }
        int pumps = 0;
    } recorder;
    // Half a second is shorter than the one second interval, so no overlap can end the run before
    // the cancel does.
    c.AddRecord(std::make_unique<FixedRecording>("A", false, "00:00.0", 0.5f));
    progress = &recorder;
    EXPECT_FALSE(Create("00:00:00", "23:59:00", "00:01"));
    EXPECT_EQ(notes.Texts().back(), "Create Cancelled" + kRemoved);
    // A text of the overlap check would mean that the first phase had run to its end before the
    // cancel was seen.
    for (const std::string& text : recorder.texts)
        EXPECT_EQ(text.find("Checking that"), std::string::npos) << text;
}

TEST_F(CreateTest, AMissingRecordingEndsCreateWithItsName)
{
    // Its length counts as 0 with a warning naming the file; making its sound
    // then fails, saying which message it is, first in the output or not.
    Recording("First", 100, 1);
    c.AddCustomOffset("First", false, "00:00.0");
    c.AddCustomOffset("Gone", false, "00:10.0");
    // In the second round "First" is deleted, so the missing message becomes the first sound of
    // the output and comes after a lead-in. The error must be the same in both places.
    for (bool leadIn : {false, true}) {
        if (leadIn)
            c.DeleteRecord("First");
        try {
            Create();
            ADD_FAILURE() << "Create went on without the recording";
        } catch (const CTextException& e) {
            EXPECT_EQ(e.GetText(), "The sound of \"Gone\" for 14:00:10 could not be made." + kRemoved);
        }
        // The warning comes from the planning, where the length is asked for, so it stands before
        // any other notice.
        EXPECT_EQ(notes.Texts().front(),
                  "Problem with Gone: " + (dir / "Custom/Gone.wav") + ": No such file or directory");
    }
}

TEST_F(CreateTest, AMissingGapFileEndsCreateWithItsText)
{
    // SetUp wrote the file, so it is removed here. At an offset of 30 s the output needs a
    // lead-in, and that silence cannot be made without it.
    fs::remove(dir / "sounds/gap.wav");
    Recording("A", 100, 1);
    c.AddCustomOffset("A", false, "00:30.0");
    EXPECT_THROW(Create(), CTextException);
}

} // namespace
