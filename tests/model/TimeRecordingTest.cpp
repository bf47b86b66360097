#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "model/TimeRecording.h"
#include "tests/model/ModelTestSupport.h"

namespace {

// The 93 clock-voice files, each a constant tone of its own value and a
// length of whole milliseconds plus 0.73 ms, so that two such parts add up
// to one millisecond more when they are not cut before they are added.
struct VoiceFile {
    std::string name;
    size_t samples;
    int16_t value;
};

std::vector<VoiceFile> ClockVoice()
{
    const std::vector<std::string> names = ClockVoiceNames();
    std::vector<VoiceFile> files;
    for (size_t i = 0; i < names.size(); ++i) {
        const size_t ms = 20 * (1 + i % 10);
        files.push_back({names[i], ms * 22050 / 1000 + 16, static_cast<int16_t>(1000 + i)});
    }
    return files;
}

const VoiceFile& Voice(const std::string& name)
{
    static const std::vector<VoiceFile> voice = ClockVoice();
    for (const VoiceFile& f : voice)
        if (f.name == name)
            return f;
    throw std::runtime_error("no clock-voice file " + name);
}

void WriteVoice(const std::string& folder, const VoiceFile& f, const WavSpec& layout = {})
{
    WriteWav(folder + "/" + f.name, std::vector<int16_t>(f.samples, f.value), layout);
}

// Folders with the whole stock voice and an empty custom folder.
class TimeRecordingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const VoiceFile& f : ClockVoice())
            WriteVoice(folders.Sounds(), f);
    }
    ModelFolders folders;
    RecordingNotifier notifier;
    std::string out = folders.Custom("../out.wav");
};

CHighTime At(int hour, int minute, int second = 0)
{
    CHighTime t;
    t.SetTime(hour, minute, second);
    return t;
}

// The samples of the spoken files; two files have the 0.05 s pause between.
std::vector<int16_t> Spoken(const std::vector<std::string>& names)
{
    std::vector<int16_t> samples;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            samples.insert(samples.end(), 1103, 0); // 0.05 s: 2,206 bytes
        const VoiceFile& f = Voice(names[i]);
        samples.insert(samples.end(), f.samples, f.value);
    }
    return samples;
}

// Whole milliseconds of a voice file (its 0.73 ms are dropped).
int Millis(const std::string& name) { return static_cast<int>(Voice(name).samples * 1000 / 22050); }

struct MomentCase {
    const char* offset;
    int hour, minute, second;
    std::vector<std::string> files;
};

const MomentCase kMoments[] = {
    {"00", 14, 0, 0, {"kshour14.wav"}},
    {"1", 14, 0, 0, {"ksnum14.wav", "ksnum01.wav"}},
    {"00", 14, 5, 0, {"ksnum14.wav", "ksnum05.wav"}},
    {"1", 23, 59, 0, {"kshour00.wav"}},
    {"00", 9, 30, 0, {"ksnum9.wav", "ksnum30.wav"}},
    {"00", 0, 7, 0, {"ksnum00.wav", "ksnum07.wav"}},
    {"3", 10, 0, 59, {"ksnum10.wav", "ksnum03.wav"}},   // seconds are not spoken
    {"90", 23, 0, 0, {"ksnum00.wav", "ksnum30.wav"}},   // past midnight
    {"", 12, 0, 0, {"kshour12.wav"}},                   // no offset counts as 0
};

