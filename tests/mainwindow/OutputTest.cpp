/*
 * Drives the main window's Create, Browse, Play, Import, Export, Delay and Message commands as a
 * user would, then checks what they leave behind. A test puts WAV files into a data folder and
 * records into a collection, types into the fields, triggers a command, and compares the notices,
 * the files on disk and the controls with exact expectations. The window's file and folder
 * questions are answered from values set beforehand, except where a test asks for the real
 * dialogs. Commands that block until a dialog or a Create ends are answered by a timer queued
 * before the command is triggered.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenuBar>
#include <QTimer>
#include <filesystem>

#include "model/TimeRecording.h"
#include "sound/Wave.h"
#include "startlist/StartListFile.h"
#include "tests/mainwindow/MainWindowTestSupport.h"
#include "tests/mp3enc/Mp3Probe.h"
#include "tests/platform/FileSoundDevice.h"
#include "ui/DialogUnits.h"
#include "ui/MaintenanceDlg.h"
#include "ui/ProgressWnd.h"
#include "ui/RecordTimesDlg.h"

namespace fs = std::filesystem;

namespace {

// Samples per second of the output. A sample takes two bytes, so one second is 44,100 bytes of WAV
// data.
constexpr int kRate = 22050;

// Fixture for the commands that make and play the output. Schedule sets up the same small show for
// most tests, which then change single fields, and ExpectWindowBack is the common check after a
// Create.
class OutputCommands : public MainWindowTest {
protected:
    // Hello (1,000 samples) 10 s into every start; starts 14:00 and 14:01.
    void Schedule(const std::string& output)
    {
        // The WAV is written before the record that names it is added, and the fields are typed
        // last, once there is a window to hold them.
        WriteWav(m_folders.Custom("Hello.wav"), hello);
        // A failed ASSERT returns from this helper only; the calling test goes on, and its own
        // checks then fail as well.
        ASSERT_TRUE(m_collection.AddCustomOffset("Hello", false, "00:10.0"));
        Window();
        SetField(kIdStartHour, "14");
        SetField(kIdStartMinute, "0");
        SetField(kIdStopHour, "14");
        SetField(kIdStopMinute, "1");
        SetField(kIdIntervalMinutes, "1");
        SetField(kIdIntervalSeconds, "0");
        SetField(kIdOutputFile, output);
    }
    // Looks through the top-level widgets of the whole application. Qt lists hidden ones too, so a
    // progress window that was closed but not yet destroyed still counts as left.
    static bool ProgressWindowLeft()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<CProgressWnd*>(window))
                return true;
        return false;
    }
    // After Create, whatever its end: the window takes input again and no
    // progress window is left.
    void ExpectWindowBack()
    {
        // The button and the menu command are separate ways into Create, and the menu bar is
        // disabled as a whole during a run, so all three have to be enabled again.
        EXPECT_TRUE(Enabled(kIdCreate));
        EXPECT_TRUE(Window().GetCommand(ID_FILE_CREATE)->isEnabled());
        EXPECT_TRUE(Window().findChild<QMenuBar*>()->isEnabled());
        EXPECT_FALSE(ProgressWindowLeft());
    }

    // The notice after a Create: 70 s of schedule and Hello, from 14:00.
    static std::string Created(const std::string& output)
    {
        // The second Hello starts 70 s after 14:00 and lasts 1,000 / 22,050 s, about 0.045 s,
        // which does not show in the whole seconds of the length.
        return "Created " + output + ".\nLength 0:01:10. Start playing at 14:00:00.";
    }

    // GoogleTest builds a new fixture for every test, so no test can see a change another one made
    // to these members.
    const std::vector<std::int16_t> hello = Ramp(1000);
    // What the collection says of the lead-in silence before 14:00:10.
    const std::string leadIn =
        "Recording will start with a silence to align on minute boundary.\nEffective start of recording is 14:00";
};

// Checks the finished WAV byte by byte. The upper-case ending in the name also shows that the
// format is chosen without regard to case.
TEST_F(OutputCommands, CreateOfAWavPlacesEveryMessageOnItsMoment)
{
    const std::string output = m_folders.Scratch("show.WAV");
    Schedule(output);
    Click(kIdCreate);
    // Comparing the whole list pins the number of notices and their order: the lead-in remark
    // comes first, the result last.
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{leadIn, Created(output)}));
    EXPECT_EQ(m_notices.notices.back().icon, NoticeIcon::Information);
    ExpectWindowBack();
    EXPECT_TRUE(Enabled(kIdPlayOutput)) << "the output exists now";

    CWave wave(output);
    ASSERT_TRUE(wave.IsValid()) << wave.GetErrorText();
    const auto& data = wave.GetData();
    // Two bytes per sample: 2 * (70 * 22,050 + 1,000) = 3,089,000 bytes. The output ends with the
    // last sample of the second Hello, with no silence after it.
    ASSERT_EQ(data.size(), 2u * (70 * kRate + hello.size()));
    const auto bytes = SampleBytes(hello);
    // Recording begins at 14:00, so Hello at 14:00:10 and 14:01:10 lies 10 s and 70 s into the
    // data.
    for (std::size_t second : {10, 70}) {
        SCOPED_TRACE(second);
        // Byte offset of the message: 2 * 10 * 22,050 = 441,000 for the first and 3,087,000 for
        // the second.
        const auto at = data.begin() + 2 * second * kRate;
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), at));
        // The full second before the message has to be silent, so a message placed a little too
        // early is caught as well as one placed too late.
        EXPECT_TRUE(std::all_of(at - 2 * kRate, at, [](std::uint8_t b) { return b == 0; }));
    }
}

// A name without a folder (as the example configuration holds) is made in
// the user's Music folder, made when missing, and the field's tip and the
// notice give the whole path.
TEST_F(OutputCommands, ABareOutputNameIsMadeInTheMusicFolderAndShownWhole)
{
    const std::string music = QDir::homePath().toStdString() + "/Music";
    fs::remove_all(music);
    Schedule("demo.wav");
    // The tip already gives the whole path once the name is in the field, before anything has been
    // created.
    EXPECT_EQ(Item<QLineEdit>(kIdOutputFile)->toolTip().toStdString(), "Create makes " + music + "/demo.wav");
    Click(kIdCreate);
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{leadIn, Created(music + "/demo.wav")}));
    EXPECT_TRUE(CWave(music + "/demo.wav").IsValid());
    EXPECT_FALSE(fs::exists("demo.wav")) << "nothing in the working folder";
    EXPECT_TRUE(Enabled(kIdPlayOutput));
    Click(kIdPlayOutput);
    // The field holds only the bare name, so Play has to work out the same Music path as Create
    // did.
    EXPECT_EQ(Window().opened, (std::vector<std::string>{music + "/demo.wav"}));
    fs::remove_all(music);
}

// The user's WAV differs from the output only in its ending, the name an intermediate WAV would
// most easily take. Its bytes are kept from before the Create and compared afterwards.
TEST_F(OutputCommands, CreateOfAnMp3LeavesTheUsersWavOfTheSameNameAlone)
{
    const std::string output = m_folders.Scratch("show.mp3");
    const std::string usersWav = m_folders.Scratch("show.wav");
    WriteSilentWav(usersWav, 30);
    const auto usersBytes = ReadBytes(usersWav);
    Schedule(output);
    // Create is started from the menu here and by its button in the other tests, so both ways are
    // covered.
    Window().GetCommand(ID_FILE_CREATE)->trigger();
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{leadIn, Created(output)}));
    ExpectWindowBack();
    EXPECT_EQ(ReadBytes(usersWav), usersBytes);
    // The iterator does not go into subfolders, so the data folder counts as one entry, whatever
    // it holds.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(output).parent_path()), fs::directory_iterator()), 3)
        << "the output, the user's WAV and the data folder: no intermediate file is left";
    const auto frames = WalkFrames(ReadBytes(output));
    ASSERT_TRUE(frames && !frames->empty());
    EXPECT_EQ(frames->front().version, 20);
    EXPECT_EQ(frames->front().layer, 3);
    EXPECT_EQ(frames->front().sampleRate, kRate);
    EXPECT_TRUE(frames->front().mono);
    // An MP3 consists of whole frames, 576 samples or about 0.026 s at this rate, so its length
    // cannot match 70.045 s exactly. The tolerance of 0.1 s is a little under four frames.
    EXPECT_NEAR(ProbeWithFfprobe(output).duration, (70.0 * kRate + hello.size()) / kRate, 0.1);
}

// The failure comes at the very end of the work, so the lead-in notice is already out when the
// error arrives, and the window has to be enabled again on this path too.
TEST_F(OutputCommands, AThrownTextIsShownAfterUnexpectedErrorAndTheWindowComesBack)
{
    // A folder where the finished file should go: the last step throws.
    const std::string output = m_folders.Scratch("show.wav");
    fs::create_directories(output);
    Schedule(output);
    Click(kIdCreate);
    // ASSERT rather than EXPECT, because the lines below index both notices and must not run with
    // fewer.
    ASSERT_EQ(m_notices.notices.size(), 2u);
    EXPECT_EQ(m_notices.notices[0].text, leadIn);
    // rfind with position 0 can match only at the start of the text, so a result of 0 means
    // "begins with". What follows the path is left open.
    EXPECT_EQ(m_notices.notices[1].text.rfind("Unexpected error: Unable to write " + output, 0), 0u)
        << m_notices.notices[1].text;
    EXPECT_EQ(m_notices.notices[1].icon, NoticeIcon::Warning);
    ExpectWindowBack();
}

// A recording gone from the disk is named once by one Create, and nothing
// is left of the output.
TEST_F(OutputCommands, AMissingRecordingIsNamedOncePerCreate)
{
    WriteWav(m_folders.Custom("Gone.wav"), hello);
    ASSERT_TRUE(m_collection.AddCustomOffset("Gone", false, "00:30.0"));
    Schedule(m_folders.Scratch("show.wav"));
    // The file is removed only after the record was added and the window set up, so it is Create
    // that finds it missing.
    fs::remove(m_folders.Custom("Gone.wav"));
    // Drops whatever was said during the setup, so that only notices from the Create are counted.
    m_notices.notices.clear();
    Click(kIdCreate);
    int named = 0;
    // Gone is due at 14:00:30 and 14:01:30, so naming it per use would count 2. Other notices are
    // allowed and not counted.
    for (const std::string& text : m_notices.Texts())
        named += text.find("Problem with Gone") != std::string::npos;
    EXPECT_EQ(named, 1) << ::testing::PrintToString(m_notices.Texts());
    EXPECT_FALSE(fs::exists(m_folders.Scratch("show.wav")));
    ExpectWindowBack();
}

// What Create would refuse is said with the field's name, and the focus
// goes to that field.
TEST_F(OutputCommands, AnUnusableOutputOrIntervalIsRefusedOnItsField)
{
    struct Case {
        const char* output;
        const char* intervalMinutes;
        int field;
        const char* said;
    } cases[] = {
        {"show.xyz", "1", kIdOutputFile, "Output File: the name must end in .wav or .mp3."},
        {"show.wav", "0", kIdIntervalMinutes, "Every, minutes: the interval between starts must be longer than zero."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        // Both cases run in one fixture, so notices and records of the first round have to go.
        // Schedule adds Hello each time, and the second round would otherwise start with one
        // already there.
        m_notices.notices.clear();
        m_collection.RemoveAllRecords();
        Schedule(m_folders.Scratch(c.output));
        // Must follow Schedule, which sets the minutes to 1. Schedule also leaves the seconds at
        // 0, so 0 minutes here makes the whole interval zero.
        SetField(kIdIntervalMinutes, c.intervalMinutes);
        Window().show();
        Click(kIdCreate);
        // The refusal is the only notice: the lead-in remark is missing, so the check comes before
        // it.
        EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{c.said}));
        // Asks the window for its own focus child, which Qt keeps even when the window is not the
        // active one.
        EXPECT_EQ(Window().focusWidget(), Window().GetDlgItem(c.field));
        EXPECT_FALSE(fs::exists(m_folders.Scratch(c.output)));
        ExpectWindowBack();
    }
}

// With the stop hour at 13 the schedule runs from 14:00 to 13:01. The reading of the fields
// refuses that, so neither the lead-in notice nor an output file appears.
TEST_F(OutputCommands, CreateRefusedByTheReadOpensNoProgressWindow)
{
    Schedule(m_folders.Scratch("show.wav"));
    SetField(kIdStopHour, "13");
    Click(kIdCreate);
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"Start must be before end."}));
    ExpectWindowBack();
    EXPECT_FALSE(fs::exists(m_folders.Scratch("show.wav")));
}

// Runs from 0:00 to 23:59 with a start every minute, 1,440 starts in all, so that the Create is
// still at work when the cancel comes.
TEST_F(OutputCommands, WhileCreatingOnlyTheProgressWindowTakesInputAndCancelStops)
{
    Schedule(m_folders.Scratch("long.wav"));
    SetField(kIdStartHour, "0");
    SetField(kIdStopHour, "23");
    SetField(kIdStopMinute, "59");
    // Both flags start as false and are set only inside the timer, so the test also fails if the
    // timer never runs during the Create.
    bool windowDisabled = false;
    bool cancelEnabled = false;
    // Click returns only when the Create has ended, so the look at the window is queued first. It
    // runs when the Create lets Qt handle events.
    QTimer::singleShot(0, [&] {
        windowDisabled = !Enabled(kIdCreate) && !Enabled(kIdMessageList) && !Window().findChild<QMenuBar*>()->isEnabled();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<CProgressWnd*>(window)) {
                auto* cancel = FindControlAs<QPushButton>(progress, kIdProgressCancel);
                cancelEnabled = cancel->isEnabled();
                cancel->click();
            }
        }
    });
    Click(kIdCreate);
    EXPECT_TRUE(windowDisabled);
    EXPECT_TRUE(cancelEnabled);
    // A cancelled Create gives this one notice; the lead-in remark is not shown beside it.
    ASSERT_EQ(m_notices.notices.size(), 1u);
    EXPECT_EQ(m_notices.notices[0].text.rfind("Create Cancelled", 0), 0u) << m_notices.notices[0].text;
    EXPECT_FALSE(fs::exists(m_folders.Scratch("long.wav")));
    ExpectWindowBack();
}

// saveAnswer stands for the name chosen in the save dialog, and saveQuestions and opened record
// what the window asked for and what it handed to the player.
TEST_F(OutputCommands, BrowseAsksForTheOutputAndPlayHandsItToThePlayer)
{
    const std::string made = m_folders.Scratch("made.wav");
    WriteSilentWav(made, 100);
    Window();
    SetField(kIdOutputFile, "old.mp3");
    Window().saveAnswer = made;
    Click(kIdBrowse);
    ASSERT_EQ(Window().saveQuestions.size(), 1u);
    const auto& asked = Window().saveQuestions[0];
    EXPECT_EQ(asked.initial, QDir::homePath().toStdString() + "/Music/old.mp3") << "where a bare name is made";
    EXPECT_EQ(asked.filter, "MP3 files (*.mp3);;WAV files (*.wav)");
    EXPECT_EQ(asked.defaultSuffix, "mp3");
    EXPECT_EQ(Item<QLineEdit>(kIdOutputFile)->text().toStdString(), made);
    // The chosen name has to reach the values the window works with, not just the text of the
    // field.
    EXPECT_EQ(Window().Values().outputFile, made);
    ASSERT_TRUE(Enabled(kIdPlayOutput));
    Click(kIdPlayOutput);
    EXPECT_EQ(Window().opened, (std::vector<std::string>{made}));

    Window().saveAnswer.clear(); // cancelled
    Click(kIdBrowse);
    EXPECT_EQ(Item<QLineEdit>(kIdOutputFile)->text().toStdString(), made);

    fs::remove(made);
    // The handler is called directly, so it runs whatever state the button is in. It finds the
    // file gone, says so and leaves the button disabled.
    Window().OnPlayOutput();
    EXPECT_EQ(Window().opened.size(), 1u) << "a missing output is not opened";
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"Cannot play " + made + ": the file does not exist."}));
    EXPECT_FALSE(Enabled(kIdPlayOutput));
}

// Play never does nothing in silence: the desktop with no player for the
// file's type (its own answer, from folders that register none), or a
// player that refuses, is named with the file.
TEST_F(OutputCommands, PlaySaysWhyItCannotPlay)
{
    const std::string made = m_folders.Scratch("made.wav");
    WriteSilentWav(made, 100);
    Window();
    SetField(kIdOutputFile, made);

    // The player's answer goes into the notice after the file name, and the window adds the full
    // stop.
    Window().playerAnswer = "the player refused";
    Click(kIdPlayOutput);
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"Cannot play " + made + ": the player refused."}));
    EXPECT_EQ(m_notices.notices[0].icon, NoticeIcon::Warning);

    m_notices.notices.clear();
    const std::string empty = m_folders.Scratch("desktop");
    fs::create_directories(empty);
    std::vector<std::pair<const char*, QByteArray>> saved;
    for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                             "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"}) {
        // qgetenv gives a null array for a variable that is not set, which the restoring loop
        // below tells apart from one that is set but empty.
        saved.emplace_back(name, qgetenv(name));
        qputenv(name, empty.c_str());
    }
    Window().realPlayer = true;
    Click(kIdPlayOutput);
    // The environment belongs to the whole process, so it is put back before the checks: a failing
    // ASSERT leaves the test at once and would pass the changed values on to later tests.
    for (const auto& [name, value] : saved)
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    ASSERT_EQ(m_notices.notices.size(), 1u);
    EXPECT_EQ(m_notices.notices[0].text.rfind("Cannot play " + made + ": ", 0), 0u) << m_notices.notices[0].text;
}

// The platform's dialogs themselves: what they show and what they return.
TEST_F(OutputCommands, TheRealDialogsAskWithTheirCaptionsAndReturnFullPaths)
{
    Window().realDialogs = true;
    QString title;
    QStringList filters;
    // Queues the reply to the next dialog and has to be called before the command that opens it,
    // since that command does not return while the dialog is open. An empty path stands for
    // cancel.
    auto answer = [&](const std::string& path) {
        // The path is captured by value because the timer fires after this call has returned; the
        // other captures are locals of the test, which live long enough.
        QTimer::singleShot(0, [&, path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            if (path.empty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(QString::fromStdString(path));
            // accept is protected in QFileDialog, so it is called by name through Qt's meta-object
            // system.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };
    // The name is given without an ending, so the .mp3 expected below can only come from the
    // dialog's default suffix.
    answer(m_folders.Scratch("chosen"));
    Click(kIdBrowse);
    EXPECT_EQ(Item<QLineEdit>(kIdOutputFile)->text().toStdString(), m_folders.Scratch("chosen.mp3")) << "mp3 by default";
    EXPECT_EQ(filters, (QStringList{"MP3 files (*.mp3)", "WAV files (*.wav)"}));

    answer("");
    Click(kIdBrowse);
    EXPECT_EQ(Item<QLineEdit>(kIdOutputFile)->text().toStdString(), m_folders.Scratch("chosen.mp3"));

    // The folder exists but is empty, so the import stops at the first file it looks for, and its
    // message shows which folder it was given.
    const std::string folder = m_folders.Scratch("import");
    fs::create_directories(folder);
    answer(folder);
    Window().GetCommand(ID_FILE_IMPORT)->trigger();
    EXPECT_EQ(title, "Import Folder");
    ASSERT_EQ(m_notices.notices.size(), 1u) << "the chosen folder reached the import";
    EXPECT_EQ(m_notices.notices[0].text, "File " + folder + "/forDoruvan.xml doesn't exist. Nothing imported.");

    // Export: Qt's folder dialog, which can make the new folder.
    SetField(kIdStartHour, "10");
    SetField(kIdStartMinute, "00");
    SetField(kIdStopHour, "11");
    SetField(kIdStopMinute, "00");
    const std::string exported = m_folders.Scratch("exported");
    fs::create_directories(exported);
    bool canMakeFolder = false;
    // Queued before the answer, so it looks at the dialog while it is still open. The button is
    // found by the object name it has inside Qt's own dialog.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            auto* newFolder = dialog->findChild<QAbstractButton*>(QStringLiteral("newFolderButton"));
            canMakeFolder = newFolder && newFolder->isVisibleTo(dialog) && newFolder->isEnabled();
        }
    });
    answer(exported);
    Window().GetCommand(ID_FILE_EXPORT)->trigger();
    EXPECT_EQ(title, "Export to new folder");
    EXPECT_TRUE(canMakeFolder);
    EXPECT_TRUE(fs::is_regular_file(exported + "/forDoruvan.xml"));
    // No message was added in this test, so gap.wav goes out even when no message asks for it.
    EXPECT_TRUE(fs::is_regular_file(exported + "/Custom/gap.wav"));
}

// ---- Export and Import ----

class TransferCommands : public MainWindowTest {
protected:
    // Two messages, a recording at 10 s and a spoken time at 30 s, and Unused.wav, which no
    // message names. Tests call this before their first use of Window(), so the window opens with
    // these messages.
    void Configure()
    {
        WriteWav(m_folders.Custom("Welcome.wav"), {1, 2, 3});
        WriteWav(m_folders.Custom("Unused.wav"), {4});
        ASSERT_TRUE(m_collection.AddCustomOffset("Welcome", false, "00:10.0"));
        ASSERT_TRUE(m_collection.AddTimeOffset(false, "00:30.0", "1"));
        m_collection.SetStartTime("14:00");
        m_collection.SetStopTime("15:30");
        m_collection.SetFrequency("7:30");
        m_collection.SetFileName("show.mp3");
    }
    void Trigger(int command) { Window().GetCommand(command)->trigger(); }
};

// Carries a configuration from one data folder to another through an exported folder, and reads it
// back from a second window with a collection of its own.
TEST_F(TransferCommands, ExportThenImportIntoAnEmptyDataFolderShowsTheSameConfiguration)
{
    Configure();
    const std::string exported = m_folders.Scratch("usb/event");
    Window().folderAnswer = exported;
    Trigger(ID_FILE_EXPORT);
    EXPECT_EQ(Window().folderQuestions, (std::vector<QString>{"Export to new folder"}));
    EXPECT_TRUE(Window().questions.empty()) << "a new folder: nothing to ask";
    EXPECT_EQ(m_notices.Texts(), std::vector<std::string>{"Exported the schedule (2 messages) and its sounds to " +
                                                          exported + "."});
    m_notices.notices.clear();
    EXPECT_TRUE(fs::exists(exported + "/forDoruvan.xml"));
    EXPECT_TRUE(fs::exists(exported + "/Custom/Welcome.wav"));
    EXPECT_TRUE(fs::exists(exported + "/Custom/kshour00.wav"));
    // Only recordings that a message uses are exported.
    EXPECT_FALSE(fs::exists(exported + "/Custom/Unused.wav"));

    // From here on m_folders and the application's paths mean a new data folder, while the export
    // stays where it was written.
    m_folders.Use("there");
    CRecordCollection there;
    CTestDlg window(there);
    window.folderAnswer = exported;
    window.GetCommand(ID_FILE_IMPORT)->trigger();
    EXPECT_EQ(window.folderQuestions, (std::vector<QString>{"Import Folder"}));
    ASSERT_EQ(window.questions.size(), 1u) << "asked before replacing";
    // The new collection has 0 messages and no sounds of the same names, so the question speaks of
    // adding sounds and names none to be replaced.
    EXPECT_EQ(window.questions[0].rfind("Import from " + exported + "?\nThis replaces the schedule (0 messages) and adds ",
                                        0),
              0u)
        << window.questions[0];
    ASSERT_EQ(m_notices.notices.size(), 1u);
    EXPECT_EQ(m_notices.notices[0].text.rfind("Imported the schedule (2 messages) and ", 0), 0u)
        << m_notices.notices[0].text;
    EXPECT_EQ(there.GetCount(), 2);
    EXPECT_EQ(qobject_cast<CListCtrlEx*>(window.GetDlgItem(kIdMessageList))->GetItemCount(), 2);
    auto text = [&window](int id) { return qobject_cast<QLineEdit*>(window.GetDlgItem(id))->text().toStdString(); };
    EXPECT_EQ(text(kIdStartHour), "14");
    EXPECT_EQ(text(kIdStopHour), "15");
    EXPECT_EQ(text(kIdStopMinute), "30");
    // The frequency "7:30" is split over two fields, 7 minutes and 30 seconds.
    EXPECT_EQ(text(kIdIntervalMinutes), "7");
    EXPECT_EQ(text(kIdIntervalSeconds), "30");
    EXPECT_EQ(text(kIdOutputFile), "show.mp3");
    // Custom now leads to the new data folder, so this compares the imported copy with the
    // exported file.
    EXPECT_EQ(ReadBytes(m_folders.Custom("Welcome.wav")), ReadBytes(exported + "/Custom/Welcome.wav"));
}

// What was typed and never saved is what goes out; the fields stay.
TEST_F(TransferCommands, ExportSavesTheScheduleOnScreen)
{
    Window();
    SetField(kIdStartHour, "08");
    SetField(kIdStartMinute, "00");
    SetField(kIdStopHour, "10");
    SetField(kIdStopMinute, "00");
    SetField(kIdIntervalMinutes, "2");
    SetField(kIdIntervalSeconds, "30");
    SetField(kIdOutputFile, "run1.mp3");
    const std::string exported = m_folders.Scratch("out");
    Window().folderAnswer = exported;
    Trigger(ID_FILE_EXPORT);
    EXPECT_EQ(m_notices.Texts(), std::vector<std::string>{"Exported the schedule (0 messages) and its sounds to " +
                                                          exported + "."});

    // Reads the exported file into a fresh collection, so the values come from the disk and not
    // from the window. Minutes 2 and seconds 30 are joined to "2:30".
    CRecordCollection read;
    ASSERT_TRUE(read.Load(exported + "/forDoruvan.xml")) << read.GetErrorText();
    EXPECT_EQ(read.GetStartTime(), "08:00");
    EXPECT_EQ(read.GetStopTime(), "10:00");
    EXPECT_EQ(read.GetFrequency(), "2:30");
    EXPECT_EQ(read.GetFileName(), "run1.mp3");
    // Compared as text: an "08" rewritten as "8" would be the same hour but would fail here.
    const std::vector<std::pair<int, QString>> shown = {{kIdStartHour, "08"},     {kIdStartMinute, "00"},
                                                        {kIdStopHour, "10"},      {kIdStopMinute, "00"},
                                                        {kIdIntervalMinutes, "2"}, {kIdIntervalSeconds, "30"},
                                                        {kIdOutputFile, "run1.mp3"}};
    for (const auto& [id, text] : shown)
        EXPECT_EQ(Item<QLineEdit>(id)->text(), text) << id;
}

// The fields are checked before the folder is asked for, so a bad hour leads to no question and no
// folder. The wrong value stays in the field for the user to correct.
TEST_F(TransferCommands, ARefusedFieldStopsTheExportWithItsMessage)
{
    Configure();
    Window();
    SetField(kIdStopHour, "99");
    const std::string exported = m_folders.Scratch("out");
    Window().folderAnswer = exported;
    Trigger(ID_FILE_EXPORT);
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"To, hour: please enter an integer between 0 and 23."}));
    EXPECT_EQ(Window().focusWidget(), Window().GetDlgItem(kIdStopHour));
    EXPECT_TRUE(Window().folderQuestions.empty());
    EXPECT_FALSE(fs::exists(exported));
    EXPECT_EQ(Item<QLineEdit>(kIdStopHour)->text(), "99");
}

TEST_F(TransferCommands, CancelledDialogsChangeNothing)
{
    Configure();
    Window();
    // No folder answer was set, so both commands get none, as after a cancel.
    Trigger(ID_FILE_EXPORT);
    Trigger(ID_FILE_IMPORT);
    EXPECT_EQ(Window().folderQuestions.size(), 2u);
    EXPECT_TRUE(m_notices.notices.empty());
    EXPECT_EQ(m_collection.GetCount(), 2);
    // Export saves the schedule on screen, but the absent configuration file shows that it has not
    // done so before a folder is chosen.
    EXPECT_FALSE(fs::exists(GetAppPaths().configFile));
}

// The folder has a schedule file but no Custom folder beside it. Import needs both and refuses
// before it replaces anything.
TEST_F(TransferCommands, ImportOfAFolderWithoutCustomSaysSoAndKeepsTheWindow)
{
    Configure();
    const std::string folder = m_folders.Scratch("half");
    fs::create_directories(folder);
    ASSERT_TRUE(m_collection.Save(folder + "/forDoruvan.xml"));
    Window().folderAnswer = folder;
    Trigger(ID_FILE_IMPORT);
    ASSERT_EQ(m_notices.notices.size(), 1u);
    EXPECT_EQ(m_notices.notices[0].text, "Folder " + folder + "/Custom doesn't exist. Nothing imported.");
    EXPECT_EQ(m_notices.notices[0].title, "Import Error");
    EXPECT_EQ(RowNames().size(), 2u);
}

// Import names what it replaces before it does, and a No keeps everything.
TEST_F(TransferCommands, ImportAsksNamingTheRecordingsItReplaces)
{
    Configure();
    const std::string folder = m_folders.Scratch("other");
    fs::create_directories(folder + "/Custom");
    CRecordCollection theirs;
    ASSERT_TRUE(theirs.Save(folder + "/forDoruvan.xml"));
    // Differs from our Welcome.wav only in the case of its first letter. It still counts as the
    // same sound, and the question gives the name as the imported folder spells it.
    WriteWav(folder + "/Custom/welcome.wav", {9, 9});
    const auto ours = ReadBytes(m_folders.Custom("Welcome.wav"));
    Window().folderAnswer = folder;
    // With No as the answer, neither the two messages nor the bytes of our recording may change,
    // and no notice follows.
    Window().questionAnswer = false;
    Trigger(ID_FILE_IMPORT);
    EXPECT_EQ(Window().questions, std::vector<std::string>{"Import from " + folder + "?\nThis replaces the schedule "
                                                           "(2 messages) and the sounds of the same names: welcome."});
    EXPECT_EQ(m_collection.GetCount(), 2);
    EXPECT_EQ(ReadBytes(m_folders.Custom("Welcome.wav")), ours);
    EXPECT_TRUE(m_notices.notices.empty());
}

TEST_F(TransferCommands, RecordsTheImportedFileCannotHoldAreNamed)
{
    Configure();
    const std::string folder = m_folders.Scratch("edited");
    fs::create_directories(folder + "/Custom");
    ASSERT_TRUE(m_collection.Save(folder + "/forDoruvan.xml"));
    const auto bytes = ReadBytes(folder + "/forDoruvan.xml");
    std::string text(bytes.begin(), bytes.end());
    // Puts a slash into every "Welcome" in the file, which makes it impossible as a file name. The
    // search starts from the beginning each time and still ends, because "Wel/come" no longer
    // contains the word.
    for (std::size_t at; (at = text.find("Welcome")) != std::string::npos;)
        text.replace(at, 7, "Wel/come");
    WriteBytes(folder + "/forDoruvan.xml", std::vector<std::uint8_t>(text.begin(), text.end()));

    Window().folderAnswer = folder;
    Trigger(ID_FILE_IMPORT);
    ASSERT_EQ(m_notices.notices.size(), 2u) << "the record left out, then what was imported";
    EXPECT_NE(m_notices.notices[0].text.find("Wel/come"), std::string::npos) << m_notices.notices[0].text;
    // Of the two messages only the spoken time is left; the rest of the file is imported in spite
    // of the bad record.
    EXPECT_EQ(RowNames().size(), 1u);
}

// ---- The two dialogs of the Message menu ----

TEST_F(OutputCommands, RecordClockAndMaintenanceOpenTheirDialogsAndMaintenanceRefreshesTheChoices)
{
    Record("Talk", 500);
    Window();
    ASSERT_TRUE(Offers(kIdMessageChoice, "Talk"));
    QString opened;
    // Queues a step for the next modal dialog: note its class, run the given action while it is
    // open, then close it with reject. The window therefore has to refresh even after a dialog
    // that was not accepted.
    auto closeWhenOpen = [&](auto removeFirst) {
        QTimer::singleShot(0, [&opened, removeFirst] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            opened = modal->metaObject()->className();
            removeFirst();
            qobject_cast<QDialog*>(modal)->reject();
        });
    };
    // A clock word re-recorded there changes a spoken time's length at once.
    ASSERT_TRUE(m_collection.AddTimeOffset(false, "00:30.0", "1"));
    // The message was added to the collection behind the window's back, so the list has to be
    // filled by hand once.
    Window().FillList();
    closeWhenOpen([this] { WriteSilentWav(m_folders.Custom("kshour05.wav"), 5000); });
    Window().GetCommand(ID_MESSAGE_RECORDCLOCK)->trigger();
    EXPECT_EQ(opened, "CRecordTimesDlg");
    ASSERT_EQ(List()->GetItemCount(), 1);
    // The 5,000 written above shows as 5.00 in the second column, with no FillList from the test
    // after the dialog closed.
    EXPECT_EQ(List()->GetItemText(0, 1), "5.00");

    closeWhenOpen([this] { fs::remove(m_folders.Custom("Talk.wav")); });
    Window().GetCommand(ID_MESSAGE_MAINTENANCE)->trigger();
    EXPECT_EQ(opened, "CMaintenanceDlg");
    // The recording was deleted while the dialog was open, so both lists that offer recordings
    // have to drop it.
    EXPECT_FALSE(Offers(kIdMessageChoice, "Talk"));
    EXPECT_FALSE(Offers(kIdRecordingName, "Talk"));
}

// "Delay every start..." asks for the minutes, then asks again with Keep
// the default; taken, the schedule and the start list move together.
TEST_F(OutputCommands, DelayEveryStartMovesTheScheduleAndTheStartList)
{
    CStoredStartList stored;
    CStartEntry runner;
    runner.timed = true;
    runner.start.SetTime(14, 1, 0);
    runner.given = "Ola";
    stored.list.SetEntries({runner});
    std::string error;
    // The start list goes into the data folder first, and the collection holds only its file name,
    // before Schedule uses the window.
    ASSERT_TRUE(SaveStartList(GetAppPaths().dataFolder + "/" + kStartListFileName, stored, error)) << error;
    m_collection.SetStartListFile(kStartListFileName);
    Schedule("out.wav");
    // Loads the file again on every call, so the checks see what is on the disk. It uses EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    const auto storedStart = [] {
        CStoredStartList read;
        std::string why;
        EXPECT_TRUE(LoadStartList(GetAppPaths().dataFolder + "/" + kStartListFileName, read, why)) << why;
        return read.list.Entries().empty() ? std::string() : FormatStartTime(read.list.Entries()[0].start);
    };
    QAction* delay = Window().GetCommand(ID_FILE_DELAY);
    ASSERT_NE(delay, nullptr);

    Window().minutesAnswer = 15;
    Window().questionAnswer = false;
    delay->trigger();
    // The No comes after the minutes were given: neither the start field nor the stored file may
    // have moved.
    ASSERT_EQ(Window().questions.size(), 1u);
    EXPECT_NE(Window().questions[0].find("by 15 minutes"), std::string::npos) << Window().questions[0];
    EXPECT_EQ(Item<QLineEdit>(kIdStartMinute)->text(), "0");
    EXPECT_EQ(storedStart(), "14:01:00");

    Window().questionAnswer = true;
    delay->trigger();
    // Everything moves by the same 15 minutes: the schedule from 14:00 to 14:15 and from 14:01 to
    // 14:16, the runner from 14:01:00 to 14:16:00.
    EXPECT_EQ(m_collection.GetStartTime(), "14:15");
    EXPECT_EQ(m_collection.GetStopTime(), "14:16");
    EXPECT_EQ(Item<QLineEdit>(kIdStartMinute)->text(), "15");
    EXPECT_EQ(Item<QLineEdit>(kIdStopMinute)->text(), "16");
    EXPECT_EQ(storedStart(), "14:16:00");

    // Out of the day: said, and nothing moves.
    Window().minutesAnswer = -900;
    // 14:15 is minute 855 of the day, and 855 - 900 = -45 lies before midnight. The answer is
    // still Yes, so it is the range check that stops the move.
    delay->trigger();
    EXPECT_EQ(m_collection.GetStartTime(), "14:15");
    EXPECT_EQ(storedStart(), "14:16:00");
    ASSERT_FALSE(m_notices.notices.empty());
    EXPECT_NE(m_notices.notices.back().text.find("would leave the day"), std::string::npos);
}

} // namespace
