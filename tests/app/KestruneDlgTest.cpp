#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/HelpWindow.h"
#include "app/KestruneDlg.h"
#include "core/AppPaths.h"
#include "model/RecordCollection.h"
#include "model/CustomRecording.h"
#include "model/Recording.h"
#include "tests/model/ModelTestSupport.h"
#include "ui/ListCtrlEx.h"

namespace {

class KestruneDlgTest : public ::testing::Test {
protected:
    // A recording of the given length in the custom folder.
    void Record(const std::string& name, int milliseconds)
    {
        WriteSilentWav(m_folders.Custom(name + ".wav"), milliseconds);
    }
    CKestruneDlg& Window()
    {
        if (!m_dlg)
            m_dlg = std::make_unique<CKestruneDlg>(m_collection);
        return *m_dlg;
    }
    template <class T>
    T* Item(int id)
    {
        auto* control = qobject_cast<T*>(Window().GetDlgItem(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    bool Enabled(int id) { return Window().GetDlgItem(id)->isEnabled(); }
    CListCtrlEx* List() { return Item<CListCtrlEx>(1002); }
    std::vector<std::string> RowNames()
    {
        std::vector<std::string> names;
        for (int row = 0; row < List()->GetItemCount(); ++row)
            names.push_back(List()->GetItemText(row, 0).toStdString());
        return names;
    }
    QString TimingOf(const std::string& name)
    {
        for (int row = 0; row < List()->GetItemCount(); ++row)
            if (List()->GetItemText(row, 0).toStdString() == name)
                return List()->GetItemText(row, 2);
        return {};
    }
    void SetField(int id, const char* text) { Item<QLineEdit>(id)->setText(QString::fromUtf8(text)); }
    void SetSchedule(const char* startHour, const char* startMinute, const char* stopHour, const char* stopMinute)
    {
        SetField(1038, startHour);
        SetField(1039, startMinute);
        SetField(1041, stopHour);
        SetField(1042, stopMinute);
    }
    void SelectRows(std::initializer_list<int> rows)
    {
        List()->clearSelection();
        for (int row : rows) {
            List()->setCurrentItem(List()->topLevelItem(row), 0, QItemSelectionModel::Select);
        }
        Window().UpdateControls();
    }

    ModelFolders m_folders;
    RecordingNotifier m_notices;
    CRecordCollection m_collection;
    std::unique_ptr<CKestruneDlg> m_dlg;
};

TEST_F(KestruneDlgTest, EveryControlOfTheTemplateIsThereWithItsNumber)
{
    for (int id : {1038, 1061, 1039, 1041, 1062, 1042, 1027, 1028, 1074, 1049, 1050, 1002, 1016, 1017, 1026, 1019,
                   1020, 1005, 1004, 1006, 1043, 1021, 1060, 1024, 1025, 1065, 1046, 1022, 1008, 1003, 1007, 1048,
                   1001, 1000, 1054, 1051, 1055})
        EXPECT_NE(Window().GetDlgItem(id), nullptr) << id;
    for (int command : {32771, 32772, 32773, 32774, 32777, 32778, 32780, 32781})
        EXPECT_NE(Window().GetCommand(command), nullptr) << command;
    EXPECT_EQ(Window().GetCommand(ID_FILE_EXIT)->statusTip(), "Leave the program");
    EXPECT_EQ(Window().windowTitle(), "Kestrune");
}

TEST_F(KestruneDlgTest, ControlsSitAtTheirDialogUnits)
{
    CKestruneDlg& dlg = Window();
    // Two controls of the same size in dialog units have the same pixel size,
    // and the list lies inside the Schedule frame, left of the Browse button's right edge.
    EXPECT_EQ(dlg.GetDlgItem(1016)->size(), dlg.GetDlgItem(1020)->size());
    EXPECT_LT(dlg.GetDlgItem(1038)->x(), dlg.GetDlgItem(1039)->x());
    EXPECT_EQ(dlg.GetDlgItem(1038)->y(), dlg.GetDlgItem(1049)->y());
    EXPECT_EQ(dlg.GetDlgItem(1061)->width(), 3); // separators narrowed
    EXPECT_EQ(dlg.GetDlgItem(1048)->size(), QSize(12, 12));
    const QRect list = dlg.GetDlgItem(1002)->geometry();
    EXPECT_LT(list.right(), dlg.GetDlgItem(1050)->geometry().right());
    EXPECT_LT(list.bottom(), dlg.GetDlgItem(1016)->y());
}

TEST_F(KestruneDlgTest, EmptyCollectionLeavesOnlyTheOffsetTimingAndNoRowCommands)
{
    CKestruneDlg& dlg = Window();
    EXPECT_EQ(List()->GetItemCount(), 0);
    EXPECT_FALSE(Enabled(1022));
    EXPECT_TRUE(Item<QRadioButton>(1021)->isChecked());
    for (int id : {1016, 1017, 1026, 1007, 1019, 1020, 1000, 1054, 1051, 1055})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_FALSE(dlg.GetCommand(ID_FILE_CREATE)->isEnabled());
    EXPECT_TRUE(Enabled(1003));
    EXPECT_EQ(Item<QPushButton>(1003)->text(), "Add");
    EXPECT_EQ(Item<QLineEdit>(1027)->text(), "1");
    EXPECT_EQ(Item<QLineEdit>(1028)->text(), "00");
    EXPECT_EQ(Item<QComboBox>(1060)->currentText(), "Starting");
}

TEST_F(KestruneDlgTest, OutputFieldEnablesCreateAndAnExistingFilePlay)
{
    Window();
    SetField(1049, m_folders.Custom("missing.wav").c_str());
    EXPECT_TRUE(Enabled(1019));
    EXPECT_TRUE(Window().GetCommand(ID_FILE_CREATE)->isEnabled());
    EXPECT_FALSE(Enabled(1020));
    Record("made", 100);
    SetField(1049, m_folders.Custom("made.wav").c_str());
    EXPECT_TRUE(Enabled(1020));
    EXPECT_EQ(Window().m_strOutputFile, m_folders.Custom("made.wav"));
    SetField(1049, "");
    EXPECT_FALSE(Enabled(1019));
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
    EXPECT_TRUE(Enabled(1022));
    EXPECT_EQ(Item<QComboBox>(1008)->currentText(), "Outro"); // Intro is followed already

    SelectRows({0});
    EXPECT_TRUE(Enabled(1016));
    EXPECT_TRUE(Enabled(1017));
    EXPECT_FALSE(Enabled(1026)); // Outro follows Intro
    SelectRows({1});
    EXPECT_TRUE(Enabled(1026));
    SelectRows({0, 1});
    EXPECT_TRUE(Enabled(1016));
    EXPECT_FALSE(Enabled(1017));
    EXPECT_FALSE(Enabled(1026));

    Window().m_bModify = true;
    Window().UpdateControls();
    for (int id : {1016, 1017, 1026, 1002, 1004, 1005, 1006})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(1007));
    EXPECT_EQ(Item<QPushButton>(1003)->text(), "Update");
}

TEST_F(KestruneDlgTest, TimingAndContentRadiosDriveTheirFields)
{
    Record("Intro", 2000);
    ASSERT_TRUE(m_collection.AddCustomOffset("Intro", false, "00:10.0"));
    Window();
    Item<QComboBox>(1060)->setCurrentIndex(1);
    QTest::mouseClick(Item<QRadioButton>(1022), Qt::LeftButton);
    EXPECT_FALSE(Item<QRadioButton>(1021)->isChecked());
    EXPECT_TRUE(Enabled(1008));
    for (int id : {1060, 1024, 1025, 1046})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(Item<QComboBox>(1060)->currentText(), "Starting");
    EXPECT_TRUE(Enabled(1003)); // the After choice shows Intro

    QTest::mouseClick(Item<QRadioButton>(1006), Qt::LeftButton);
    EXPECT_FALSE(Enabled(1004));
    EXPECT_TRUE(Enabled(1043));

    Item<QComboBox>(1001)->setEditText("hello");
    for (int id : {1000, 1054, 1051, 1055})
        EXPECT_TRUE(Enabled(id)) << id;
}

struct RangeCase {
    int field;
    const char* text;
    const char* message;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.field << " = " << c.text; }

class ScheduleRange : public KestruneDlgTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ScheduleRange, OutOfRangeFieldIsRefusedWithItsBounds)
{
    const RangeCase& c = GetParam();
    SetSchedule("14", "00", "15", "30");
    SetField(1049, "out.mp3");
    SetField(c.field, c.text);
    m_notices.notices.clear();
    EXPECT_FALSE(Window().ReadWindow());
    ASSERT_EQ(m_notices.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(m_notices.notices[0].icon, NoticeIcon::Information);
    EXPECT_EQ(Window().focusWidget(), Window().GetDlgItem(c.field));
    EXPECT_EQ(Item<QLineEdit>(c.field)->text(), c.text); // the typed value stays
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ScheduleRange,
    ::testing::Values(RangeCase{1038, "24", "Please enter an integer between 0 and 23."},
                      RangeCase{1039, "60", "Please enter an integer between 0 and 59."},
                      RangeCase{1041, "99", "Please enter an integer between 0 and 23."},
                      RangeCase{1042, "75", "Please enter an integer between 0 and 59."},
                      RangeCase{1027, "180", "Please enter an integer between 0 and 179."},
                      RangeCase{1028, "60", "Please enter an integer between 0 and 59."}));

TEST_F(KestruneDlgTest, IntervalIsFilledAndStoredWhenTheScheduleReads)
{
    SetSchedule("9", "5", "17", "30");
    SetField(1049, "show.mp3");
    SetField(1027, "");
    SetField(1028, "5");
    EXPECT_TRUE(Window().ReadWindow());
    EXPECT_EQ(m_collection.GetFrequency(), "0:05");
    SetField(1027, "179");
    SetField(1028, "");
    EXPECT_TRUE(Window().ReadWindow());
    EXPECT_EQ(m_collection.GetFrequency(), "179:00");
    EXPECT_TRUE(m_notices.notices.empty());
}

TEST_F(KestruneDlgTest, StartMustNotBeAfterStopWhenCreating)
{
    SetField(1049, "show.wav");
    Window().m_bCheckStartStop = true;
    SetSchedule("14", "00", "14", "00");
    EXPECT_TRUE(Window().ReadWindow());
    SetSchedule("14", "00", "13", "59");
    EXPECT_FALSE(Window().ReadWindow());
    EXPECT_EQ(m_notices.Texts(), std::vector<std::string>{"Start must be before end."});
    EXPECT_EQ(m_notices.notices[0].icon, NoticeIcon::Information);
    EXPECT_EQ(Window().focusWidget(), Window().GetDlgItem(1038));
    Window().m_bCheckStartStop = false;
    EXPECT_TRUE(Window().ReadWindow()); // only Create asks for the order
}

TEST_F(KestruneDlgTest, OutputFileNameIsChecked)
{
    SetSchedule("14", "00", "15", "00");
    SetField(1049, "show?.mp3");
    EXPECT_FALSE(Window().ReadWindow());
    EXPECT_EQ(m_notices.Texts(), std::vector<std::string>{"'show?.mp3' is not a valid PC file name"});
    EXPECT_EQ(Window().focusWidget(), Window().GetDlgItem(1049));
    Window().m_bNoFileNameCheck = true;
    EXPECT_TRUE(Window().ReadWindow());
}

TEST_F(KestruneDlgTest, MessageEditorReadChecksOffsetAndChoice)
{
    Window().m_bCheckMessage = true;
    SetField(1024, "60");
    EXPECT_FALSE(Window().ReadWindow());
    SetField(1024, "5");
    SetField(1025, "7");
    Item<QComboBox>(1004)->setCurrentIndex(-1);
    EXPECT_FALSE(Window().ReadWindow());
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"Please enter an integer between 0 and 59.",
                                                           "A message must be selected"}));
    Item<QComboBox>(1004)->setCurrentIndex(0);
    EXPECT_TRUE(Window().ReadWindow());
    EXPECT_EQ(Window().m_strOffsetMinutes, " 5");
    EXPECT_EQ(Window().m_strOffsetSeconds, " 7");
    // The schedule is not checked while the editor is.
    SetField(1038, "99");
    EXPECT_TRUE(Window().ReadWindow());
}