TEST_F(TimeRecordingTest, SpeaksTheFilesOfTheMoment)
{
    for (const MomentCase& c : kMoments) {
        SCOPED_TRACE(std::string(c.offset) + " after " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
        std::filesystem::remove(out);
        CTimeRecording r("Time", false, "00:00.0", c.offset);
        ASSERT_TRUE(r.CreateSound(At(c.hour, c.minute, c.second), out));
        EXPECT_EQ(ReadBytes(out), MakeWavBytes(Spoken(c.files)));
    }
    EXPECT_TRUE(notifier.notices.empty());
}

// Each part is cut to whole milliseconds before they are added.
TEST_F(TimeRecordingTest, DurationAtAddsWholeMilliseconds)
{
    for (const MomentCase& c : kMoments) {
        SCOPED_TRACE(c.files.front());
        CTimeRecording r("Time", false, "00:00.0", c.offset);
        int expected = c.files.size() > 1 ? 50 : 0;
        for (const std::string& name : c.files)
            expected += Millis(name);
        EXPECT_EQ(r.GetDurationAt(At(c.hour, c.minute, c.second)), CHighTimeSpan(0, 0, 0, 0, expected));
    }
}

// A clock voice with its own hour words before minutes ("vierzehn Uhr" in
// "vierzehn Uhr fünf") speaks them there; hours without one keep the number.
TEST_F(TimeRecordingTest, HourWordBeforeMinutesReplacesTheHourNumberWhereThere)
{
    const std::vector<int16_t> hourWord(300, 77);
    WriteWav(folders.Custom("KSHOURMIN14.wav"), hourWord);
    struct Case {
        int hour, minute;
        std::vector<int16_t> expected;
    } cases[] = {
        {14, 0, Spoken({"kshour14.wav"})},
        {9, 30, Spoken({"ksnum9.wav", "ksnum30.wav"})},
    };
    std::vector<int16_t> fourteenFive = hourWord;
    fourteenFive.insert(fourteenFive.end(), 1103, 0);
    fourteenFive.insert(fourteenFive.end(), Voice("ksnum05.wav").samples, Voice("ksnum05.wav").value);
    for (Case& c : cases) {
        std::filesystem::remove(out);
        CTimeRecording r("Time", false, "00:00.0", "00");
        ASSERT_TRUE(r.CreateSound(At(c.hour, c.minute), out));
        EXPECT_EQ(ReadBytes(out), MakeWavBytes(c.expected)) << c.hour << ":" << c.minute;
    }
    std::filesystem::remove(out);
    CTimeRecording r("Time", false, "00:00.0", "00");
    ASSERT_TRUE(r.CreateSound(At(14, 5), out));
    EXPECT_EQ(ReadBytes(out), MakeWavBytes(fourteenFive));
    EXPECT_EQ(r.GetDurationAt(At(14, 5)), CHighTimeSpan(0, 0, 0, 0, 300 * 1000 / 22050 + 50 + Millis("ksnum05.wav")));
}

TEST_F(TimeRecordingTest, AppendsToWhatIsAlreadyThere)
{
    WriteWav(out, std::vector<int16_t>(100, 7));
    CTimeRecording r("Time", false, "00:00.0", "00");
    ASSERT_TRUE(r.CreateSound(At(14, 5), out));
    std::vector<int16_t> expected(100, 7);
    const std::vector<int16_t> spoken = Spoken({"ksnum14.wav", "ksnum05.wav"});
    expected.insert(expected.end(), spoken.begin(), spoken.end());
    EXPECT_EQ(ReadBytes(out), MakeWavBytes(expected));
}

TEST_F(TimeRecordingTest, PersonalVoiceWinsWhateverTheCase)
{
    const std::vector<int16_t> personal(500, -3);
    WriteWav(folders.Custom("ksnum05.wav"), personal);
    WriteWav(folders.Custom("KsHour14.WAV"), personal);
    std::filesystem::rename(folders.Sounds("ksnum30.wav"), folders.Sounds("KSNUM30.wav"));

    CTimeRecording r("Time", false, "00:00.0", "00");
    EXPECT_EQ(r.FindSoundFile("ksnum05.wav"), folders.Custom("ksnum05.wav"));
    EXPECT_EQ(r.FindSoundFile("kshour14.wav"), folders.Custom("KsHour14.WAV"));
    EXPECT_EQ(r.FindSoundFile("ksnum30.wav"), folders.Sounds("KSNUM30.wav"));
    EXPECT_EQ(r.FindSoundFile("ksnum06.wav"), folders.Sounds("ksnum06.wav"));

    ASSERT_TRUE(r.CreateSound(At(14, 0), out));
    EXPECT_EQ(ReadBytes(out), MakeWavBytes(personal));
    EXPECT_FLOAT_EQ(r.GetSoundFileDuration("ksnum05.wav"), 500.0f / 22050);
}

TEST_F(TimeRecordingTest, DurationIsTheLongestHour)
{
    WriteWav(folders.Sounds("kshour07.wav"), std::vector<int16_t>(33075, 1)); // 1.5 s
    CTimeRecording r("Time", false, "00:00.0", "00");
    EXPECT_FLOAT_EQ(r.GetDuration(), 1.5f);
    WriteWav(folders.Custom("kshour19.wav"), std::vector<int16_t>(44100, 1)); // re-recorded: used at once
    EXPECT_FLOAT_EQ(r.GetDuration(), 2.0f);
    EXPECT_TRUE(notifier.notices.empty());
}

// Lengths and places are remembered between measurements (a list of
// thousands of spoken times asks each the same), but never past a change to
// a file or a folder, even one whose time stamp is old.
TEST_F(TimeRecordingTest, RememberedLengthsFollowEveryChange)
{
    namespace fs = std::filesystem;
    int minutesAgo = 60;
    const auto age = [&minutesAgo](const std::string& path) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(minutesAgo--));
    };
    const auto ageAll = [&] {
        for (const auto& entry : fs::directory_iterator(folders.Sounds()))
            age(entry.path().string());
        age(folders.Sounds());
        age(folders.Custom());
    };
    ageAll();
    CTimeRecording r("Time", false, "00:00.0", "00");
    const float stock = r.GetDuration();
    EXPECT_FLOAT_EQ(r.GetDuration(), stock);

    struct Step {
        const char* what;
        std::function<void()> change;
        float seconds;
    } steps[] = {
        {"a stock hour rewritten in place, longer",
         [&] { WriteWav(folders.Sounds("kshour07.wav"), std::vector<int16_t>(33075, 1)); age(folders.Sounds("kshour07.wav")); },
         1.5f},
        {"a re-recorded hour in the custom folder",
         [&] { WriteWav(folders.Custom("KSHOUR19.wav"), std::vector<int16_t>(44100, 1)); age(folders.Custom("KSHOUR19.wav")); age(folders.Custom()); },
         2.0f},
        {"the re-recorded hour recorded again, shorter",
         [&] { WriteWav(folders.Custom("KSHOUR19.wav"), std::vector<int16_t>(100, 1)); age(folders.Custom("KSHOUR19.wav")); },
         1.5f},
        {"the longer stock hour gone back", [&] { WriteVoice(folders.Sounds(), Voice("kshour07.wav")); age(folders.Sounds("kshour07.wav")); }, stock},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_FLOAT_EQ(r.GetDuration(), step.seconds);
        EXPECT_FLOAT_EQ(r.GetDuration(), step.seconds);
    }
    EXPECT_TRUE(notifier.notices.empty());
}

