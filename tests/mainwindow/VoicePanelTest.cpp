/*
 * Drives the main window's voice panel against real WAV files in the test's own folders: changing
 * a recording's volume with one step of undo, playing it, and recording a new one. The volume
 * tests write a file, press a button and read the samples back. Playing and recording go through a
 * file-backed sound device instead of hardware. For recording, the fixture starts a capture and a
 * writer thread, Panel() hands them to the window, and the window stays in its recording state
 * after Stop until the writer is done, so tests must wait for idle before they read the file.
 */
#include <gtest/gtest.h>

#include <QAction>

#include <QStatusBar>

#include <QTest>
#include <algorithm>
#include <filesystem>

#include "capture/CaptureThreads.h"
#include "capture/RecordSound.h"
#include "capture/WriteSoundFile.h"
#include "platform/MessageIds.h"
#include "sound/Wave.h"
#include "tests/mainwindow/MainWindowTestSupport.h"
#include "tests/platform/FileSoundDevice.h"
#include "ui/DynamicLED.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWaitMs = 10000; // a bound, never a pace

// Joins the data bytes into 16-bit samples, low byte first: 0xE8, 0x03 gives 0x03E8, which is
// 1000. An odd last byte is dropped by the division. An unreadable file fails the calling test but
// does not stop it.
std::vector<std::int16_t> SamplesOf(const std::string& path)
{
    CWave wave(path);
    EXPECT_TRUE(wave.IsValid()) << wave.GetErrorText();
    const auto& data = wave.GetData();
    std::vector<std::int16_t> samples(data.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(data[2 * i] | data[2 * i + 1] << 8);
    return samples;
}

// A file that does not exist yet counts as 0 bytes, so the waits below can poll for it before the
// writer has created it.
std::uintmax_t FileSize(const std::string& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? 0 : size;
}

// ---- Amplify and Dampen ----

using VolumeCommands = MainWindowTest;

// Amplify stops at the level that does not clip, and says by how much it
// would have; the status bar says what was done, no box per click.
TEST_F(VolumeCommands, AmplifyStopsWhereItWouldClip)
{
    auto* status = Window().findChild<QStatusBar*>();
    Item<QComboBox>(kIdRecordingName)->setEditText("Loud");
    WriteWav(m_folders.Custom("loud.wav"), {1000, -30000, 0});
    Click(kIdAmplify);
    // The factor is about 1.092, hence the 9 % in the message. The full 20 % would take 30000 to
    // 36000, which is 20 * log10(36000 / 32767), or 0.8 dB, over full scale.
    const float limit = 32767.0f / 30000.0f; // the loudest sample just reaches full scale
    const std::vector<std::int16_t> amplified = {static_cast<std::int16_t>(1000 * limit),
                                                 static_cast<std::int16_t>(-30000 * limit), 0};
    // The float product may fall just short of 32767, and truncation then gives 32766, so both are
    // accepted as full scale.
    EXPECT_LE(std::abs(amplified[1]), 32767);
    EXPECT_GE(std::abs(amplified[1]), 32766);
    EXPECT_EQ(SamplesOf(m_folders.Custom("loud.wav")), amplified);
    EXPECT_EQ(status->currentMessage(),
              "\"Loud\" is 9 % louder, as loud as it can be: 20 % would have clipped it by 0.8 dB. Ctrl+Z undoes it.");
    // The loudest sample is at full scale now, so all of the 20 % would clip: 20 * log10(1.2) is
    // 1.6 dB. The file must stay as the first click left it.
    Click(kIdAmplify);
    EXPECT_EQ(SamplesOf(m_folders.Custom("loud.wav")), amplified);
    EXPECT_EQ(status->currentMessage(),
              "\"Loud\" is as loud as it can be: 20 % more would clip it by 1.6 dB. Nothing was changed.");
    Click(kIdDampen);
    EXPECT_EQ(status->currentMessage(), "\"Loud\" is 15 % softer. Ctrl+Z undoes it.");
    EXPECT_TRUE(m_notices.notices.empty());
}

TEST_F(VolumeCommands, AmplifyAndDampenScaleEverySample)
{
    // The peak of 20000 becomes 24000 at 1.2, below full scale, so Amplify applies its whole 20 %
    // here. The 7 and -7 show the rounding: 8.4 becomes 8 and 5.95 becomes 5, with the sign kept.
    const std::vector<std::int16_t> samples = {1000, -1000, 20000, -20000, 7, -7, 0};
    struct Case {
        int button;
        float factor;
    };
    for (const Case c : {Case{kIdAmplify, 1.2f}, Case{kIdDampen, 0.85f}}) {
        SCOPED_TRACE(c.button);
        // Written afresh in each round, so Dampen starts from the same samples and not from the
        // amplified ones.
        WriteWav(m_folders.Custom("loud.wav"), samples);
        Window();
        // Typed in another case and without ".wav": the same file.
        Item<QComboBox>(kIdRecordingName)->setEditText("Loud");
        Click(c.button);
        EXPECT_TRUE(m_notices.notices.empty());
        std::vector<std::int16_t> expected;
        for (std::int16_t s : samples) {
            const float v = std::clamp(static_cast<float>(s) * c.factor, -32768.0f, 32767.0f);
            expected.push_back(static_cast<std::int16_t>(v));
        }
        EXPECT_EQ(SamplesOf(m_folders.Custom("loud.wav")), expected);
    }
    // The rule, spelt out: truncation toward zero.
    EXPECT_EQ(SamplesOf(m_folders.Custom("loud.wav")),
              (std::vector<std::int16_t>{850, -850, 17000, -17000, 5, -5, 0}));
}

// One step of undo: the last Amplify or Dampen goes back byte for byte, once;
// a recording changed since is kept.
TEST_F(VolumeCommands, TheLastChangeIsUndoneOnceAndANewerRecordingIsKept)
{
    const std::string path = m_folders.Custom("loud.wav");
    WriteWav(path, {1000, -1000, 20000});
    const std::vector<uint8_t> original = ReadBytes(path);
    QAction* undo = Window().GetCommand(ID_MESSAGE_UNDOVOLUME);
    EXPECT_FALSE(undo->isEnabled()) << "nothing to undo yet";
    EXPECT_EQ(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    Item<QComboBox>(kIdRecordingName)->setEditText("loud");
    Click(kIdDampen);
    const std::vector<uint8_t> dampened = ReadBytes(path);
    // Without a real difference between the two states, the check after the undo could not tell
    // one step back from two.
    ASSERT_NE(dampened, original);
    Click(kIdAmplify);
    ASSERT_TRUE(undo->isEnabled());
    // Two changes were made, but only the Amplify is taken back; the state before the Dampen is
    // out of reach, and the command is disabled again.
    undo->trigger();
    EXPECT_EQ(ReadBytes(path), dampened) << "the last step only";
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(Window().findChild<QStatusBar*>()->currentMessage(),
              "\"loud\" is back as it was before the last Amplify or Dampen.");

    // Re-recorded after the change: the newer sound stays.
    Click(kIdDampen);
    // Replaces the file behind the window's back, so its contents no longer match what the Dampen
    // left. The undo must then warn and leave these bytes alone.
    WriteWav(path, {1, 2, 3});
    const std::vector<uint8_t> newer = ReadBytes(path);
    undo->trigger();
    EXPECT_EQ(ReadBytes(path), newer);
    EXPECT_EQ(m_notices.Texts(), std::vector<std::string>{
                                     "\"loud\" has changed since its volume was changed; it is kept as it is now."});
}

TEST_F(VolumeCommands, RefusalsAreShownAndTouchNothing)
{
    WriteBytes(m_folders.Custom("broken.wav"), {'R', 'I', 'F', 'F', 0, 0});
    struct Case {
        const char* typed;
        const char* shown; // empty: only that something was shown
    };
    // The messages show the name as the file would have it, in lower case with one ".wav", so
    // "Intro.WAV" is not given a second extension. A name that is no file name is quoted as typed.
    const Case cases[] = {
        {"", "No recording selected"},
        {"Nothing", "Message nothing.wav: Recording doesn't exist"},
        {"Intro.WAV", "Message intro.wav: Recording doesn't exist"},
        {"../outside", "'../outside' is not a valid PC file name"},
        {"broken", ""},
    };
    Window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_notices.notices.clear();
        Item<QComboBox>(kIdRecordingName)->setEditText(c.typed);
        // Called directly instead of through the button, because the panel's commands are disabled
        // while the name is empty, which is the first case.
        Window().ChangeRecordingVolume(20);
        ASSERT_EQ(m_notices.notices.size(), 1u);
        EXPECT_EQ(m_notices.notices[0].icon, NoticeIcon::Warning);
        if (*c.shown) {
            EXPECT_EQ(m_notices.notices[0].text, c.shown);
        }
    }
}

// ---- Play ----

class PlayRecording : public MainWindowTest {
protected:
    PlayRecording() { device.Use(CFileSoundDevice::kOutput); }
    CFileSoundDevice device;
};

TEST_F(PlayRecording, PlaysTheNamedRecordingToItsEnd)
{
    const auto sound = Ramp(3000);
    WriteWav(m_folders.Custom("hello.wav"), sound);
    Window();
    Item<QComboBox>(kIdRecordingName)->setEditText("Hello"); // found whatever the case
    Click(kIdPlayRecording);
    EXPECT_EQ(device.Output(), SampleBytes(sound));

    Item<QComboBox>(kIdRecordingName)->setEditText("missing");
    Click(kIdPlayRecording);
    // The output still equals the first sound alone, so the second click has added nothing to it.
    EXPECT_EQ(device.Output(), SampleBytes(sound)) << "a missing recording plays nothing";
    EXPECT_TRUE(m_notices.notices.empty());
}

// ---- Record through the capture threads ----

class RecordPanel : public MainWindowTest {
protected:
    RecordPanel()
    {
        device.SetInput(input);
        StartCaptureThreads(record, writer);
    }
    // The window goes first because it holds pointers to both threads; they are then ended before
    // the members they use are destroyed. AFinishAfterTheWindowHasGoneReachesNobody has done both
    // steps already, so they must bear being repeated.
    ~RecordPanel() override
    {
        m_dlg.reset();
        QuitCaptureThreads(record, writer);
    }
    // Tests call this before the first Record, and set withWriter before it, since the thread
    // pointers are handed over here.
    CTestDlg& Panel()
    {
        CTestDlg& dlg = Window();
        dlg.SetRecordThread(&record);
        dlg.SetWriteThread(withWriter ? &writer : nullptr);
        return dlg;
    }
    void Type(const std::string& name) { Item<QComboBox>(kIdRecordingName)->setEditText(QString::fromStdString(name)); }
    // Runs the event loop while it waits, so the window can take in the end of the recording; a
    // plain sleep would block that. False means the bound ran out.
    bool WaitForIdle() { return QTest::qWaitFor([&] { return !Window().IsRecording(); }, kWaitMs); }
    void ExpectIdle()
    {
        EXPECT_FALSE(Window().IsRecording());
        EXPECT_TRUE(Enabled(kIdRecordingName));
        // Record needs a name, as every command of the panel.
        EXPECT_EQ(Enabled(kIdRecord), !Item<QComboBox>(kIdRecordingName)->currentText().isEmpty());
        EXPECT_FALSE(Item<CDynamicLED>(kIdLamp)->IsOn());
    }
    // Record, wait until sound has reached the file, then Stop and wait for
    // the writer to complete it.
    void RecordInto(const std::string& typed, const std::string& file)
    {
        Type(typed);
        Click(kIdRecord);
        ASSERT_TRUE(Window().IsRecording());
        EXPECT_EQ(Button(kIdRecord)->text(), "&Stop Recording");
        EXPECT_TRUE(Item<CDynamicLED>(kIdLamp)->IsOn());
        EXPECT_FALSE(Enabled(kIdRecordingName));
        // Stopping earlier could leave a file without any samples, and the checks on its contents
        // would have nothing to compare.
        ASSERT_TRUE(QTest::qWaitFor([&] { return FileSize(m_folders.Custom(file)) > 46; }, kWaitMs));
        Click(kIdRecord);
        // The caption changes at once on Stop, while the window is still recording until the
        // writer is done. It is therefore no sign of idleness, and WaitForIdle has to follow.
        EXPECT_EQ(Button(kIdRecord)->text(), "&Record");
        ASSERT_TRUE(WaitForIdle());
        ExpectIdle();
    }

    const std::vector<std::int16_t> input = Ramp(20 * 1000);
    CFileSoundDevice device;
    bool withWriter = true;
    CWriteSoundFile writer;
    CRecordSound record;
};

TEST_F(RecordPanel, ARecordingAppearsInTheNameBoxAndTheMessageChoice)
{
    Panel();
    RecordInto("Hello", "hello.wav");
    EXPECT_TRUE(m_notices.notices.empty());
    EXPECT_EQ(Item<QComboBox>(kIdRecordingName)->currentText(), "hello");
    EXPECT_TRUE(Offers(kIdRecordingName, "hello"));
    EXPECT_TRUE(Offers(kIdMessageChoice, "hello"));
    const auto recorded = SamplesOf(m_folders.Custom("hello.wav"));
    ASSERT_FALSE(recorded.empty());
    // Stop can fall at any moment, so the number of samples varies from run to run. Only the part
    // that both have is compared, from the start of the input.
    EXPECT_TRUE(std::equal(recorded.begin(), recorded.begin() + std::min(recorded.size(), input.size()),
                           input.begin()));

    // Scheduled, it is listed with its length.
    Choose(kIdMessageChoice, "hello");
    Click(kIdAdd);
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"hello"}));
    // Seconds at 22050 samples each: 11025 samples would be listed as 0.50.
    EXPECT_EQ(List()->GetItemText(0, 1), QString::asprintf("%03.2f", recorded.size() / 22050.0f));
}

