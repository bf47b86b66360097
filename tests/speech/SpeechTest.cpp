// The speech layer: typed text into recordings of the microphone's layout,
// trimmed and as loud as the stock clock voice, and the clock-voice phrases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "core/AppPaths.h"
#include "sound/Wave.h"
#include "sound/WaveWriter.h"
#include "speech/ClockPhrases.h"
#include "speech/ClockVoice.h"
#include "speech/SpeakText.h"
#include "speech/SpeechShaping.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A std::string, so that paths can be built from it with +.
const std::string kSource = KESTRUNE_SOURCE_DIR;

std::vector<int16_t> Samples(const std::string& path)
{
    const std::vector<uint8_t> bytes = ReadBytes(path);
    // A file of 46 bytes or fewer yields no samples; without the test the unsigned subtraction
    // would wrap to a huge size.
    std::vector<int16_t> samples(bytes.size() > 46 ? (bytes.size() - 46) / 2 : 0);
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.data() + 46, samples.size() * 2);
    return samples;
}

int Peak(const std::vector<int16_t>& samples)
{
    // Widened to int, so -32768 counts as 32768. No samples give 0.
    int peak = 0;
    for (int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// The RMS level relative to the stock words' loudness, in dB.
double LoudnessDb(const std::vector<int16_t>& samples)
{
    // Summed as double: two squares of 32768 already exceed a 32-bit int.
    double squares = 0;
    for (int16_t s : samples)
        squares += static_cast<double>(s) * s;
    // 0 means equally loud, and twice the level is about +6 dB. Pure silence gives minus infinity
    // and an empty vector gives NaN, so neither can pass a nearness check.
    return 20 * std::log10(std::sqrt(squares / samples.size()) / kStockLoudness);
}

// Counts the samples before the first one louder than the silence level. If none is, the result is
// the full size, which then fails the callers' upper limits.
size_t FirstAudible(const std::vector<int16_t>& samples)
{
    auto it = std::find_if(samples.begin(), samples.end(), [](int16_t s) { return std::abs(s) > kSilenceLevel; });
    return static_cast<size_t>(it - samples.begin());
}

CSpeechVoice Voice(const std::string& language, const std::string& name = "")
{
    CSpeechVoice voice;
    std::string error;
    // An EXPECT, because an ASSERT cannot be used in a function that returns a value. On failure
    // the test goes on with whatever the voice then holds.
    EXPECT_TRUE(ChooseSpeechVoice(language, name, voice, error)) << error;
    return voice;
}

// Points the program's paths at a scratch folder for each test, so recordings are made there,
// while the stock sounds still come from the source tree.
class SpeechTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CAppPaths paths;
        paths.dataFolder = dir / "data";
        paths.customFolder = dir / "data/Custom";
        paths.soundsFolder = kSource + "/sounds";
        SetAppPaths(paths);
    }
    // The paths are shared by the whole process; clearing them keeps the next test from inheriting
    // this one's folder.
    void TearDown() override { SetAppPaths({}); }

    ScratchDir dir;
    RecordingNotifier notifier;
};