TEST_F(KestruneDlgTest, FinishingMessageIsListedByItsEffectiveTime)
{
    Record("Finish", 5000);
    Record("Start", 1000);
    ASSERT_TRUE(m_collection.AddCustomOffset("Finish", true, "01:00.0"));
    ASSERT_TRUE(m_collection.AddCustomOffset("Start", false, "00:56.0"));
    Window();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Finish", "Start"}));
    EXPECT_EQ(TimingOf("Finish"), "SPECIAL:60,5.000000,55.000000,0");
    EXPECT_EQ(List()->GetItemText(0, 1), "5.00");
    EXPECT_EQ(List()->GetItemText(1, 1), "1.00");
}

TEST_F(KestruneDlgTest, AfterChainsStartWhereTheirPredecessorsEnd)
{
    Record("First", 4000);
    Record("Second", 2500);
    Record("Third", 800);
    ASSERT_TRUE(m_collection.AddCustomOffset("First", false, "00:10.0"));
    ASSERT_TRUE(m_collection.AddCustomAfter("Second", "First"));
    ASSERT_TRUE(m_collection.AddCustomAfter("Third", "Second"));
    Window();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(TimingOf("Second"), "SPECIAL:60,2.500000,14.000000,1");
    EXPECT_EQ(TimingOf("Third"), "SPECIAL:60,0.800000,16.500000,1");
    EXPECT_EQ(List()->GetItemText(2, 1), "0.80");

    // A new interval redraws the bars at once.
    SetField(1027, "2");
    EXPECT_EQ(TimingOf("First"), "SPECIAL:120,4.000000,10.000000,0");
}