TEST_F(RecordPanel, NamesFollowTheRulesOfTheFile)
{
    Panel();
    RecordInto("Intro.WAV", "intro.wav");
    RecordInto("abc", "abc.wav");
    EXPECT_TRUE(m_notices.notices.empty());
}

TEST_F(RecordPanel, RecordPressedAgainWhileStoppingOnlyAsksAgain)
{
    Panel();
    Type("twice");
    Click(kIdRecord);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FileSize(m_folders.Custom("twice.wav")) > 46; }, kWaitMs));
    Click(kIdRecord);
    EXPECT_FALSE(Enabled(kIdRecord));
    // The button is disabled while stopping, so a click would not get through; the direct call
    // tests the handler itself. It must neither start a second recording nor change the caption
    // back.
    Window().OnRecord(); // as the button does once the enable rule has run
    EXPECT_TRUE(Window().IsRecording());
    EXPECT_FALSE(Enabled(kIdRecordingName));
    EXPECT_EQ(Button(kIdRecord)->text(), "&Record");
    ASSERT_TRUE(WaitForIdle());
    ExpectIdle();
    EXPECT_TRUE(CWave(m_folders.Custom("twice.wav")).IsValid());
    EXPECT_TRUE(m_notices.notices.empty());
}

TEST_F(RecordPanel, ARerecordingUpdatesTheListedLength)
{
    WriteSilentWav(m_folders.Custom("news.wav"), 100);
    // Scheduled before the window is made, so the row is there with the old length, 0.10 seconds,
    // when the recording replaces the file.
    ASSERT_TRUE(m_collection.AddCustomOffset("news", false, "00:10.0"));
    Panel();
    ASSERT_EQ(List()->GetItemText(0, 1), "0.10");
    RecordInto("news", "news.wav");
    EXPECT_NE(List()->GetItemText(0, 1), "0.10");
}