TEST_F(SpeechTest, SpokenTextIsARecordingOfTheMicrophonesLayoutTrimmedAndLevelMatched)
{
    // English is compared with the peak of a stock word, since it uses the same voice. The other
    // languages have different voices, so for them the average level is compared instead.
    const int stockPeak = Peak(Samples(kSource + "/sounds/ksnum05.wav"));
    struct Case {
        std::string language, text;
    } cases[] = {
        {"en", "One minute to the start"}, {"de", "Noch eine Minute"}, {"fr", "Une minute"},
        {"cs", "Jedna minuta"},           {"fi", "Yksi minuutti"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        std::string path, error;
        ASSERT_TRUE(SpeakIntoRecording("Call " + c.language, c.text, Voice(c.language), path, error)) << error;
        // The recording's name is put in lower case: "Call en" becomes "call en.wav".
        EXPECT_EQ(path, dir / ("data/Custom/call " + c.language + ".wav"));
        const std::vector<int16_t> samples = Samples(path);
        // Wrapping the samples in a fresh header must give back the same bytes, so a wrong header
        // field or anything after the samples would show.
        EXPECT_EQ(ReadBytes(path), MakeWavBytes(samples)) << "RIFF, 18-byte PCM mono 22,050 Hz 16-bit, data";
        EXPECT_TRUE(CWave(path).IsValid());
        EXPECT_TRUE(CWaveReader(path).IsValid());
        EXPECT_GT(samples.size(), 22050u / 4) << "a few words last more than a quarter second";
        // 22 samples at 22050 per second are about 1 ms.
        EXPECT_LE(FirstAudible(samples), 22u) << "sound within 1 ms";
        // The same search on the reversed samples measures the quiet at the end: up to 110
        // samples, or 5 ms.
        EXPECT_LE(FirstAudible({samples.rbegin(), samples.rend()}), 5u * 22) << "sound up to the 5 ms fade";
        if (c.language == "en")
            EXPECT_NEAR(Peak(samples), stockPeak, 1) << "the stock clock voice's peak";
        else
            // Within 1 dB: the soft limit on the loudest peaks takes a little back.
            EXPECT_NEAR(LoudnessDb(samples), 0.0, 1.0) << "as loud as the stock clock voice";
    }
    // A successful recording must not raise a message to the user.
    EXPECT_EQ(notifier.Texts(), std::vector<std::string>());
}

TEST_F(SpeechTest, EnglishUsesTheStockClockVoice)
{
    // No language and no name means English. Codes are matched whatever their case, and a name
    // alone is enough to pick a voice, which then tells its languages.
    EXPECT_EQ(Voice("").name, "awb");
    EXPECT_EQ(Voice("en").name, "awb");
    EXPECT_EQ(Voice("EN").engine, SpeechEngine::Flite);
    EXPECT_EQ(Voice("fr").name, "fr") << "France before Belgium";
    EXPECT_EQ(Voice("no").name, "nb") << "Norwegian is spoken by the bokmål voice";
    EXPECT_EQ(Voice("", "slt").languages, std::vector<std::string>{"en"});

    // The stock word for 12:00 was made with this voice: ours says the same
    // word at the same level, about as long.
    std::vector<int16_t> noon;
    std::string error;
    ASSERT_TRUE(SpeakText("noon", Voice("en"), noon, error)) << error;
    const std::vector<int16_t> stock = Samples(kSource + "/sounds/kshour12.wav");
    // The lengths are unsigned, so they are compared as doubles; a difference of up to a fifth of
    // the stock word is accepted.
    EXPECT_NEAR(static_cast<double>(noon.size()), static_cast<double>(stock.size()), stock.size() * 0.2);
}

TEST_F(SpeechTest, RefusalsSayWhyAndWriteNothing)
{
    // The first three are refused while choosing the voice, the rest while making the recording.
    // Reserved names are caught by their beginning, in any case and with or without ".wav", so
    // "kshour12b" is refused too although no clock word has that title.
    struct Case {
        std::string name, text, language, voice, error;
    } cases[] = {
        {"go", "Go", "xx", "", "There is no speech voice for the language 'xx'."},
        {"go", "Go", "", "nobody", "There is no speech voice 'nobody'."},
        {"go", "Go", "de", "awb", "The speech voice 'awb' does not speak the language 'de'."},
        {"", "Go", "en", "", "Name for a recording must be supplied."},
        {"ksnum05", "Go", "en", "", "Names starting 'kshour' or 'ksnum' are reserved."},
        {"KSNUM14", "banana", "en", "", "Names starting 'kshour' or 'ksnum' are reserved."},
        {"Ksnum14.wav", "banana", "en", "", "Names starting 'kshour' or 'ksnum' are reserved."},
        {"kshour12b", "Go", "en", "", "Names starting 'kshour' or 'ksnum' are reserved."},
        {"../go", "Go", "en", "", "'../go' is not a valid PC file name"},
        {"a<b", "Go", "en", "", "'a<b' is not a valid PC file name"},
        {"go", " \t\n", "en", "", "Text to speak must be supplied."},
        {"go", std::string(kMaxSpokenTextLength + 1, 'a'), "en", "",
         "Text to speak is limited to 1000 characters."},
        {"go", [] { std::string t; for (size_t i = 0; i <= kMaxSpokenTextLength; ++i) t += "\u010d"; return t; }(), "cs", "",
         "Text to speak is limited to 1000 characters."},
    };
    // The two long texts are each one character over the limit. The second is built from two-byte
    // letters, 1001 characters in 2002 bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        std::string error, path;
        CSpeechVoice voice;
        // Recording is tried only with a voice that was found; otherwise the error from choosing
        // is the one compared.
        if (ChooseSpeechVoice(c.language, c.voice, voice, error))
            SpeakIntoRecording(c.name, c.text, voice, path, error);
        EXPECT_EQ(error, c.error);
    }
    // The folder may have been created, but it must then be empty: a refusal leaves no recording
    // and no temporary file.
    EXPECT_FALSE(fs::exists(dir / "data/Custom") && !fs::is_empty(dir / "data/Custom"));
}