TEST_F(KestruneDlgTest, BrokenOrLoopedChainsStillPlaceTheirRows)
{
    Record("Orphan", 1000);
    Record("Ping", 1000);
    Record("Pong", 1000);
    ASSERT_TRUE(m_collection.AddCustomAfter("Orphan", "Nobody"));
    ASSERT_TRUE(m_collection.AddCustomAfter("Ping", "Pong"));
    ASSERT_TRUE(m_collection.AddCustomAfter("Pong", "Ping"));
    Window();
    EXPECT_EQ(List()->GetItemCount(), 3);
    EXPECT_EQ(TimingOf("Orphan"), "SPECIAL:60,1.000000,0.000000,1");
}

TEST_F(KestruneDlgTest, EqualEffectiveTimesKeepTheirInsertionOrder)
{
    Record("A", 5000);
    Record("B", 1000);
    CRecording* a = m_collection.AddCustomOffset("A", false, "00:10.0");
    CRecording* b = m_collection.AddCustomOffset("B", true, "00:11.0");
    ASSERT_TRUE(a && b);
    Window();
    List()->DeleteAllItems();
    Window().InsertRow(b);
    Window().InsertRow(a);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"B", "A"}));
    List()->DeleteAllItems();
    Window().InsertRow(a);
    Window().InsertRow(b);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(KestruneDlgTest, SpokenTimeWithoutClockVoiceStillGetsItsRow)
{
    Record("Intro", 3000);
    ASSERT_TRUE(m_collection.AddTimeOffset(false, "00:20.0", "00"));
    ASSERT_TRUE(m_collection.AddCustomOffset("Intro", false, "00:05.0"));
    Window();
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"Intro", "Time Message 1"}));
    EXPECT_EQ(List()->GetItemText(1, 1), "0.00");
    EXPECT_EQ(TimingOf("Time Message 1"), "SPECIAL:60,0.000000,20.000000,0");
}