TEST_F(RecordPanel, RefusedNamesStartNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "Name for a recording must be supplied."},
        {"kshour07", "Names starting 'kshour' or 'ksnum' are reserved."},
        {"ksnum3", "Names starting 'kshour' or 'ksnum' are reserved."},
        {"../up", "'../up' is not a valid PC file name"},
        {"back\\slash", "'back\\slash' is not a valid PC file name"},
        {"a<b>", "'a<b>' is not a valid PC file name"},
        {"tab\tname", "'tab\tname' is not a valid PC file name"},
    };
    Panel();
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        m_notices.notices.clear();
        Type(typed);
        // Bypasses the button, which is disabled for the empty name, so every case reaches the
        // handler's own check.
        Window().OnRecord();
        ASSERT_EQ(m_notices.Texts(), (std::vector<std::string>{shown}));
        EXPECT_EQ(m_notices.notices[0].icon, NoticeIcon::Warning);
        ExpectIdle();
    }
    EXPECT_TRUE(fs::is_empty(GetAppPaths().customFolder));
}

TEST_F(RecordPanel, ARecordingThatCannotStartIsShownAndThePanelIsIdleAgain)
{
    device.Use("kestrune_no_such_device");
    Panel();
    Type("Hello");
    Click(kIdRecord);
    // The failure comes back from the capture thread after the click has returned, so the notice
    // can only be checked once the window is idle.
    ASSERT_TRUE(WaitForIdle());
    ExpectIdle();
    ASSERT_EQ(m_notices.notices.size(), 1u);
    // A position of 0 means that the text starts this way. The reason in the brackets is left
    // open, as it comes from the system.
    EXPECT_EQ(m_notices.notices[0].text.rfind("No sound input could be opened on the ALSA device \"kestrune_no_such_"
                                              "device\" (", 0),
              0u)
        << m_notices.notices[0].text;
    EXPECT_NE(m_notices.notices[0].text.find("choose another device with File > Sound device."), std::string::npos);
    EXPECT_EQ(Button(kIdRecord)->text(), "&Record") << "as before the recording";
}

