/*
 * Drives the main dialog as a user would, by typing, clicking and pressing keys, and then compares
 * its controls, its list of messages, the collection behind it and the notices it gave. Most tests
 * first write silent recordings and add messages to `m_collection`, and only then call `Window()`,
 * which builds the dialog from what the collection holds at that moment. From there on the dialog
 * and the test share that collection, so a test can read back what the dialog stored. Notices land
 * in `m_notices` and pile up until a test clears them, which matters wherever an exact list of
 * texts is expected.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <QLabel>

#include "app/AboutBox.h"
#include "app/HelpWindow.h"
#include "app/KestruneDlg.h"
#include "core/AppPaths.h"
#include "model/RecordCollection.h"
#include "model/CustomRecording.h"
#include "model/Recording.h"
#include "model/TimeRecording.h"
#include "tests/model/ModelTestSupport.h"
#include "ui/ListCtrlEx.h"

namespace {

class KestruneDlgTest : public ::testing::Test {
protected:
    // A recording of the given length in the custom folder.
    void Record(const std::string& name, int milliseconds)
    {
        // The length given here is what the list later shows in seconds: 2500 ms gives a bar of
        // length 2.5. A message whose file was not written this way is one of the missing
        // recordings.
        WriteSilentWav(m_folders.Custom(name + ".wav"), milliseconds);
    }
    CKestruneDlg& Window()
    {
        // The dialog is built on the first call and kept, so messages and schedule values that it
        // should show on opening must be in the collection before anything here touches it.
        // `Item`, `List`, `SetField` and the other helpers all come through this call and build it
        // too.
        if (!m_dlg)
            m_dlg = std::make_unique<CKestruneDlg>(m_collection);
        return *m_dlg;
    }
    template <class T>
    T* Item(int id)
    {
        // The cast gives null both for an unknown number and for a control of another class.
        // EXPECT notes the number but does not end the test, so a caller that goes on to use the
        // pointer depends on having asked for the right type.
        auto* control = qobject_cast<T*>(Window().GetDlgItem(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    // Qt also reports a control as disabled when a widget around it is disabled, so this tells
    // whether the user can really use the control, not just its own flag.
    bool Enabled(int id) { return Window().GetDlgItem(id)->isEnabled(); }
    CListCtrlEx* List() { return Item<CListCtrlEx>(kIdMessageList); }
    std::vector<std::string> RowNames()
    {
        std::vector<std::string> names;
        for (int row = 0; row < List()->GetItemCount(); ++row)
            names.push_back(List()->GetItemText(row, 0).toStdString());
        return names;
    }
    // The timing bar as "interval,length,start,after".
    QString TimingOf(const std::string& name)
    {
        // A first row of 5 s finishing at 1:00 in a one minute interval reads
        // "60,5.000000,55.000000,0"; the last number is 1 for a message placed after another. `%f`
        // writes six decimals, so expected strings need them as well. When no row has the name, or
        // its column 2 has no bar, the result is empty and fails any comparison with a real bar.
        CTimingBar timing;
        for (int row = 0; row < List()->GetItemCount(); ++row)
            if (List()->GetItemText(row, 0).toStdString() == name && List()->GetItemTimingBar(row, 2, timing))
                return QString::asprintf("%d,%f,%f,%d", timing.interval, timing.length, timing.start, timing.after);
        return {};
    }
    // `setText` replaces the whole text in one change, so the dialog sees "200" at once and never
    // "2" or "20". Tests that need the values in between send single keys instead.
    void SetField(int id, const char* text) { Item<QLineEdit>(id)->setText(QString::fromUtf8(text)); }
    void SetSchedule(const char* startHour, const char* startMinute, const char* stopHour, const char* stopMinute)
    {
        SetField(kIdStartHour, startHour);
        SetField(kIdStartMinute, startMinute);
        SetField(kIdStopHour, stopHour);
        SetField(kIdStopMinute, stopMinute);
    }
    void SelectRows(std::initializer_list<int> rows)
    {
        // `Select` adds a row to the selection instead of replacing it, which is how several rows
        // come to be selected together; the old selection therefore has to be cleared first.
        List()->clearSelection();
        for (int row : rows) {
            List()->setCurrentItem(List()->topLevelItem(row), 0, QItemSelectionModel::Select);
        }
        // Brings the buttons in line with the new selection at once, so that a test can check them
        // on its next line.
        Window().UpdateControls();
    }

    ModelFolders m_folders;
    RecordingNotifier m_notices;
    CRecordCollection m_collection;
    // Declared last and so destroyed first, while the collection it was built on, the notifier and
    // the folders still exist. Moving it above them would turn that order round.
    std::unique_ptr<CKestruneDlg> m_dlg;
};

TEST_F(KestruneDlgTest, EveryControlOfTheTemplateIsThereWithItsNumber)
{
    for (int id : {kIdStartHour, kIdStartColon, kIdStartMinute, kIdStopHour, kIdStopColon, kIdStopMinute, kIdIntervalMinutes, kIdIntervalSeconds, kIdIntervalSecondsLabel, kIdOutputFile, kIdBrowse, kIdMessageList, kIdDelete, kIdModify, kIdAddAfter, kIdCreate,
                   kIdPlayOutput, kIdContentMessage, kIdMessageChoice, kIdContentNextStart, kIdNextStartMinutes, kIdTimingOffset, kIdStartFinish, kIdOffsetMinutes, kIdOffsetSeconds, kIdOffsetDot, kIdOffsetTenths, kIdTimingAfter, kIdAfterChoice, kIdAdd, kIdCancelUpdate, kIdLamp,
                   kIdRecordingName, kIdRecord, kIdPlayRecording, kIdAmplify, kIdDampen})
        EXPECT_NE(Window().GetDlgItem(id), nullptr) << id;
    // The commands are asked for by bare number, so renumbering one fails here even though the
    // code using its constant would still compile.
    for (int command : {32771, 32772, 32773, 32774, 32777, 32778, 32780, 32781})
        EXPECT_NE(Window().GetCommand(command), nullptr) << command;
    EXPECT_EQ(Window().GetCommand(ID_FILE_EXIT)->statusTip(), "Leave the program");
    EXPECT_EQ(Window().windowTitle(), "Kestrune");
}

TEST_F(KestruneDlgTest, ControlsSitInTheirRowsAndFrames)
{
    CKestruneDlg& dlg = Window();
    // The window must be shown before positions are read, because the layout gives the controls
    // their places only then.
    dlg.show();
    auto at = [&dlg](int id) {
        QWidget* control = dlg.GetDlgItem(id);
        // Controls inside different frames have positions relative to those frames. Mapping each
        // to the dialog puts them in one coordinate system, without which the comparisons below
        // would mean nothing.
        return QRect(control->mapTo(&dlg, QPoint(0, 0)), control->size());
    };
    EXPECT_LT(at(kIdStartHour).right(), at(kIdStartMinute).left());
    EXPECT_EQ(at(kIdStartHour).center().y(), at(kIdOutputFile).center().y());
    EXPECT_LE(at(kIdMessageList).right(), at(kIdBrowse).right());
    EXPECT_LT(at(kIdMessageList).bottom(), at(kIdDelete).top());
    EXPECT_LT(at(kIdDelete).bottom(), at(kIdContentMessage).top());
    EXPECT_LT(at(kIdContentMessage).bottom(), at(kIdRecordingName).top());
    EXPECT_EQ(dlg.GetDlgItem(kIdLamp)->size(), QSize(12, 12));
}

// Frames and rows must not change the order Tab visits the controls in.
TEST_F(KestruneDlgTest, TabVisitsTheControlsInTheirOrder)
{
    const std::vector<int> expected = {
        kIdStartHour,       kIdStartMinute,      kIdStopHour,         kIdStopMinute,  kIdIntervalMinutes,
        kIdIntervalSeconds, kIdOutputFile,       kIdBrowse,           kIdMessageList, kIdDelete,
        kIdModify,          kIdAddAfter,         kIdCreate,           kIdPlayOutput,  kIdPlayOnTime, kIdContentMessage,
        kIdMessageChoice,   kIdContentNextStart, kIdNextStartMinutes, kIdContentCallUp, kIdCallUpTemplate,
        kIdCallUpLanguage,  kIdCallUpVoice,      kIdTimingOffset,     kIdStartFinish, kIdOffsetMinutes,
        kIdOffsetSeconds,   kIdOffsetTenths,     kIdTimingAfter,      kIdAfterChoice, kIdTimingBefore,
        kIdBeforeTime,      kIdAdd,             kIdCancelUpdate,     kIdRecordingName,    kIdRecord,      kIdPlayRecording,
        kIdAmplify,         kIdDampen,           kIdSpeakText};
    QWidget* first = Window().GetDlgItem(kIdStartHour);
    std::vector<int> visited = {kIdStartHour};
    // The focus chain is a ring, so the walk ends when it is back at the start hour. It also
    // passes frames, labels and inner parts of controls: those without a `controlId` give 0 and
    // are skipped, as are controls that Tab does not stop at. Comparing the whole list then
    // catches a control that is missing, doubled or out of place.
    for (QWidget* at = first->nextInFocusChain(); at != first; at = at->nextInFocusChain()) {
        const int id = at->property("controlId").toInt();
        if (id && at->focusPolicy() & Qt::TabFocus)
            visited.push_back(id);
    }
    EXPECT_EQ(visited, expected);
}

// The window is the user's to size: the list takes what it gains.
TEST_F(KestruneDlgTest, TheListTakesTheGrowthOfTheWindow)
{
    CKestruneDlg& dlg = Window();
    dlg.show();
    // Lets the layout settle before the sizes are taken; otherwise the later difference could
    // include the first layout as well as the growth by 200 by 150.
    QApplication::processEvents();
    const QSize list = List()->size();
    const QSize add = Item<QPushButton>(kIdAdd)->size();
    dlg.resize(dlg.size() + QSize(200, 150));
    QApplication::processEvents();
    EXPECT_EQ(List()->size(), list + QSize(200, 150));
    EXPECT_EQ(Item<QPushButton>(kIdAdd)->size(), add);
    EXPECT_GE(dlg.size().width(), dlg.minimumSizeHint().width());
}

// With no messages, no output name and no recording name, the buttons that work on those are off.
// After is off too, since there is no message to follow, which leaves the offset timing as the one
// checked. Add stays on, and the interval starts as 1 minute and 00 seconds.
TEST_F(KestruneDlgTest, EmptyCollectionLeavesOnlyTheOffsetTimingAndNoRowCommands)
{
    CKestruneDlg& dlg = Window();
    EXPECT_EQ(List()->GetItemCount(), 0);
    EXPECT_FALSE(Enabled(kIdTimingAfter));
    EXPECT_TRUE(Item<QRadioButton>(kIdTimingOffset)->isChecked());
    for (int id : {kIdDelete, kIdModify, kIdAddAfter, kIdCancelUpdate, kIdCreate, kIdPlayOutput, kIdRecord, kIdPlayRecording, kIdAmplify, kIdDampen})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_FALSE(dlg.GetCommand(ID_FILE_CREATE)->isEnabled());
    EXPECT_TRUE(Enabled(kIdAdd));
    EXPECT_EQ(Item<QPushButton>(kIdAdd)->text(), "&Add");
    EXPECT_EQ(Item<QLineEdit>(kIdIntervalMinutes)->text(), "1");
    EXPECT_EQ(Item<QLineEdit>(kIdIntervalSeconds)->text(), "00");
    EXPECT_EQ(Item<QComboBox>(kIdStartFinish)->currentText(), "Starting");
}

// Create needs just a name in the output field, whether or not the file exists, while playing the
// output needs the file on disk. That is why "made.wav" is written before its name is typed: the
// change of the field is what makes the dialog look for it.
TEST_F(KestruneDlgTest, OutputFieldEnablesCreateAndAnExistingFilePlay)
{
    Window();
    SetField(kIdOutputFile, m_folders.Custom("missing.wav").c_str());
    EXPECT_TRUE(Enabled(kIdCreate));
    EXPECT_TRUE(Window().GetCommand(ID_FILE_CREATE)->isEnabled());
    EXPECT_FALSE(Enabled(kIdPlayOutput));
    Record("made", 100);
    SetField(kIdOutputFile, m_folders.Custom("made.wav").c_str());
    EXPECT_TRUE(Enabled(kIdPlayOutput));
    EXPECT_EQ(Window().Values().outputFile, m_folders.Custom("made.wav"));
    SetField(kIdOutputFile, "");
    EXPECT_FALSE(Enabled(kIdCreate));
    EXPECT_FALSE(Window().GetCommand(ID_FILE_CREATE)->isEnabled());
}

TEST_F(KestruneDlgTest, FilledCollectionEnablesTheRowCommandsBySelection)
{
    Record("Intro", 2000);
    Record("Outro", 1000);
    ASSERT_TRUE(m_collection.AddCustomOffset("Intro", false, "00:10.0"));
    ASSERT_TRUE(m_collection.AddCustomAfter("Outro", "Intro"));
    Window();
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"Intro", "Outro"}));
    EXPECT_TRUE(Enabled(kIdTimingAfter));
    EXPECT_EQ(Item<QComboBox>(kIdAfterChoice)->currentText(), "Outro"); // Intro is followed already

    SelectRows({0});
    EXPECT_TRUE(Enabled(kIdDelete));
    EXPECT_TRUE(Enabled(kIdModify));
    EXPECT_FALSE(Enabled(kIdAddAfter)); // Outro follows Intro
    SelectRows({1});
    EXPECT_TRUE(Enabled(kIdAddAfter));
    // Deleting works on several rows together, but modifying and adding after need exactly one.
    // Adding after also needs that row to have no follower yet, which is why row 0 was refused and
    // row 1 accepted.
    SelectRows({0, 1});
    EXPECT_TRUE(Enabled(kIdDelete));
    EXPECT_FALSE(Enabled(kIdModify));
    EXPECT_FALSE(Enabled(kIdAddAfter));

    SelectRows({1});
    Item<QPushButton>(kIdModify)->click();
    ASSERT_TRUE(Window().IsModifying());
    // While a message is being modified, the list and the choice of content are locked, so the row
    // being changed stays the same one until Update or Cancel.
    for (int id : {kIdDelete, kIdModify, kIdAddAfter, kIdMessageList, kIdMessageChoice, kIdContentMessage, kIdContentNextStart})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(kIdCancelUpdate));
    EXPECT_EQ(Item<QPushButton>(kIdAdd)->text(), "&Update");
}

TEST_F(KestruneDlgTest, TimingAndContentRadiosDriveTheirFields)
{
    Record("Intro", 2000);
    ASSERT_TRUE(m_collection.AddCustomOffset("Intro", false, "00:10.0"));
    Window();
    // Moves the choice away from its first entry, so that the return to "Starting" checked below
    // is seen to come from choosing After.
    Item<QComboBox>(kIdStartFinish)->setCurrentIndex(1);
    // A mouse click makes the button emit `clicked`, which `setChecked` would not do, so handlers
    // tied to either signal run as they would for a user.
    QTest::mouseClick(Item<QRadioButton>(kIdTimingAfter), Qt::LeftButton);
    EXPECT_FALSE(Item<QRadioButton>(kIdTimingOffset)->isChecked());
    EXPECT_TRUE(Enabled(kIdAfterChoice));
    for (int id : {kIdStartFinish, kIdOffsetMinutes, kIdOffsetSeconds, kIdOffsetTenths})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(Item<QComboBox>(kIdStartFinish)->currentText(), "Starting");
    EXPECT_TRUE(Enabled(kIdAdd)); // the After choice shows Intro

    QTest::mouseClick(Item<QRadioButton>(kIdContentNextStart), Qt::LeftButton);
    EXPECT_FALSE(Enabled(kIdMessageChoice));
    EXPECT_TRUE(Enabled(kIdNextStartMinutes));

    // No recording called "hello" was written: a name in the field is enough to enable these
    // buttons, whether or not there is a file for it.
    Item<QComboBox>(kIdRecordingName)->setEditText("hello");
    for (int id : {kIdRecord, kIdPlayRecording, kIdAmplify, kIdDampen})
        EXPECT_TRUE(Enabled(id)) << id;
}

// One wrong entry: the control typed into, the text typed, and the complete notice expected for
// it.
struct RangeCase {
    int field;
    const char* text;
    const char* message;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of `RangeCase`.
// Without it, a failing case would be printed as raw bytes.
void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.field << " = " << c.text; }

// `WithParamInterface` adds just the parameter. `TestWithParam` would bring a second `Test` base
// beside the one that `KestruneDlgTest` already has.
class ScheduleRange : public KestruneDlgTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ScheduleRange, OutOfRangeFieldIsRefusedWithItsBounds)
{
    const RangeCase& c = GetParam();
    // Every field starts out valid, so the one notice expected can come from nothing but the field
    // that the case spoils afterwards.
    SetSchedule("14", "00", "15", "30");
    SetField(kIdOutputFile, "out.mp3");
    SetField(c.field, c.text);
    // An interval out of range is already refused while it is typed, as "180" is here. Dropping
    // that notice leaves just the one from `ReadWindow`.
    m_notices.notices.clear();
    EXPECT_FALSE(Window().ReadWindow(kReadSchedule));
    ASSERT_EQ(m_notices.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(m_notices.notices[0].icon, NoticeIcon::Information);
    // `focusWidget` gives the child that last asked for the focus, so this holds although the
    // window is never shown.
    EXPECT_EQ(Window().focusWidget(), Window().GetDlgItem(c.field));
    EXPECT_EQ(Item<QLineEdit>(c.field)->text(), c.text); // the typed value stays
}

// 24, 60 and 180 are the first values past their bounds of 23, 59 and 179, so a limit that is off
// by one shows here; 99 and 75 lie further out.
INSTANTIATE_TEST_SUITE_P(
    Fields, ScheduleRange,
    ::testing::Values(RangeCase{kIdStartHour, "24", "From, hour: please enter an integer between 0 and 23."},
                      RangeCase{kIdStartMinute, "60", "From, minutes: please enter an integer between 0 and 59."},
                      RangeCase{kIdStopHour, "99", "To, hour: please enter an integer between 0 and 23."},
                      RangeCase{kIdStopMinute, "75", "To, minutes: please enter an integer between 0 and 59."},
                      RangeCase{kIdIntervalMinutes, "180", "Every, minutes: please enter an integer between 0 and 179."},
                      RangeCase{kIdIntervalSeconds, "60", "Every, seconds: please enter an integer between 0 and 59."},
                      // An empty field is refused as a wrong one is, not read as 0.
                      RangeCase{kIdStartMinute, "", "From, minutes: please enter an integer between 0 and 59."},
                      RangeCase{kIdIntervalMinutes, "", "Every, minutes: please enter an integer between 0 and 179."}));

// Reading the schedule stores the interval as minutes, a colon and seconds filled to two digits:
// "0" and "5" become "0:05", "179" and "0" become "179:00". The second is also the largest number
// of minutes accepted. Hours and minutes of one digit, such as 9 and 5, pass as well.
TEST_F(KestruneDlgTest, IntervalIsFilledAndStoredWhenTheScheduleReads)
{
    SetSchedule("9", "5", "17", "30");
    SetField(kIdOutputFile, "show.mp3");
    SetField(kIdIntervalMinutes, "0");
    SetField(kIdIntervalSeconds, "5");
    EXPECT_TRUE(Window().ReadWindow(kReadSchedule));
    EXPECT_EQ(m_collection.GetFrequency(), "0:05");
    SetField(kIdIntervalMinutes, "179");
    SetField(kIdIntervalSeconds, "0");
    EXPECT_TRUE(Window().ReadWindow(kReadSchedule));
    EXPECT_EQ(m_collection.GetFrequency(), "179:00");
    EXPECT_TRUE(m_notices.notices.empty());
}

TEST_F(KestruneDlgTest, StartMustNotBeAfterStopWhenCreating)
{
    SetField(kIdOutputFile, "show.wav");
    // Equal times are allowed, so a schedule may begin and end at 14:00; an end one minute
    // earlier, at 13:59, is refused. The order is checked only when `kReadStartBeforeStop` is
    // given with the schedule flag.
    SetSchedule("14", "00", "14", "00");
    EXPECT_TRUE(Window().ReadWindow(kReadSchedule | kReadStartBeforeStop));
    SetSchedule("14", "00", "13", "59");
    EXPECT_FALSE(Window().ReadWindow(kReadSchedule | kReadStartBeforeStop));
    EXPECT_EQ(m_notices.Texts(), std::vector<std::string>{"Start must be before end."});
    EXPECT_EQ(m_notices.notices[0].icon, NoticeIcon::Information);
    EXPECT_EQ(Window().focusWidget(), Window().GetDlgItem(kIdStartHour));
    EXPECT_TRUE(Window().ReadWindow(kReadSchedule)); // only Create asks for the order
}

TEST_F(KestruneDlgTest, OutputFileNameIsChecked)
{
    SetSchedule("14", "00", "15", "00");
    SetField(kIdOutputFile, "show?.mp3");
    EXPECT_FALSE(Window().ReadWindow(kReadSchedule));
    EXPECT_EQ(m_notices.Texts(), std::vector<std::string>{"Output File: 'show?.mp3' is not a valid PC file name"});
    EXPECT_EQ(Window().focusWidget(), Window().GetDlgItem(kIdOutputFile));
    EXPECT_EQ(Window().focusWidget(), Window().GetDlgItem(kIdOutputFile));
    // Reading with this flag looks at the number ranges and leaves the file name alone, so the
    // same "show?.mp3" does not stop it.
    EXPECT_TRUE(Window().ReadWindow(kReadScheduleRanges));
}

// The offset is checked before the chosen message, and the first failure ends the read: with "60"
// typed, just the notice about the minutes appears. Nothing clears the notices between the two
// reads, so the expected list holds both in the order they were given. An accepted value is kept
// two characters wide, filled with a space and not a zero, so "5" is read as " 5".
TEST_F(KestruneDlgTest, MessageEditorReadChecksOffsetAndChoice)
{
    SetField(kIdOffsetMinutes, "60");
    EXPECT_FALSE(Window().ReadWindow(kReadMessageEditor));
    SetField(kIdOffsetMinutes, "5");
    SetField(kIdOffsetSeconds, "7");
    Item<QComboBox>(kIdMessageChoice)->setCurrentIndex(-1);
    EXPECT_FALSE(Window().ReadWindow(kReadMessageEditor));
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"Offset, minutes: please enter an integer between 0 and 59.",
                                                           "A message must be selected"}));
    Item<QComboBox>(kIdMessageChoice)->setCurrentIndex(0);
    EXPECT_TRUE(Window().ReadWindow(kReadMessageEditor));
    EXPECT_EQ(Window().Values().offsetMinutes, " 5");
    EXPECT_EQ(Window().Values().offsetSeconds, " 7");
    // The schedule is not checked while the editor is.
    SetField(kIdStartHour, "99");
    EXPECT_TRUE(Window().ReadWindow(kReadMessageEditor));
}

// Typing a value out of range says so once for that edit, however many
// rows there are, and the bars stay those of the last good interval.
TEST_F(KestruneDlgTest, AnIntervalOutOfRangeIsSaidOncePerEditAndTheBarsStay)
{
    struct Case {
        int field;
        const char* typed; // key by key: the last good value is the one before the last key
        const char* message;
        const char* lastGoodBar;
        const char* lastGoodInterval;
    };
    // Typing "200" passes through 2 and 20, so the bars stay at 20 minutes, or 1200 s. Typing "75"
    // passes through 7, and with 1 minute in the other field that leaves 1:07, or 67 s.
    const Case cases[] = {
        {kIdIntervalMinutes, "200", "Every, minutes: please enter an integer between 0 and 179.", "1200,",
         "20:00"},
        {kIdIntervalSeconds, "75", "Every, seconds: please enter an integer between 0 and 59.", "67,", "1:07"}};
    for (const auto& [name, offset] : {std::pair{"A", "00:10.0"}, {"B", "00:20.0"}, {"C", "00:30.0"}, {"D", "00:40.0"}}) {
        Record(name, 500);
        ASSERT_TRUE(m_collection.AddCustomOffset(name, false, offset));
    }
    m_collection.SetFrequency("1:00");
    Window().show();
    ASSERT_EQ(List()->GetItemCount(), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Puts a valid interval back before the notices are cleared, so that nothing left over
        // from the case before is counted in this one.
        Item<QLineEdit>(kIdIntervalMinutes)->setText("1");
        Item<QLineEdit>(kIdIntervalSeconds)->setText("0");
        m_notices.notices.clear();
        // Emptying the field gives no notice of its own, otherwise the single text expected below
        // would be two. The keys are then sent one by one, each being a separate edit.
        Item<QLineEdit>(c.field)->clear();
        QTest::keyClicks(Item<QLineEdit>(c.field), c.typed);
        EXPECT_EQ(m_notices.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(List()->GetItemCount(), 4);
        EXPECT_TRUE(TimingOf("A").startsWith(c.lastGoodBar)) << TimingOf("A").toStdString();
        EXPECT_EQ(m_collection.GetFrequency(), c.lastGoodInterval);
    }
    m_notices.notices.clear();
    // The minutes already read 1 after the last case, so this line changes nothing; the seconds
    // going from 75 to 30 make the interval valid again, and the bars follow to 90 s.
    Item<QLineEdit>(kIdIntervalMinutes)->setText("1");
    Item<QLineEdit>(kIdIntervalSeconds)->setText("30");
    EXPECT_TRUE(m_notices.notices.empty());
    EXPECT_TRUE(TimingOf("A").startsWith("90,")) << TimingOf("A").toStdString();
}

TEST_F(KestruneDlgTest, FinishingMessageIsListedByItsEffectiveTime)
{
    Record("Finish", 5000);
    Record("Start", 1000);
    // Finishing at 1:00 with a length of 5 s means starting at 0:55, one second before "Start" at
    // 0:56. The rows go by that real start, so "Finish" comes first although the time written for
    // it is the later one.
    ASSERT_TRUE(m_collection.AddCustomOffset("Finish", true, "01:00.0"));
    ASSERT_TRUE(m_collection.AddCustomOffset("Start", false, "00:56.0"));
    Window();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Finish", "Start"}));
    EXPECT_EQ(TimingOf("Finish"), "60,5.000000,55.000000,0");
    EXPECT_EQ(List()->GetItemText(0, 1), "5.00");
    EXPECT_EQ(List()->GetItemText(1, 1), "1.00");
}

TEST_F(KestruneDlgTest, AfterChainsStartWhereTheirPredecessorsEnd)
{
    Record("First", 4000);
    Record("Second", 2500);
    Record("Third", 800);
    // First runs from 10 s for 4 s, so Second starts at 14; Second takes 2.5 s, so Third starts at
    // 16.5. An error in one length would shift every later start in the chain.
    ASSERT_TRUE(m_collection.AddCustomOffset("First", false, "00:10.0"));
    ASSERT_TRUE(m_collection.AddCustomAfter("Second", "First"));
    ASSERT_TRUE(m_collection.AddCustomAfter("Third", "Second"));
    Window();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(TimingOf("Second"), "60,2.500000,14.000000,1");
    EXPECT_EQ(TimingOf("Third"), "60,0.800000,16.500000,1");
    EXPECT_EQ(List()->GetItemText(2, 1), "0.80");

    // A new interval redraws the bars at once.
    SetField(kIdIntervalMinutes, "2");
    EXPECT_EQ(TimingOf("First"), "120,4.000000,10.000000,0");
}

TEST_F(KestruneDlgTest, BrokenOrLoopedChainsStillPlaceTheirRows)
{
    Record("Orphan", 1000);
    Record("Ping", 1000);
    Record("Pong", 1000);
    // "Nobody" is not in the collection, so there is no end to start from: the row is placed at 0
    // s and still marked as an After message.
    ASSERT_TRUE(m_collection.AddCustomAfter("Orphan", "Nobody"));
    // Each of these two names the other, so following the chain back never reaches a first
    // message. Placing the rows has to stop all the same, and keep both in the list.
    ASSERT_TRUE(m_collection.AddCustomAfter("Ping", "Pong"));
    ASSERT_TRUE(m_collection.AddCustomAfter("Pong", "Ping"));
    Window();
    EXPECT_EQ(List()->GetItemCount(), 3);
    EXPECT_EQ(TimingOf("Orphan"), "60,1.000000,0.000000,1");
}

// However many recordings are missing, opening the window says so once: how
// many, the first few by name with the file looked for, and how many more.
TEST_F(KestruneDlgTest, MissingRecordingsAreSaidInOneNotice)
{
    struct Case {
        int missing;
        int named;          // the messages the notice names
        const char* ending; // how it ends; empty: no count line
    };
    // Up to five messages are named. With eight missing, Gone 1 to Gone 5 are named and the last
    // line counts the other 8 - 5 = 3. The number of messages opens the text only when more than
    // one is missing.
    const Case cases[] = {{1, 1, ""}, {3, 3, ""}, {8, 5, "and 3 more."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        CRecordCollection collection;
        for (int i = 1; i <= c.missing; ++i)
            ASSERT_TRUE(collection.AddCustomOffset("Gone " + std::to_string(i), false, "00:1" + std::to_string(i) + ".0"));
        m_notices.notices.clear();
        // Each case has its own collection, so it builds its own window here; `Window()` would
        // keep returning the one made for the fixture's collection.
        CKestruneDlg window(collection);
        ASSERT_EQ(m_notices.notices.size(), 1u) << ::testing::PrintToString(m_notices.Texts());
        const std::string& text = m_notices.notices[0].text;
        EXPECT_EQ(m_notices.notices[0].icon, NoticeIcon::Warning);
        EXPECT_EQ(text.find(std::to_string(c.missing) + " messages"), c.missing > 1 ? 0u : std::string::npos) << text;
        for (int i = 1; i <= c.missing; ++i) {
            const std::string name = "Problem with Gone " + std::to_string(i) + ": " + m_folders.Custom("Gone " + std::to_string(i) + ".wav");
            // Works both ways: a message within the limit has to be in the text with its file, and
            // one beyond it must not appear.
            EXPECT_EQ(text.find(name) != std::string::npos, i <= c.named) << text;
        }
        EXPECT_TRUE(QString::fromStdString(text).endsWith(c.ending)) << text;
        // Missing files do not cost a message its row, not even those that the notice leaves
        // unnamed.
        EXPECT_EQ(qobject_cast<CListCtrlEx*>(window.GetDlgItem(kIdMessageList))->GetItemCount(), c.missing);
    }
}

// Each chain of After messages follows its first message; the first
// messages go by the time they really start, whatever order they come in.
TEST_F(KestruneDlgTest, ChainsFollowTheirFirstMessageInTimeOrder)
{
    for (const char* name : {"Late", "LateNext", "Early", "EarlyNext", "EarlyLast"})
        Record(name, 1000);
    CRecording* late = m_collection.AddCustomOffset("Late", false, "00:30.0");
    CRecording* lateNext = m_collection.AddCustomAfter("LateNext", "Late");
    CRecording* early = m_collection.AddCustomOffset("Early", true, "00:30.5"); // starts at 00:29.5
    CRecording* earlyNext = m_collection.AddCustomAfter("EarlyNext", "Early");
    CRecording* earlyLast = m_collection.AddCustomAfter("EarlyLast", "EarlyNext");
    ASSERT_TRUE(late && lateNext && early && earlyNext && earlyLast);
    EXPECT_EQ(Window().PlaceRows({late, lateNext, early, earlyNext, earlyLast}),
              (std::vector<CRecording*>{early, earlyNext, earlyLast, late, lateNext}));
    // The same five messages, now with followers ahead of the ones they follow. The result must
    // not change, so each chain has to be put together from its links and not from the order
    // given.
    EXPECT_EQ(Window().PlaceRows({earlyLast, lateNext, earlyNext, late, early}),
              (std::vector<CRecording*>{early, earlyNext, earlyLast, late, lateNext}));
}

// A starts at 10 s; B finishes at 11 s and lasts 1 s, so it starts at 10 s as well. With equal
// starts the order passed in decides, which is why the two calls give opposite results. A sort
// that is not stable could swap them.
TEST_F(KestruneDlgTest, EqualEffectiveTimesKeepTheirInsertionOrder)
{
    Record("A", 5000);
    Record("B", 1000);
    CRecording* a = m_collection.AddCustomOffset("A", false, "00:10.0");
    CRecording* b = m_collection.AddCustomOffset("B", true, "00:11.0");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Window().PlaceRows({b, a}), (std::vector<CRecording*>{b, a}));
    EXPECT_EQ(Window().PlaceRows({a, b}), (std::vector<CRecording*>{a, b}));
}

// With no voice files to measure, the spoken time has length 0, yet it keeps its place at 20 s,
// after Intro at 5 s although it was added first.
TEST_F(KestruneDlgTest, SpokenTimeWithoutClockVoiceStillGetsItsRow)
{
    Record("Intro", 3000);
    ASSERT_TRUE(m_collection.AddTimeOffset(false, "00:20.0", "00"));
    ASSERT_TRUE(m_collection.AddCustomOffset("Intro", false, "00:05.0"));
    Window();
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"Intro", "Time Message 1"}));
    EXPECT_EQ(List()->GetItemText(1, 1), "0.00");
    EXPECT_EQ(TimingOf("Time Message 1"), "60,0.000000,20.000000,0");
}

// Each stored time is split at its colon and shown as it stands, so the minutes of "9:05" stay
// "05" and the hour gets no leading zero.
TEST_F(KestruneDlgTest, ScheduleFieldsComeFromTheCollection)
{
    m_collection.SetStartTime("9:05");
    m_collection.SetStopTime("17:30");
    m_collection.SetFrequency("7:30");
    m_collection.SetFileName("/tmp/show.mp3");
    Window();
    EXPECT_EQ(Item<QLineEdit>(kIdStartHour)->text(), "9");
    EXPECT_EQ(Item<QLineEdit>(kIdStartMinute)->text(), "05");
    EXPECT_EQ(Item<QLineEdit>(kIdStopHour)->text(), "17");
    EXPECT_EQ(Item<QLineEdit>(kIdStopMinute)->text(), "30");
    EXPECT_EQ(Item<QLineEdit>(kIdIntervalMinutes)->text(), "7");
    EXPECT_EQ(Item<QLineEdit>(kIdIntervalSeconds)->text(), "30");
    EXPECT_EQ(Item<QLineEdit>(kIdOutputFile)->text(), "/tmp/show.mp3");
}

TEST_F(KestruneDlgTest, ExitKeepsTheFieldsAsTypedAndTheInterval)
{
    Window();
    SetSchedule("8", "15", "9", "45");
    SetField(kIdOutputFile, "morning.wav");
    SetField(kIdIntervalMinutes, "5");
    // Leaving does not check or fill the fields: the two parts are joined around a colon as typed,
    // so 5 minutes with empty seconds are stored as "5:".
    SetField(kIdIntervalSeconds, "");
    Window().GetCommand(ID_FILE_EXIT)->trigger();
    EXPECT_EQ(Window().result(), QDialog::Accepted);
    EXPECT_EQ(m_collection.GetStartTime(), "8:15");
    EXPECT_EQ(m_collection.GetStopTime(), "9:45");
    EXPECT_EQ(m_collection.GetFileName(), "morning.wav");
    EXPECT_EQ(m_collection.GetFrequency(), "5:");
}

// The stop hour 99 raises no notice while it is typed and is stored as "99:45". The interval
// behaves differently: it is checked on each change, so 999 minutes are refused at once and the
// 1:00 from before stays in the collection after closing.
TEST_F(KestruneDlgTest, ClosingTheWindowKeepsTheLastValidatedInterval)
{
    Window().show();
    SetSchedule("8", "15", "99", "45");
    SetField(kIdIntervalMinutes, "999");
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"Every, minutes: please enter an integer between 0 and 179."}));
    m_notices.notices.clear();
    Window().close();
    EXPECT_EQ(m_collection.GetStopTime(), "99:45");
    EXPECT_EQ(m_collection.GetFrequency(), "1:00");
    EXPECT_TRUE(m_notices.notices.empty()); // closing checks nothing
}

// A `QDialog` closes on Escape unless that is overridden, so the main window has to handle the key
// itself to stay open.
TEST_F(KestruneDlgTest, EscapeDoesNotEndTheProgram)
{
    Window().show();
    QTest::keyClick(&Window(), Qt::Key_Escape);
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(KestruneDlgTest, F1OpensTopic10AndHelpTheContents)
{
    Window().show();
    // Qt matches a window's shortcuts only while that window is active, so it is made active
    // before F1 is sent, and the help window likewise before Escape.
    QApplication::setActiveWindow(&Window());
    QTest::keyClick(Window().GetDlgItem(kIdStartHour), Qt::Key_F1);
    auto* help = Window().findChild<CHelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->CurrentAnchor(), "main-window");
    Window().GetCommand(ID_HELP_HELP)->trigger();
    EXPECT_EQ(help->CurrentAnchor(), "");
    // The second request reuses the help window that F1 opened and moves it to the top, where the
    // anchor is empty; a second window would be counted here.
    EXPECT_EQ(Window().findChildren<CHelpWindow*>().size(), 1);
    QApplication::setActiveWindow(help);
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(Window().isVisible());
}

// Enter in a field moves to the next one: it never presses Add (the
// default button), which would refuse the half-made message.
TEST_F(KestruneDlgTest, EnterInAScheduleOrTimingFieldMovesOnAndAddsNothing)
{
    const std::pair<int, int> fields[] = {{kIdStartHour, kIdStartMinute},
                                          {kIdIntervalSeconds, kIdOutputFile},
                                          {kIdOffsetMinutes, kIdOffsetSeconds},
                                          {kIdOffsetTenths, kIdAdd}}; // After is off with no messages
    Window().show();
    QApplication::setActiveWindow(&Window());
    // With no message chosen, pressing Add would give a notice. An Enter that reached the default
    // button would therefore show up in the check below.
    Item<QComboBox>(kIdMessageChoice)->setCurrentIndex(-1); // Add would refuse: no message chosen
    for (const auto& [field, next] : fields) {
        Item<QLineEdit>(field)->setFocus();
        QTest::keyClick(Item<QLineEdit>(field), Qt::Key_Return);
        // The text after `<<` is evaluated only when the check fails, so `front()` is not called
        // on an empty list.
        EXPECT_TRUE(m_notices.notices.empty()) << field << ": " << m_notices.notices.front().text;
        EXPECT_EQ(QApplication::focusWidget(), Window().GetDlgItem(next)) << field;
    }
    EXPECT_EQ(m_collection.GetCount(), 0);
}

// In update mode Escape gives up the change and nothing more: Add gets its name back, the list can
// be used again, and the window stays open.
TEST_F(KestruneDlgTest, EscapeLeavesUpdateModeAsCancelDoes)
{
    Record("Intro", 1000);
    ASSERT_TRUE(m_collection.AddCustomOffset("Intro", false, "00:10.0"));
    Window().show();
    SelectRows({0});
    Item<QPushButton>(kIdModify)->click();
    ASSERT_TRUE(Window().IsModifying());
    QTest::keyClick(&Window(), Qt::Key_Escape);
    EXPECT_FALSE(Window().IsModifying());
    EXPECT_EQ(Item<QPushButton>(kIdAdd)->text(), "&Add");
    EXPECT_TRUE(Enabled(kIdMessageList));
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(KestruneDlgTest, MenuPromptsShowInTheStatusBarAndControlsHaveTips)
{
    auto* status = Window().findChild<QStatusBar*>();
    ASSERT_NE(status, nullptr);
    QAction* exit = Window().GetCommand(ID_FILE_EXIT);
    // A hovered menu entry tells the menu bar that opened its menu.
    exit->showStatusText(Window().findChild<QMenuBar*>());
    EXPECT_EQ(status->currentMessage(), "Leave the program");
    for (int id : {kIdStartHour, kIdStopMinute, kIdIntervalMinutes, kIdOutputFile, kIdBrowse, kIdMessageList, kIdCreate,
                   kIdPlayOutput, kIdAdd, kIdCancelUpdate, kIdOffsetTenths, kIdRecord, kIdAmplify, kIdDampen})
        EXPECT_FALSE(Window().GetDlgItem(id)->toolTip().isEmpty()) << id;
}

// Each row says when its message sounds; a bar left empty because the
// message falls outside the interval says why.
TEST_F(KestruneDlgTest, EachRowSaysWhenItsMessageSounds)
{
    Record("Go", 1000);
    Record("Late", 500);
    Record("End", 2000);
    ASSERT_TRUE(m_collection.AddCustomOffset("Go", false, "00:00.0"));
    ASSERT_TRUE(m_collection.AddCustomOffset("End", true, "01:00.0"));
    ASSERT_TRUE(m_collection.AddCustomOffset("Late", false, "01:30.0"));
    // The "1" is the number of minutes added to the time of the start. The schedule starts at
    // 9:59, so the voice says 10:00, although the message sounds right after Go, 1 s in, at
    // 09:59:01.
    CTimeRecording* spoken = m_collection.AddTimeAfter("Go", "1");
    ASSERT_NE(spoken, nullptr);
    // The interval decides what is heard: End finishes exactly at 1:00 and still counts as inside,
    // while Late, at 1:30, falls outside and its row says so.
    m_collection.SetFrequency("1:00");
    m_collection.SetStartTime("9:59");
    Window();
    const std::pair<std::string, QString> rows[] = {
        {"Go", "Starting 00:00.0"},
        {spoken->GetName(), "After Go +00:01.0, says the start's time + 1 min: 10:00 at 09:59:01"},
        {"End", "Finishing 01:00.0"},
        {"Late", "Starting 01:30.0 (outside the interval: not heard)"},
    };
    for (const auto& [name, text] : rows) {
        // A name that is not in the list leaves `row` at the number of rows, and the ASSERT then
        // ends the test before a row that does not exist is read.
        int row = 0;
        while (row < List()->GetItemCount() && List()->GetItemText(row, 0).toStdString() != name)
            ++row;
        ASSERT_LT(row, List()->GetItemCount()) << name;
        EXPECT_EQ(List()->GetItemText(row, 3), text) << name;
        EXPECT_EQ(List()->topLevelItem(row)->toolTip(2), text) << name;
    }
}

// The About box gives the version kestrune-cli --version gives, and no
// warning left from testing.
TEST_F(KestruneDlgTest, AboutShowsTheProgramsVersion)
{
    CAboutBox about(&Window());
    QStringList texts;
    for (QLabel* label : about.findChildren<QLabel*>())
        texts << label->text();
    // `contains` on a list of strings wants a whole label equal to this text, so a label with
    // anything before or after the version does not match.
    EXPECT_TRUE(texts.contains(QStringLiteral("Version " KESTRUNE_VERSION))) << texts.join("|").toStdString();
    EXPECT_FALSE(texts.join(" ").contains("beta", Qt::CaseInsensitive));
}

TEST_F(KestruneDlgTest, TheWindowOpensWhereAndAsLargeAsItWasLeft)
{
    Window().show();
    // Larger, within the screen's area (room left for a title bar).
    const QSize area = QApplication::primaryScreen()->availableSize() - QSize(0, 32);
    // The larger size is first cut to the screen and then raised to the minimum, so on a very
    // small screen the minimum wins.
    Window().resize((Window().size() + QSize(123, 77)).boundedTo(area).expandedTo(Window().minimumSizeHint()));
    // Takes the size the window really got, which need not be the one asked for.
    const QSize left = Window().size();
    Window().GetCommand(ID_FILE_EXIT)->trigger();
    // The first window still exists in `m_dlg`, so the size must have been saved by leaving the
    // program and not by destroying the window. The new one has to take it up while it is being
    // built, before it is shown.
    CKestruneDlg again(m_collection);
    EXPECT_EQ(again.size(), left);
}

} // namespace