// A missing hour file fails every measurement, even of hours never spoken.
TEST_F(TimeRecordingTest, MissingHourFileFails)
{
    std::filesystem::remove(folders.Sounds("kshour17.wav"));
    const std::string text = "Couldn't find the application file " + folders.Sounds("kshour17.wav");
    CTimeRecording r("Time", false, "00:00.0", "00");

    EXPECT_EQ(ThrownText([&] { r.GetDuration(); }), text);
    EXPECT_TRUE(notifier.notices.empty()); // measuring all hours says nothing

    // Thrown with the file's name, for the caller to show once.
    EXPECT_EQ(ThrownText([&] { r.GetDurationAt(At(17, 0)); }), text);
    EXPECT_EQ(ThrownText([&] { r.CreateSound(At(17, 0), out); }), text);
    EXPECT_EQ(ThrownText([&] { r.FindSoundFile("kshour17.wav"); }), text);
    EXPECT_TRUE(notifier.notices.empty());
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(TimeRecordingTest, UnusableFileFailsWithItsReason)
{
    WavSpec rate44k;
    rate44k.sampleRate = 44100;
    rate44k.bytesPerSecond = 88200;
    WriteVoice(folders.Sounds(), Voice("kshour03.wav"), rate44k);
    const std::string reason = "Unable to handle this format - only 22050 Hz supported.";
    CTimeRecording r("Time", false, "00:00.0", "00");

    EXPECT_EQ(ThrownText([&] { r.GetDuration(); }), reason);
    EXPECT_TRUE(notifier.notices.empty());

    EXPECT_EQ(ThrownText([&] { r.GetDurationAt(At(3, 0)); }), reason);
    EXPECT_TRUE(notifier.notices.empty()) << "the caller shows what is thrown";
}

// The hour is written before the minute is looked for; a failure keeps it.
TEST_F(TimeRecordingTest, MissingMinuteLeavesTheHourWritten)
{
    std::filesystem::remove(folders.Sounds("ksnum05.wav"));
    CTimeRecording r("Time", false, "00:00.0", "00");
    EXPECT_THROW(r.CreateSound(At(14, 5), out), CTextException);
    EXPECT_EQ(ReadBytes(out), MakeWavBytes(Spoken({"ksnum14.wav"})));
}

// A minute file that passes the checks but differs in block align cannot be
// joined: the user is told, and the sound is not reported as made.
TEST_F(TimeRecordingTest, MinuteOfAnotherLayoutIsNotReportedAsMade)
{
    WavSpec odd;
    odd.blockAlign = 4;
    WriteVoice(folders.Sounds(), Voice("ksnum05.wav"), odd);
    CTimeRecording r("Time", false, "00:00.0", "00");
    EXPECT_FALSE(r.CreateSound(At(14, 5), out));
    EXPECT_EQ(notifier.Texts(), std::vector<std::string>{"Unable to copy files, they are not in identical format."});
}

TEST(TimeRecording, KindPictureAndSavedForm)
{
    ModelFolders folders;
    CTimeRecording offset("Time Message 1", false, "00:10.0", "2");
    CTimeRecording after("Time Message 2", std::string("Time Message 1"), "00");
    EXPECT_EQ(offset.GetImageIndex(), 0);
    EXPECT_EQ(after.GetImageIndex(), 4);
    EXPECT_TRUE(offset.IsTimeMessage());

    const std::string xml = offset.GetTaggedText();
    EXPECT_EQ(xml.rfind("<Type>Timed</Type><m_Name>Time Message 1</m_Name>", 0), 0u);
    const std::string tail = "<m_AfterMsg>0</m_AfterMsg><m_OffsetTime>2</m_OffsetTime>";
    EXPECT_EQ(xml.substr(xml.size() - tail.size()), tail);

    const CTimeRecording copy(xml);
    EXPECT_EQ(copy.GetOffsetTime(), "2");
    EXPECT_EQ(copy.GetTaggedText(), xml);
    EXPECT_EQ(CTimeRecording(std::string("<m_Name>T</m_Name>")).GetOffsetTime(), "");
}

} // namespace