TEST_F(SpeechTest, SayingAgainReplacesTheRecordingWhateverItsCase)
{
    fs::create_directories(dir / "data/Custom");
    // The existing recording is silent, so any sound found at the end must come from the new one.
    WriteSilentWav(dir / "data/Custom/Go.wav", 100);
    std::string path, error;
    ASSERT_TRUE(SpeakIntoRecording("GO", "Go", Voice("en"), path, error)) << error;
    // The file keeps the spelling it had, neither the typed "GO" nor the lower-case form a new
    // recording gets.
    EXPECT_EQ(path, dir / "data/Custom/Go.wav");
    // One entry in the folder shows that no second file differing only in case was added.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "data/Custom"), fs::directory_iterator()), 1);
    EXPECT_GT(Peak(Samples(path)), 0);
}

// A recording that is a link is replaced by the new one; the file it points
// to, outside the data folder, is left alone.
TEST_F(SpeechTest, SayingNeverWritesThroughALink)
{
    fs::create_directories(dir / "data/Custom");
    // These four bytes are the witness: writing through the link would change them.
    WriteBytes(dir / "outside.wav", {'m', 'i', 'n', 'e'});
    fs::create_symlink(dir / "outside.wav", dir / "data/Custom/go.wav");
    std::string path, error;
    ASSERT_TRUE(SpeakIntoRecording("go", "Go", Voice("en"), path, error)) << error;
    EXPECT_EQ(ReadBytes(dir / "outside.wav"), (std::vector<uint8_t>{'m', 'i', 'n', 'e'}));
    // The link itself has to be gone, with an ordinary file under its name.
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_GT(Peak(Samples(path)), 0);
}

// The limit counts characters: a thousand two-byte characters are taken.
// Both voices tell how far they have come and stop when told to.
TEST_F(SpeechTest, SpeakingShowsProgressAndCanBeCancelled)
{
    for (const char* language : {"en", "cs"}) {
        SCOPED_TRACE(language);
        std::vector<double> told;
        std::vector<int16_t> samples;
        std::string error;
        const std::string text = std::string(language) == "en" ? "Three two one. Go! And now the next one is called."
                                                                 : "T\u0159i, dva, jedna, start! D\u00e1l b\u011b\u017e\u00ed dal\u0161\u00ed.";
        // The callback gets the share done so far and returns true to go on.
        ASSERT_TRUE(SpeakText(text, Voice(language), samples, error, [&told](double done) {
            told.push_back(done);
            return true;
        })) << error;
        ASSERT_GT(told.size(), 2u);
        // Progress may stand still but must not go back, and it has to come close to 1 without
        // passing it.
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
        EXPECT_GT(told.back(), 0.9);
        EXPECT_LE(told.back(), 1.0);

        std::string path;
        int calls = 0;
        std::string thousand;
        // 250 times four characters is exactly 1000, though 1250 bytes. The text is thus within
        // the limit, and the refusal below can only come from the cancelling.
        for (int i = 0; i < 250; ++i)
            thousand += "\u010daj ";
        // Answers true twice and false on the third call, so the work is stopped after it has
        // begun.
        EXPECT_FALSE(SpeakIntoRecording("tea", thousand, Voice(language), path, error, [&calls](double) {
            return ++calls < 3;
        }));
        EXPECT_EQ(error, "Speaking the text was cancelled; nothing was changed.");
        EXPECT_FALSE(fs::exists(dir / "data/Custom/tea.wav"));
    }
}

// The final name decides: a temporary name longer than it must not fail.
TEST_F(SpeechTest, NamesAsLongAsTheFileSystemAllowsAreTaken)
{
    // With ".wav" added, 251 letters make a name of 255 bytes, the usual limit on Linux; 252
    // letters make 256, which the file system refuses below.
    for (size_t length : {242u, 251u}) {
        const std::string name(length, 'n');
        std::string path, error;
        ASSERT_TRUE(SpeakIntoRecording(name, "Go", Voice("en"), path, error)) << length << ": " << error;
        EXPECT_EQ(path, dir / ("data/Custom/" + name + ".wav"));
    }
    std::string path, error;
    EXPECT_FALSE(SpeakIntoRecording(std::string(252, 'n'), "Go", Voice("en"), path, error));
    EXPECT_NE(error.find("File name too long"), std::string::npos) << error;
}