TEST_F(RecordPanel, ARecordingThatCannotBeWrittenIsShownAndTheNextOneWorks)
{
    // With its folder gone the writer has nowhere to create the file. The panel must show this
    // once and return to idle, not wait for a recording that never comes.
    fs::remove_all(GetAppPaths().customFolder);
    Panel();
    Type("Hello");
    Click(kIdRecord);
    ASSERT_TRUE(WaitForIdle());
    ExpectIdle();
    EXPECT_EQ(m_notices.notices.size(), 1u);

    fs::create_directories(GetAppPaths().customFolder);
    m_notices.notices.clear();
    // The same window and threads are used again, so the failed attempt must not have left either
    // thread unusable.
    RecordInto("Hello", "hello.wav");
    EXPECT_TRUE(m_notices.notices.empty());
    EXPECT_TRUE(CWave(m_folders.Custom("hello.wav")).IsValid());
}

TEST_F(RecordPanel, AFinishAfterTheWindowHasGoneReachesNobody)
{
    Panel();
    Type("late");
    Click(kIdRecord);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FileSize(m_folders.Custom("late.wav")) > 46; }, kWaitMs));
    // Stop goes straight to the capture thread, and the window is destroyed without waiting for
    // idle, so the end of the recording has no window to report to.
    record.PostThreadMessage(WM_RECORD_STOP);
    m_dlg.reset();
    // The writer completes the file and returns at once: both threads end.
    EXPECT_TRUE(QuitCaptureThreads(record, writer));
    EXPECT_TRUE(CWave(m_folders.Custom("late.wav")).IsValid());
    EXPECT_TRUE(m_notices.notices.empty());
}