TEST_F(KestruneDlgTest, ScheduleFieldsComeFromTheCollection)
{
    m_collection.SetStartTime("9:05");
    m_collection.SetStopTime("17:30");
    m_collection.SetFrequency("7:30");
    m_collection.SetFileName("/tmp/show.mp3");
    Window();
    EXPECT_EQ(Item<QLineEdit>(1038)->text(), "9");
    EXPECT_EQ(Item<QLineEdit>(1039)->text(), "05");
    EXPECT_EQ(Item<QLineEdit>(1041)->text(), "17");
    EXPECT_EQ(Item<QLineEdit>(1042)->text(), "30");
    EXPECT_EQ(Item<QLineEdit>(1027)->text(), "7");
    EXPECT_EQ(Item<QLineEdit>(1028)->text(), "30");
    EXPECT_EQ(Item<QLineEdit>(1049)->text(), "/tmp/show.mp3");
}

TEST_F(KestruneDlgTest, ExitKeepsTheFieldsAsTypedAndTheInterval)
{
    Window();
    SetSchedule("8", "15", "9", "45");
    SetField(1049, "morning.wav");
    SetField(1027, "5");
    SetField(1028, "");
    Window().GetCommand(ID_FILE_EXIT)->trigger();
    EXPECT_EQ(Window().result(), QDialog::Accepted);
    EXPECT_EQ(m_collection.GetStartTime(), "8:15");
    EXPECT_EQ(m_collection.GetStopTime(), "9:45");
    EXPECT_EQ(m_collection.GetFileName(), "morning.wav");
    EXPECT_EQ(m_collection.GetFrequency(), "5:");
}

TEST_F(KestruneDlgTest, ClosingTheWindowKeepsTheLastValidatedInterval)
{
    Window().show();
    SetSchedule("8", "15", "99", "45");
    SetField(1027, "999");
    Window().close();
    EXPECT_EQ(m_collection.GetStopTime(), "99:45");
    EXPECT_EQ(m_collection.GetFrequency(), "1:00");
    EXPECT_TRUE(m_notices.notices.empty()); // closing checks nothing
}

TEST_F(KestruneDlgTest, EscapeDoesNotEndTheProgram)
{
    Window().show();
    QTest::keyClick(&Window(), Qt::Key_Escape);
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(KestruneDlgTest, F1OpensTopic10AndHelpTheContents)
{
    Window().show();
    QApplication::setActiveWindow(&Window());
    QTest::keyClick(Window().GetDlgItem(1038), Qt::Key_F1);
    auto* help = Window().findChild<CHelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->CurrentAnchor(), "main-window");
    Window().GetCommand(ID_HELP_HELP)->trigger();
    EXPECT_EQ(help->CurrentAnchor(), "");
    EXPECT_EQ(Window().findChildren<CHelpWindow*>().size(), 1);
}

} // namespace