// `head`, then 10 ms of a steady level, then a little silence.
std::vector<int16_t> WithBody(std::vector<int16_t> head, int16_t level = 300)
{
    // 220 samples at 22050 per second, or two of the 5 ms windows. The steady level gives the
    // trimming a stretch of real sound to keep, and the zeros after it should be cut.
    head.insert(head.end(), 220, level);
    head.insert(head.end(), 3, 0);
    return head;
}

TEST(SpeechShaping, TrimsToTheAudibleSoundAndMatchesThePeak)
{
    // One sample in 40 stands out at 400 and the rest are zero: single peaks with no steady sound
    // between them.
    std::vector<int16_t> hiss(2000, 0);
    for (size_t i = 0; i < hiss.size(); i += 40)
        hiss[i] = 400;
    // Hiss on both sides of 221 samples of sound. One of those already has the stock peak, so the
    // trimming is tested without a change of level.
    std::vector<int16_t> hissThenWords = hiss;
    hissThenWords.insert(hissThenWords.end(), 220, 10000);
    hissThenWords.push_back(kStockPeak);
    hissThenWords.insert(hissThenWords.end(), hiss.begin(), hiss.end());

    // In the first case the loudest sample is 2000 and must become 29205, a factor of about 14.6,
    // so the first kept sample goes from 1000 to 14603. The four samples before it are cut,
    // leaving 3 of the head and the 220 of the body. In the second, -32768 comes down to -29205,
    // and the zero after it stays because sound follows.
    struct Case {
        const char* what;
        std::vector<int16_t> in;
        size_t size;   // after shaping
        int16_t first; // first sample after shaping
    } cases[] = {
        {"quiet lead-in dropped", WithBody({0, 0, 5, -3, 1000, -2000, 500}), 3 + 220, 14603},
        {"loud sound comes down", WithBody({-32768, 0}), 2 + 220, -29205},
        {"silence leaves nothing", std::vector<int16_t>(500, 0), 0, 0},
        {"hiss alone leaves nothing", hiss, 2000, 0}, // raised to the peak, the hiss is the sound
        {"nothing", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int16_t> samples = c.in;
        ShapeSpeech(samples);
        // A size of 2000 marks the hiss case, where only the peak is checked and not the length or
        // the first sample.
        if (c.size == 2000) {
            EXPECT_EQ(Peak(samples), kStockPeak);
            continue;
        }
        // Must hold before the first and last samples are looked at.
        ASSERT_EQ(samples.size(), c.size);
        if (!samples.empty()) {
            EXPECT_EQ(samples.front(), c.first);
            EXPECT_EQ(Peak(samples), kStockPeak);
            // Below 584, about 2 percent of the peak, so the recording does not stop with a click.
            EXPECT_LT(std::abs(samples.back()), kStockPeak / 50) << "the end fades out";
        }
    }
    // Stray peaks of a hiss are no sound: at most one 5 ms window of it is
    // kept on either side of the words.
    ShapeSpeech(hissThenWords);
    // The 221 samples of sound must survive, and with one window of 110 on each side at most 441
    // may remain.
    EXPECT_GE(hissThenWords.size(), 221u);
    EXPECT_LE(hissThenWords.size(), 221u + 2 * 110);
    EXPECT_GT(std::abs(hissThenWords.front()), kSilenceLevel);
}

TEST(SpeechShaping, LoudnessIsBroughtToTheStockWordsWithPeaksBentNotClipped)
{
    // A tenth of a second of a tone near 700 Hz. Each 200th sample is multiplied by the spike,
    // which gives short peaks over an otherwise even level; 6000 times 4 is 24000 and still fits
    // in 16 bits.
    auto sine = [](double amplitude, double spike) {
        std::vector<int16_t> samples(2205);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(amplitude * std::sin(i * 0.2) * (i % 200 == 0 ? spike : 1));
        return samples;
    };
    struct Case {
        const char* what;
        std::vector<int16_t> in;
        // A plain change of level should land almost exactly. Bending peaks takes away a little
        // loudness, hence the wider 0.3 dB.
        double tolerance;
    } cases[] = {
        {"a quiet tone is raised", sine(2000, 1), 0.05},
        {"a loud tone is lowered", sine(20000, 1), 0.05},
        {"short peaks are bent below full scale", sine(6000, 4), 0.3},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int16_t> samples = c.in;
        MatchStockLoudness(samples);
        EXPECT_NEAR(LoudnessDb(samples), 0.0, c.tolerance);
        // A sample pushed past the 16-bit range would wrap round and change sign, making the
        // product negative. Zero is allowed, since quiet samples may round to it.
        for (size_t i = 0; i < samples.size(); ++i)
            ASSERT_GE(samples[i] * static_cast<int>(c.in[i]), 0) << "no sample changes sign at " << i;
    }
    // Silence has no level to scale from, so it must come back unchanged rather than be divided by
    // zero.
    std::vector<int16_t> silence(100, 0);
    MatchStockLoudness(silence);
    EXPECT_EQ(silence, std::vector<int16_t>(100, 0));
}

TEST(ClockPhrases, TheShippedTablesHoldAll93WordsOfEachLanguage)
{
    CClockPhrases phrases;
    std::string error;
    ASSERT_TRUE(phrases.Load(kSource + "/speech/clock-phrases.txt", error)) << error;
    EXPECT_EQ(phrases.Codes(), "en de fr sv no fi es it cs");
    ASSERT_EQ(ClockVoiceTitles().size(), 93u);
    for (const CClockLanguage& language : phrases.Languages()) {
        SCOPED_TRACE(language.code);
        EXPECT_EQ(language.phrases.size(), language.SpokenTitles().size());
        // The 24 extra phrases are the hours said before minutes, one for each hour from 0 to 23.
        // A language has the whole set or none of it.
        EXPECT_TRUE(language.phrases.size() == 93u || language.phrases.size() == 93u + 24u);
        EXPECT_EQ(language.MissingTitles(), std::vector<std::string>());
        CSpeechVoice voice;
        // The voice named in the table must exist and speak the table's language.
        EXPECT_TRUE(ChooseSpeechVoice(language.code, language.voice, voice, error)) << error;
    }
    // Spoken times are composed of these files: 14:05 is the hour before
    // minutes where the language has one ("vierzehn Uhr fünf"), else the
    // hour number, then the minute number ("fourteen oh five").
    const CClockLanguage* de = phrases.Find("DE");
    ASSERT_NE(de, nullptr);
    EXPECT_EQ(de->phrases.at("kshour14"), "vierzehn Uhr");
    EXPECT_EQ(de->phrases.at("kshourmin14"), "vierzehn Uhr");
    EXPECT_EQ(de->phrases.at("kshourmin00"), "null Uhr");
    EXPECT_EQ(de->phrases.at("ksnum14"), "vierzehn");
    EXPECT_EQ(de->phrases.at("ksnum05"), "fünf");
    EXPECT_EQ(phrases.Find("fr")->phrases.at("kshourmin12"), "douze heures");
    // Counted rather than fetched, as at() throws for a key that is not there.
    EXPECT_EQ(phrases.Find("en")->phrases.count("kshourmin14"), 0u);
    EXPECT_EQ(phrases.Find("en")->phrases.at("ksnum05"), "oh five");
    EXPECT_EQ(phrases.Find("en")->phrases.at("kshour00"), "midnight");
}

TEST(ClockPhrases, AWrongTableIsRefusedWithItsLine)
{
    struct Case {
        std::string text, error;
    } cases[] = {
        {"kshour00 = x\n", "line 1: a [language] line must come first"},
        {"[de]\n# note\nkshour24 = x\n", "line 3: 'kshour24' is not a clock-voice file title"},
        {"[de]\nksnum5 = a\nksnum5 = b\n", "line 3: ksnum5 comes twice in de"},
        {"[de]\nksnum5 =\n", "line 2: ksnum5 has no words"},
        {"[de]\n[DE]\n", "line 2: the language de comes twice"},
        {"[ ]\n", "line 1: a language needs a code"},
        {"[de]\nfünf\n", "line 2: expected key = words"},
    };
    for (const Case& c : cases) {
        CClockPhrases phrases;
        std::string error;
        EXPECT_FALSE(phrases.Parse(c.text, error));
        EXPECT_EQ(error, c.error);
    }
    CClockPhrases partial;
    std::string error;
    ASSERT_TRUE(partial.Parse("\xEF\xBB\xBF[xx]\r\nname = X\r\nvoice = de\nkshour00 = null\n", error)) << error;
    // An incomplete table is still read without an error; the gaps only show when asked for, here
    // 93 less the one word given.
    EXPECT_EQ(partial.Find("xx")->MissingTitles().size(), 92u);
    EXPECT_EQ(partial.Find("xx")->voice, "de");
    EXPECT_EQ(partial.Find("xx")->name, "X") << "a byte-order mark and CR-LF line ends are read";
    EXPECT_FALSE(partial.Load("/nonexistent/clock-phrases.txt", error));
    EXPECT_EQ(error, "Unable to read the clock-voice phrases /nonexistent/clock-phrases.txt.");
}

// Adds the shipped phrase tables and a short way to make a whole clock voice in the scratch
// folder.
class ClockVoiceTest : public SpeechTest {
protected:
    void SetUp() override
    {
        // The base step comes first, because it sets the paths that the voices are then used with.
        SpeechTest::SetUp();
        std::string error;
        ASSERT_TRUE(phrases.Load(kSource + "/speech/clock-phrases.txt", error)) << error;
    }
    // The code must be one of the shipped tables, as the result of Find is used without a test. An
    // empty step means no progress calls and no way to cancel.
    bool Make(const std::string& code, bool replace, std::string& error, const std::function<bool()>& step = {})
    {
        const CClockLanguage& language = *phrases.Find(code);
        return MakeClockVoice(language, Voice(code, language.voice), custom, replace, error, step);
    }

    CClockPhrases phrases;
    // The same folder that SetUp gives the program as its Custom folder. It can be built here
    // because the base class's scratch folder is constructed first.
    std::string custom = dir / "data/Custom";
};

TEST_F(ClockVoiceTest, AllNinetyThreeWordsAreWrittenAsRecordings)
{
    std::string error;
    ASSERT_TRUE(Make("de", false, error)) << error;
    ASSERT_EQ(ExistingClockVoiceFiles(custom).size(), 93u + 24u) << "with the hours said before minutes";
    // A copy, so the 24 hour titles can be added for the loop. German is used because it has them.
    std::vector<std::string> titles = ClockVoiceTitles();
    titles.insert(titles.end(), ClockVoiceHourTitles().begin(), ClockVoiceHourTitles().end());
    for (const std::string& title : titles) {
        const std::string path = custom + "/" + title + ".wav";
        const std::vector<int16_t> samples = Samples(path);
        ASSERT_EQ(ReadBytes(path), MakeWavBytes(samples)) << title;
        EXPECT_LE(FirstAudible(samples), 22u) << title;
        EXPECT_NEAR(LoudnessDb(samples), 0.0, 1.0) << title << " as loud as the stock word";
    }
}

TEST_F(ClockVoiceTest, ALanguageWithoutHourWordsRemovesTheLastOnes)
{
    std::string error;
    ASSERT_TRUE(Make("de", false, error)) << error;
    // German leaves 117 files and Swedish has only 93 words. A leftover German hour file would
    // otherwise be there for Swedish times to pick up.
    ASSERT_TRUE(Make("sv", true, error)) << error;
    EXPECT_EQ(ExistingClockVoiceFiles(custom).size(), 93u);
    EXPECT_FALSE(std::filesystem::exists(custom + "/kshourmin14.wav"));
}

TEST_F(ClockVoiceTest, ExistingClockVoiceFilesAreOnlyReplacedWhenAsked)
{
    fs::create_directories(custom);
    // The name is in capitals to show that existing clock-voice files are recognised whatever
    // their case.
    WriteSilentWav(custom + "/KSNUM05.WAV", 10);
    const std::vector<uint8_t> mine = ReadBytes(custom + "/KSNUM05.WAV");
    std::string error;
    EXPECT_FALSE(Make("fi", false, error));
    EXPECT_EQ(error, "The Custom folder already holds 1 clock-voice files; they are kept unless replacing them is "
                     "confirmed.");
    EXPECT_EQ(ReadBytes(custom + "/KSNUM05.WAV"), mine);
    EXPECT_EQ(ExistingClockVoiceFiles(custom).size(), 1u);

    int steps = 0;
    // Nine steps are allowed and the tenth cancels. The old file must still have its bytes and
    // stay alone, so the words made until then have not reached the folder.
    EXPECT_FALSE(Make("fi", true, error, [&steps] { return ++steps < 10; }));
    EXPECT_EQ(error, "Making the clock voice was cancelled; nothing was changed.");
    EXPECT_EQ(ReadBytes(custom + "/KSNUM05.WAV"), mine);
    EXPECT_EQ(ExistingClockVoiceFiles(custom).size(), 1u);

    ASSERT_TRUE(Make("fi", true, error)) << error;
    EXPECT_NE(ReadBytes(custom + "/KSNUM05.WAV"), mine) << "replaced under its own name";
    // Fails only if both spellings exist as different files. Where the file system ignores case,
    // both names lead to one file, and that is accepted.
    EXPECT_FALSE(fs::exists(custom + "/ksnum05.wav") && fs::exists(custom + "/KSNUM05.WAV") &&
                 !fs::equivalent(custom + "/ksnum05.wav", custom + "/KSNUM05.WAV"));
    // Counts whatever is in the folder, so a temporary file left behind would show as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(custom), fs::directory_iterator()), 93);

    CClockPhrases partial;
    ASSERT_TRUE(partial.Parse("[xx]\nkshour00 = null\n", error));
    // The voice is a valid one and replacing is allowed, so the refusal can only come from the
    // phrases. kshour00 is given, which makes kshour01 the first one lacking.
    EXPECT_FALSE(MakeClockVoice(*partial.Find("xx"), Voice("de"), custom, true, error));
    EXPECT_EQ(error, "The clock-voice phrases of 'xx' lack 92 of the 93 words, the first being kshour01.");
}

// The old voice in place: 93 short silences, and their bytes.
std::map<std::string, std::vector<uint8_t>> WriteOldVoice(const std::string& folder)
{
    fs::create_directories(folder);
    std::map<std::string, std::vector<uint8_t>> old;
    for (const std::string& title : ClockVoiceTitles()) {
        WriteSilentWav(folder + "/" + title + ".wav", 20);
        // Read back from disk, so a later comparison is with what was really written.
        old[title] = ReadBytes(folder + "/" + title + ".wav");
    }
    return old;
}

void ExpectOldVoice(const std::string& folder, const std::map<std::string, std::vector<uint8_t>>& old)
{
    for (const auto& [title, bytes] : old)
        EXPECT_EQ(ReadBytes(folder + "/" + title + ".wav"), bytes) << title;
    // The count includes anything besides the words, so leftover temporary files or folders make
    // it fail.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 93) << "nothing left beside";
}

// The disk fills while the new voice is written: the old voice stays whole.
TEST_F(ClockVoiceTest, AFullDiskLeavesTheOldVoiceWhole)
{
    // 1 MiB: room for the 93 short silences, but not for a spoken voice beside them.
    SmallDisk disk(1 << 20);
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    const std::string folder = disk / "Custom";
    const auto old = WriteOldVoice(folder);
    const CClockLanguage& language = *phrases.Find("de");
    std::string error;
    EXPECT_FALSE(MakeClockVoice(language, Voice("de", language.voice), folder, true, error));
    // A search backwards that may only match at position 0 is a test for "starts with". The
    // system's own wording follows in the brackets, and only its end is checked.
    EXPECT_EQ(error.rfind("Unable to write the clock voice into " + folder + " (", 0), 0u) << error;
    EXPECT_NE(error.find("No space left on device. Nothing was changed."), std::string::npos) << error;
    ExpectOldVoice(folder, old);
}

// A word that cannot take its place (here a folder of its name) puts back
// every word already swapped.
TEST_F(ClockVoiceTest, ARefusedSwapPutsTheOldVoiceBack)
{
    // Not const, because the blocked word is taken out again below.
    auto old = WriteOldVoice(custom);
    // Far down the list of 93, so that other words can already have been swapped when this one
    // fails.
    const std::string blocked = ClockVoiceTitles()[79];
    fs::remove(custom + "/" + blocked + ".wav");
    fs::create_directory(custom + "/" + blocked + ".wav");
    // Its file is gone, so there are no bytes to compare. The folder in its place still counts as
    // one of the 93 entries that ExpectOldVoice looks for.
    old.erase(blocked);
    std::string error;
    EXPECT_FALSE(Make("de", true, error));
    EXPECT_EQ(error.rfind("Unable to put the clock voice in place in " + custom + ": ", 0), 0u) << error;
    ExpectOldVoice(custom, old);
    // The obstacle itself must be left where it was, neither removed nor replaced.
    EXPECT_TRUE(fs::is_directory(custom + "/" + blocked + ".wav"));
}

} // namespace