// Recording over an existing recording asks first; kept, nothing starts.
TEST_F(RecordPanel, RecordingOverARecordingAsksFirst)
{
    Record("Go", 300);
    const auto before = ReadBytes(m_folders.Custom("Go.wav"));
    Panel();
    // Finds "Go.wav" whatever the case, while the question quotes the name as typed. A check that
    // minded the case would record without asking.
    Type("go");
    Window().questionAnswer = false;
    Click(kIdRecord);
    EXPECT_EQ(Window().questions, std::vector<std::string>{"A recording named \"go\" exists already. Replace it with "
                                                           "a new recording from the microphone?"});
    ExpectIdle();
    // Refusing must leave the old file byte for byte, so the question has to come before anything
    // opens it for writing.
    EXPECT_EQ(ReadBytes(m_folders.Custom("Go.wav")), before);
    Window().questionAnswer = true;
    Click(kIdRecord);
    EXPECT_TRUE(Window().IsRecording());
    Click(kIdRecord);
    ASSERT_TRUE(WaitForIdle());
}

TEST_F(RecordPanel, WithoutCaptureThreadsRecordSaysSoAndStaysIdle)
{
    // Must precede Panel(), which then gives the window a capture thread but a null writer. One of
    // the two missing is enough for Record to refuse.
    withWriter = false;
    Panel();
    Type("Hello");
    Click(kIdRecord);
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"Sound recording is not available."}));
    ExpectIdle();
}

} // namespace
