/*
 * Drives the dialog in which a user records the words of the clock voice, one entry after another.
 * The first tests step through the 93 entries without any capture and check labels, file names and
 * wrapping. The later ones play through a device kept in files, or record through the real capture
 * and writer threads, with scratch folders in place of the user's. Since those threads work beside
 * the dialog, a test clicks, waits with the event loop running until a file or the dialog's state
 * shows the step is done, and only then checks it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <set>

#include "capture/CaptureThreads.h"
#include "capture/RecordSound.h"
#include "capture/WriteSoundFile.h"
#include "core/AppPaths.h"
#include "model/TimeRecording.h"
#include "sound/Wave.h"
#include "tests/platform/FileSoundDevice.h"
#include "ui/ColorStatic.h"
#include "ui/DialogUnits.h"
#include "ui/DynamicLED.h"
#include "ui/RecordTimesDlg.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWaitMs = 10000; // a bound, never a pace: the waits end as soon as they can

// Reads four bytes, lowest first: 10 01 00 00 in hex gives 272. The top byte is made unsigned
// before the shift, as 128 or more would not fit a signed int there. The caller sees to it that
// four bytes are left.
std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// A file that does not exist yet counts as size 0 instead of throwing, so a wait can ask for it
// before the writer has created it.
std::uintmax_t FileSize(const std::string& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? 0 : size;
}

// Both sizes of the header are completed, as they are at close.
bool IsComplete(const std::string& path)
{
    if (FileSize(path) == 0)
        return false;
    const auto bytes = ReadBytes(path);
    // The header takes 46 bytes. The size at 4 counts what follows the first 8 bytes, the size at
    // 42 the samples alone: a file of 1046 bytes holds 1038 and 1000. Testing the length first
    // keeps both reads inside the data and the subtractions from wrapping below zero.
    return bytes.size() >= 46 && Le32(bytes, 4) == bytes.size() - 8 && Le32(bytes, 42) == bytes.size() - 46;
}

class RecordTimes : public ::testing::Test {
protected:
    // Own recordings and stock voice get a scratch folder each, so a test decides which of the two
    // exists. The paths are global to the process, hence the copy that the destructor puts back.
    RecordTimes() : m_saved(GetAppPaths())
    {
        CAppPaths paths = m_saved;
        paths.customFolder = custom.path().string();
        paths.soundsFolder = sounds.path().string();
        SetAppPaths(paths);
    }
    ~RecordTimes() override { SetAppPaths(m_saved); }

    static QString Label(const CRecordTimesDlg& dialog)
    {
        return FindControlAs<CColorStatic>(&dialog, kIdTimeLabel)->text();
    }
    static QPushButton* StartStop(const CRecordTimesDlg& dialog)
    {
        return FindControlAs<QPushButton>(&dialog, kIdRecord);
    }
    static CDynamicLED* Lamp(const CRecordTimesDlg& dialog) { return FindControlAs<CDynamicLED>(&dialog, kIdLamp); }
    static CSpinButtonCtrl* Spin(const CRecordTimesDlg& dialog)
    {
        return FindControlAs<CSpinButtonCtrl>(&dialog, kIdTimeStepper);
    }
    // The stepper's arrows are child buttons without ids of their own, so they are told apart by
    // their direction; null if there is none.
    static QToolButton* Arrow(const CRecordTimesDlg& dialog, Qt::ArrowType type)
    {
        for (QToolButton* arrow : Spin(dialog)->findChildren<QToolButton*>()) {
            if (arrow->arrowType() == type)
                return arrow;
        }
        return nullptr;
    }

    // Idle: the button offers a start, the lamp is off and the label is back
    // in the button colour.
    static void ExpectIdle(const CRecordTimesDlg& dialog)
    {
        EXPECT_FALSE(dialog.m_bRecording);
        EXPECT_TRUE(StartStop(dialog)->isEnabled());
        EXPECT_EQ(StartStop(dialog)->text(), QStringLiteral("&Start Recording"));
        EXPECT_FALSE(Lamp(dialog)->IsOn());
        EXPECT_EQ(FindControlAs<CColorStatic>(&dialog, kIdTimeLabel)->GetBkColor(), dialog.palette().color(QPalette::Button));
    }

    ScratchDir custom;
    ScratchDir sounds;
    RecordingNotifier notices;

private:
    CAppPaths m_saved;
};

struct EntryCase {
    int index;
    const char* label;
    const char* file;
};

TEST_F(RecordTimes, EntriesShowTheirLabelsAndNameTheirFiles)
{
    // The two-digit numbers come first, then the single digits at 59 + digit, then the hours at 69
    // + hour: 64 is "5", 75 is hour 06 and 92, the last entry, hour 23.
    const EntryCase cases[] = {
        {0, "0", "ksnum00.wav"},
        {5, "05\n(0 prefix)", "ksnum05.wav"},
        {64, "5", "ksnum5.wav"},
        {69, "midnight\n(00:00)", "kshour00.wav"},
        {75, "6 o'clock\n(6 a.m.)", "kshour06.wav"},
        {81, "noon\n(12:00)", "kshour12.wav"},
        {87, "6 o'clock\n(6 p.m.)", "kshour18.wav"},
        {92, "11 o'clock\n(11 p.m.)", "kshour23.wav"},
    };
    for (const EntryCase& entry : cases) {
        SCOPED_TRACE(entry.index);
        // A new dialog opens on entry 0, so one step by the index lands on that entry.
        CRecordTimesDlg dialog(nullptr, nullptr, nullptr);
        EXPECT_EQ(Label(dialog), QStringLiteral("0"));
        dialog.OnDeltaPos(entry.index);
        EXPECT_EQ(dialog.m_nIndex, entry.index);
        EXPECT_EQ(Spin(dialog)->GetPos(), entry.index);
        EXPECT_EQ(Label(dialog).toStdString(), entry.label);
        EXPECT_EQ(CRecordTimesDlg::GetEntryFileName(entry.index), entry.file);
    }
    // One past the last entry: the label falls back to this text.
    EXPECT_EQ(CRecordTimesDlg::GetEntryLabel(93), "Ooops !");
}

TEST_F(RecordTimes, TheEntriesAreExactlyTheStockClockVoice)
{
    std::set<std::string> stock;
    for (const auto& file : fs::directory_iterator(fs::path(KESTRUNE_SOURCE_DIR) / "sounds")) {
        const std::string name = file.path().filename().string();
        // Position 0 is the only one tried, so this asks whether the name begins with "ks".
        if (name.rfind("ks", 0) == 0)
            stock.insert(name);
    }
    std::set<std::string> entries;
    for (int index = 0; index < CRecordTimesDlg::kEntryCount; ++index)
        entries.insert(CRecordTimesDlg::GetEntryFileName(index));
    // A set drops duplicates, so 93 names also show that no two entries write to the same file.
    EXPECT_EQ(entries.size(), 93u);
    EXPECT_EQ(entries, stock);
}

struct StepCase {
    int from;
    int delta;
    int to;
};

TEST_F(RecordTimes, StepsWrapAtBothEndsAndStayInRange)
{
    // A single step past either end wraps to the other.
    const StepCase cases[] = {
        {0, -1, 92}, {92, 1, 0}, {40, 1, 41}, {40, -1, 39},
        // Larger steps (an arrow held down) stop at the end entry, then wrap.
        {90, 5, 92}, {92, 5, 0}, {2, -5, 0}, {0, -20, 92}, {40, -20, 20},
    };
    for (const StepCase& step : cases) {
        SCOPED_TRACE(std::to_string(step.from) + " by " + std::to_string(step.delta));
        CRecordTimesDlg dialog(nullptr, nullptr, nullptr);
        // Brings the new dialog from entry 0 to the start of the case.
        dialog.OnDeltaPos(step.from);
        ASSERT_EQ(dialog.m_nIndex, step.from);
        dialog.OnDeltaPos(step.delta);
        EXPECT_EQ(dialog.m_nIndex, step.to);
        EXPECT_EQ(Spin(dialog)->GetPos(), step.to);
        EXPECT_EQ(Label(dialog).toStdString(), CRecordTimesDlg::GetEntryLabel(step.to));
    }
}

// Under the entry the window says what its word is said for and whether the
// user's own recording of it exists (found whatever the case of its name).
TEST_F(RecordTimes, EachEntrySaysWhichWordItRecordsAndWhetherAnOwnOneExists)
{
    WriteSilentWav(custom / "KSHOUR07.WAV", 10);
    struct AboutCase {
        int entry;
        const char* about;
    };
    // A word can serve twice: 14 is said as minutes and as an hour, while for "4:05" the hour is
    // the single digit of entry 63 and not the 04 of the minutes. The last case finds the file
    // written above in capital letters.
    const AboutCase cases[] = {
        {5, "Records 05, said as the minutes after the hour (\"10:05\"). There is no own recording yet "
            "(ksnum05.wav): the stock voice says this word."},
        {14, "Records 14, said as the minutes after the hour (\"10:14\") and as the hour before its minutes "
             "(\"14:05\"). There is no own recording yet (ksnum14.wav): the stock voice says this word."},
        {63, "Records 4, said as the hour before its minutes, without the leading zero of the minutes (\"4:05\"). "
             "There is no own recording yet (ksnum4.wav): the stock voice says this word."},
        {76, "Records the hour 07 said alone, on the full hour (\"07:00\"). Your own recording (kshour07.wav) is "
             "used; Play plays it."},
    };
    for (const AboutCase& c : cases) {
        CRecordTimesDlg dialog(nullptr, nullptr, nullptr);
        dialog.OnDeltaPos(c.entry);
        auto* about = dialog.findChild<QLabel*>(QStringLiteral("entryAbout"));
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->text().toStdString(), c.about) << c.entry;
    }
}

TEST_F(RecordTimes, TheSpinsArrowsAndKeysWrapToo)
{
    CRecordTimesDlg dialog(nullptr, nullptr, nullptr);
    dialog.show();
    // One step back from entry 0.
    QTest::mouseClick(Arrow(dialog, Qt::LeftArrow), Qt::LeftButton);
    EXPECT_EQ(dialog.m_nIndex, 92);
    EXPECT_EQ(Label(dialog), QStringLiteral("11 o'clock\n(11 p.m.)"));
    QTest::mouseClick(Arrow(dialog, Qt::RightArrow), Qt::LeftButton);
    EXPECT_EQ(dialog.m_nIndex, 0);
    QTest::keyClick(Spin(dialog), Qt::Key_Left);
    EXPECT_EQ(dialog.m_nIndex, 92);
    QTest::keyClick(Spin(dialog), Qt::Key_Right);
    QTest::keyClick(Spin(dialog), Qt::Key_Right);
    EXPECT_EQ(dialog.m_nIndex, 1);
    EXPECT_EQ(Spin(dialog)->GetLower(), 0);
    EXPECT_EQ(Spin(dialog)->GetUpper(), 92);
}

TEST_F(RecordTimes, AnArrowHeldDownTakesLargerStepsAndStaysInRange)
{
    CRecordTimesDlg dialog(nullptr, nullptr, nullptr);
    dialog.show();
    std::vector<int> steps;
    bool inRange = true;
    // Notes the size of each step and looks at the index every time, because an index that left
    // the range for a moment would not show at the end.
    QObject::connect(Spin(dialog), &CSpinButtonCtrl::DeltaPos, &dialog, [&](int delta) {
        steps.push_back(delta);
        inRange = inRange && dialog.m_nIndex >= 0 && dialog.m_nIndex <= 92;
    });
    QToolButton* forward = Arrow(dialog, Qt::RightArrow);
    QTest::mousePress(forward, Qt::LeftButton);
    // Holding the button repeats the step, and after a while the steps grow from 1 to 5. The wait
    // ends with the first large one.
    const bool larger = QTest::qWaitFor([&] { return !steps.empty() && steps.back() == 5; }, kWaitMs);
    // Let go before the checks, as a held arrow would go on stepping.
    QTest::mouseRelease(forward, Qt::LeftButton);
    EXPECT_TRUE(larger);
    EXPECT_TRUE(inRange);
    EXPECT_EQ(steps.front(), 1);
}

TEST_F(RecordTimes, OpensOnEntryZeroWithTheLampOffAndALargeLabel)
{
    CRecordTimesDlg dialog(nullptr, nullptr, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Record Times"));
    EXPECT_EQ(dialog.m_nIndex, 0);
    EXPECT_EQ(Lamp(dialog)->size(), QSize(12, 12));
    EXPECT_EQ(FindControlAs<CColorStatic>(&dialog, kIdTimeLabel)->font().pointSize(), 60);
    // No capture threads: nothing can be recorded.
    EXPECT_FALSE(StartStop(dialog)->isEnabled());
    // A recorder without a writer is not enough either, so the button stays disabled.
    CRecordSound record;
    EXPECT_FALSE(StartStop(CRecordTimesDlg(nullptr, &record, nullptr))->isEnabled());
}

// The stepper has the focus at once, shows it, and the arrow keys step.
TEST_F(RecordTimes, TheStepperHasTheFocusAndAnswersTheArrowsAtOnce)
{
    CRecordTimesDlg dialog(nullptr, nullptr, nullptr);
    dialog.show();
    // A widget has the keyboard focus only in the active window, and with the offscreen platform
    // the test activates it itself.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), Spin(dialog));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(dialog.m_nIndex, 1);
    EXPECT_EQ(Label(dialog).toStdString(), CRecordTimesDlg::GetEntryLabel(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(dialog.m_nIndex, 92);
    // The focus frame is drawn: the stepper's edge differs with and without it.
    const QImage focused = Spin(dialog)->grab().toImage();
    Spin(dialog)->clearFocus();
    const QImage unfocused = Spin(dialog)->grab().toImage();
    EXPECT_NE(focused, unfocused);
}

// ---- Play ----

class RecordTimesPlay : public RecordTimes {
protected:
    // Sends what is played to the device's own output, where a test can read it back as bytes.
    RecordTimesPlay() { device.Use(CFileSoundDevice::kOutput); }
    CFileSoundDevice device;
};

TEST_F(RecordTimesPlay, PlaysTheUsersOwnRecordingOnly)
{
    const auto own = Ramp(800);
    WriteWav(custom / "KSNUM00.WAV", own); // found whatever the case of its name
    // The stock recording differs in length from the own one, so playing it by mistake would show
    // in the output.
    WriteWav(sounds / "ksnum01.wav", Ramp(600));
    CRecordTimesDlg dialog(nullptr, nullptr, nullptr);

    FindControlAs<QPushButton>(&dialog, kIdPlayRecording)->click();
    EXPECT_EQ(device.Output(), SampleBytes(own));

    // Entry 1 has only the stock recording: nothing is played.
    dialog.OnDeltaPos(1);
    FindControlAs<QPushButton>(&dialog, kIdPlayRecording)->click();
    // Still the bytes of the first click: the second one added and replaced nothing, and it gave
    // no notice.
    EXPECT_EQ(device.Output(), SampleBytes(own));
    EXPECT_TRUE(notices.notices.empty());
}

TEST_F(RecordTimesPlay, ABrokenRecordingIsReported)
{
    // The file starts like a WAV but breaks off after six bytes, inside its header.
    WriteBytes(custom / "ksnum00.wav", {'R', 'I', 'F', 'F', 0, 0});
    CRecordTimesDlg dialog(nullptr, nullptr, nullptr);
    FindControlAs<QPushButton>(&dialog, kIdPlayRecording)->click();
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_FALSE(notices.notices[0].text.empty());
}

// ---- Recording through the capture threads ----

class RecordTimesCapture : public RecordTimes {
protected:
    // The input is in place before the threads start, so a recording finds it from its first
    // buffer on.
    RecordTimesCapture()
    {
        device.SetInput(input);
        StartCaptureThreads(record, writer);
    }
    // The threads use the recorder, the writer and the device, so they have to end here, before
    // those members are destroyed and before the base class puts the paths back.
    ~RecordTimesCapture() override { QuitCaptureThreads(record, writer); }

    // The finish comes from another thread and reaches the dialog through the event loop, which
    // qWaitFor keeps running. Blocking the thread instead would wait out the whole bound.
    bool WaitForIdle(const CRecordTimesDlg& dialog)
    {
        return QTest::qWaitFor([&] { return !dialog.m_bRecording; }, kWaitMs);
    }

    // A ramp makes the samples differ from one another, so lost or shifted ones show up in a
    // comparison.
    const std::vector<std::int16_t> input = Ramp(20 * 1000);
    CFileSoundDevice device;
    CWriteSoundFile writer;
    CRecordSound record;
};

struct SequenceCase {
    int entry;
    bool sequential;
    int next;
};

TEST_F(RecordTimesCapture, ARecordingGoesToTheEntrysFileAndSequentialModeMovesOn)
{
    // With the box checked a finished recording moves on by one, from the last entry round to the
    // first; unchecked, it stays. The same two threads serve the three dialogs one after another.
    const SequenceCase cases[] = {{10, true, 11}, {92, true, 0}, {64, false, 64}};
    for (const SequenceCase& step : cases) {
        SCOPED_TRACE(step.entry);
        CRecordTimesDlg dialog(nullptr, &record, &writer);
        dialog.OnDeltaPos(step.entry);
        FindControlAs<QCheckBox>(&dialog, kIdRecordSequentially)->setChecked(step.sequential);

        StartStop(dialog)->click();
        EXPECT_TRUE(dialog.m_bRecording);
        EXPECT_EQ(StartStop(dialog)->text(), QStringLiteral("&Stop Recording"));
        EXPECT_TRUE(Lamp(dialog)->IsOn());
        EXPECT_EQ(FindControlAs<CColorStatic>(&dialog, kIdTimeLabel)->GetBkColor(), QColor(255, 0, 0));
        const std::string path = custom / CRecordTimesDlg::GetEntryFileName(step.entry);
        // More than the 46 bytes of the header means that samples have arrived; a stop before that
        // could leave nothing to compare.
        ASSERT_TRUE(QTest::qWaitFor([&] { return FileSize(path) > 46; }, kWaitMs)); // a buffer was written

        StartStop(dialog)->click();
        // Stopping: the button waits for the file, lamp and label still say recording.
        EXPECT_FALSE(StartStop(dialog)->isEnabled());
        EXPECT_EQ(StartStop(dialog)->text(), QStringLiteral("&Start Recording"));
        EXPECT_TRUE(Lamp(dialog)->IsOn());
        // The first click on stop only asks for the end. The dialog is idle once the file is
        // closed, and the file is read after that.
        ASSERT_TRUE(WaitForIdle(dialog));

        ExpectIdle(dialog);
        EXPECT_EQ(dialog.m_nIndex, step.next);
        EXPECT_EQ(Label(dialog).toStdString(), CRecordTimesDlg::GetEntryLabel(step.next));
        CWave wave(path);
        ASSERT_TRUE(wave.IsValid()) << wave.GetErrorText();
        const auto expected = SampleBytes(input);
        const auto data = wave.GetData();
        EXPECT_FALSE(data.empty());
        // How much was recorded depends on when the stop took effect, so only the part that both
        // have is compared. The check above makes sure that this part is not empty.
        const std::size_t compared = std::min(data.size(), expected.size());
        EXPECT_TRUE(std::equal(data.begin(), data.begin() + compared, expected.begin()));
        // Spoken times take the new voice from now on.
        const CTimeRecording spoken("time", false, "00:10.0", "0");
        EXPECT_EQ(spoken.FindSoundFile(CRecordTimesDlg::GetEntryFileName(step.entry)), path);
    }
    EXPECT_TRUE(notices.notices.empty());
}

TEST_F(RecordTimesCapture, ARecordingThatCannotStartLeavesTheDialogIdleWithAMessage)
{
    // No device has this name, so opening it for input fails.
    device.Use("kestrune_no_such_device");
    CRecordTimesDlg dialog(nullptr, &record, &writer);
    dialog.OnDeltaPos(10);
    // Checked so that a step to the next entry would show; a recording that failed must not cause
    // one.
    FindControlAs<QCheckBox>(&dialog, kIdRecordSequentially)->setChecked(true);
    StartStop(dialog)->click();
    // The failure is reported in the same way as a finish, after the click has returned.
    ASSERT_TRUE(WaitForIdle(dialog));
    ExpectIdle(dialog);
    EXPECT_EQ(dialog.m_nIndex, 10); // no finished recording, no step
    ASSERT_EQ(notices.notices.size(), 1u);
    // The message has to begin with this prefix, which marks it as coming from the input device.
    EXPECT_EQ(notices.notices[0].text.rfind("WAVEIN:", 0), 0u) << notices.notices[0].text;
    EXPECT_FALSE(fs::exists(custom / "ksnum10.wav"));
}

TEST_F(RecordTimesCapture, ARecordingThatCannotBeWrittenLeavesTheDialogIdleWithAMessage)
{
    CAppPaths paths = GetAppPaths();
    // The folder does not exist, so the file cannot be created, while the sound device works.
    paths.customFolder = custom / "missing";
    SetAppPaths(paths);
    CRecordTimesDlg dialog(nullptr, &record, &writer);
    StartStop(dialog)->click();
    ASSERT_TRUE(WaitForIdle(dialog));
    ExpectIdle(dialog);
    EXPECT_EQ(notices.notices.size(), 1u);

    // The dialog works again: the next recording, into a folder that now
    // exists, finishes.
    fs::create_directory(paths.customFolder);
    // Start and stop follow at once, without waiting for a buffer: even so short a recording must
    // end in a readable file.
    StartStop(dialog)->click();
    StartStop(dialog)->click();
    ASSERT_TRUE(WaitForIdle(dialog));
    EXPECT_TRUE(CWave(paths.customFolder + "/ksnum00.wav").IsValid());
    // Still the one message from the failed attempt.
    EXPECT_EQ(notices.notices.size(), 1u);
}

// Closing the window in the middle of a recording must not lose it. The button stops the capture,
// the dialog is destroyed while the threads may still be writing, and the file must be complete
// all the same.
TEST_F(RecordTimesCapture, DoneWhileRecordingStopsAndCompletesTheFile)
{
    const std::string path = custom / "ksnum00.wav";
    {
        CRecordTimesDlg dialog(nullptr, &record, &writer);
        StartStop(dialog)->click();
        // Leaves the dialog only after samples have reached the file, so a recording is really
        // under way.
        ASSERT_TRUE(QTest::qWaitFor([&] { return FileSize(path) > 46; }, kWaitMs));
        FindControlAs<QPushButton>(&dialog, kIdDone)->click();
        EXPECT_FALSE(dialog.isVisible());
    }
    // The finish comes after the dialog is gone and reaches nobody.
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsComplete(path); }, kWaitMs));
    EXPECT_TRUE(CWave(path).IsValid());
    // Nothing more is written once the file is complete.
    const auto size = fs::file_size(path);
    // Gives a late buffer time to arrive; it would change the size compared on the next line.
    QTest::qWait(100);
    EXPECT_EQ(fs::file_size(path), size);
    EXPECT_TRUE(notices.notices.empty());
}

} // namespace
