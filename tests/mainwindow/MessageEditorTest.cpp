#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "model/TimeRecording.h"
#include "tests/mainwindow/MainWindowTestSupport.h"

namespace {

class MessageEditor : public MainWindowTest {
protected:
    // Recordings of these names, each scheduled after the one before; the
    // first 10 s into every start.
    void MakeChain(std::initializer_list<const char*> names)
    {
        const char* previous = nullptr;
        for (const char* name : names) {
            Record(name, 500);
            ASSERT_TRUE(previous ? m_collection.AddCustomAfter(name, previous) != nullptr
                                 : m_collection.AddCustomOffset(name, false, "00:10.0") != nullptr);
            previous = name;
        }
    }
};

// One way of filling the editor and what the collection must then hold.
struct AddCase {
    const char* what;
    bool nextStart;          // content "Next start + " (else "Message")
    const char* choice;      // the message choice, or the minutes typed
    bool after;              // timed After "Base"
    const char* minutes;     // offset fields
    const char* seconds;
    const char* tenths;
    bool finishing;
    bool spoken;             // a spoken time is made
    const char* timing;      // expected timing text (offset cases)
    const char* offsetTime;  // expected minutes text of a spoken time
};

TEST_F(MessageEditor, AddMakesEachKindOfMessageAndListsIt)
{
    const AddCase cases[] = {
        {"recording by offset", false, "Hello", false, "5", "7", "3", true, false, "05:07.3", ""},
        {"recording after", false, "Hello", true, "", "", "", false, false, "", ""},
        {"next minute", false, "<Next Minute>", false, "00", "30", "0", false, true, "00:30.0", "00"},
        {"next minute + 2", false, "<Next Minute + 2>", false, "01", "00", "5", false, true, "01:00.5", "02"},
        {"next start + 15", true, "15", false, "02", "00", "0", false, true, "02:00.0", "15"},
        {"spoken time after", true, "7", true, "", "", "", false, true, "", "7"},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_dlg.reset();
        m_collection.RemoveAllRecords();
        Record("Base", 1000);
        Record("Hello", 500);
        ASSERT_TRUE(m_collection.AddCustomOffset("Base", false, "00:00.0"));
        Window();

        if (c.nextStart) {
            Click(1006);
            SetField(1043, c.choice);
        } else {
            Click(1005);
            Choose(1004, c.choice);
        }
        if (c.after) {
            Click(1022);
            Choose(1008, "Base");
        } else {
            Click(1021);
            SetField(1024, c.minutes);
            SetField(1025, c.seconds);
            SetField(1046, c.tenths);
            Item<QComboBox>(1060)->setCurrentIndex(c.finishing ? 1 : 0);
        }
        Click(1003);
        EXPECT_TRUE(m_notices.notices.empty()) << m_notices.notices.front().text;

        ASSERT_EQ(m_collection.GetCount(), 2);
        CRecording* added = nullptr;
        for (int i = 0; i < 2; ++i)
            if (m_collection.GetAt(i)->GetName() != "Base")
                added = m_collection.GetAt(i);
        ASSERT_NE(added, nullptr);
        EXPECT_GE(RowOf(added->GetName()), 0) << "the new message has its row";
        EXPECT_EQ(added->IsTimeMessage(), c.spoken);
        EXPECT_EQ(added->IsAfterMsg(), c.after);
        if (c.after) {
            EXPECT_EQ(added->GetFollowMsgName(), "Base");
            EXPECT_EQ(RowOf(added->GetName()), RowOf("Base") + 1);
        } else {
            EXPECT_EQ(added->GetTimingTime(), c.timing);
            EXPECT_EQ(added->GetFinishAtTime(), c.finishing);
        }
        if (c.spoken)
            EXPECT_EQ(static_cast<CTimeRecording*>(added)->GetOffsetTime(), c.offsetTime);
        else
            EXPECT_EQ(added->GetName(), "Hello");
        // A recording in use is offered no more; it stays in the name box.
        EXPECT_FALSE(Offers(1004, "Hello") && !c.spoken);
        EXPECT_TRUE(Offers(1001, "Hello"));
    }
}

TEST_F(MessageEditor, AddRefusesWithTheCollectionsReasonAndChangesNothing)
{
    Record("One", 500);
    Record("Two", 500);
    ASSERT_TRUE(m_collection.AddCustomOffset("One", false, "00:10.0"));
    Window();
    Choose(1004, "Two");
    SetField(1024, "0");
    SetField(1025, "10");
    SetField(1046, "0");
    Click(1003);
    ASSERT_EQ(m_notices.Texts(), (std::vector<std::string>{
        "Couldn't add new recording: Record with offset 00:10.0 already exists in record collection."}));
    EXPECT_EQ(m_notices.notices[0].icon, NoticeIcon::Warning);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"One"}));
    EXPECT_EQ(Item<QLineEdit>(1025)->text(), "10") << "the editor keeps its values";
    EXPECT_TRUE(Offers(1004, "Two"));
}

TEST_F(MessageEditor, AddWithoutAChoiceOrWithAnOffsetOutOfRangeIsRefusedByTheRead)
{
    Window(); // no recordings: the message choice selects nothing
    Click(1003);
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"A message must be selected"}));
    Choose(1004, "<Next Minute>");
    SetField(1025, "60");
    Click(1003);
    EXPECT_EQ(m_notices.Texts().back(), "Please enter an integer between 0 and 59.");
    EXPECT_EQ(m_collection.GetCount(), 0);
}

TEST_F(MessageEditor, ModifyFillsTheEditorAndUpdateChangesOnlyTheTiming)
{
    Record("Intro", 1000);
    Record("Other", 500);
    ASSERT_TRUE(m_collection.AddCustomOffset("Intro", true, "01:02.3"));
    ASSERT_TRUE(m_collection.AddCustomOffset("Other", false, "00:40.0"));
    Window();
    SelectRows({"Intro"});
    Click(1017);

    EXPECT_TRUE(Window().m_bModify);
    EXPECT_EQ(Button(1003)->text(), "Update");
    EXPECT_EQ(Item<QComboBox>(1004)->currentText(), "Intro");
    EXPECT_EQ(Item<QLineEdit>(1024)->text(), "01");
    EXPECT_EQ(Item<QLineEdit>(1025)->text(), "02");
    EXPECT_EQ(Item<QLineEdit>(1046)->text(), "3");
    EXPECT_EQ(Item<QComboBox>(1060)->currentText(), "Finishing");
    for (int id : {1002, 1005, 1006, 1004, 1016, 1017, 1026})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(1007));

    // Another message's offset is no obstacle to an update.
    SetField(1024, "0");
    SetField(1025, "40");
    SetField(1046, "0");
    Item<QComboBox>(1060)->setCurrentIndex(0);
    Click(1003);
    EXPECT_TRUE(m_notices.notices.empty());
    EXPECT_FALSE(Window().m_bModify);
    EXPECT_EQ(Button(1003)->text(), "Add");
    CRecording* intro = m_collection.Find("Intro");
    EXPECT_EQ(intro->GetTimingTime(), "00:40.0");
    EXPECT_FALSE(intro->GetFinishAtTime());
    EXPECT_EQ(m_collection.GetCount(), 2);
    EXPECT_TRUE(Enabled(1002));
}

TEST_F(MessageEditor, ModifyOfASpokenTimeAfterAnotherAndUpdateOfItsMinutes)
{
    Record("Lead", 1000);
    ASSERT_TRUE(m_collection.AddCustomOffset("Lead", false, "00:10.0"));
    CTimeRecording* spoken = m_collection.AddTimeAfter("Lead", "3");
    ASSERT_NE(spoken, nullptr);
    Window();
    SelectRows({spoken->GetName().c_str()});
    Click(1017);
    EXPECT_TRUE(Item<QRadioButton>(1006)->isChecked());
    EXPECT_EQ(Item<QLineEdit>(1043)->text(), "3");
    EXPECT_TRUE(Item<QRadioButton>(1022)->isChecked());
    EXPECT_EQ(Item<QComboBox>(1008)->currentText(), "Lead") << "its own predecessor is offered in Update mode";

    SetField(1043, "12");
    Click(1003);
    EXPECT_EQ(spoken->GetOffsetTime(), "12");
    EXPECT_TRUE(spoken->IsAfterMsg());
    EXPECT_EQ(spoken->GetFollowMsgName(), "Lead");
    EXPECT_FALSE(Offers(1008, "Lead")) << "followed again, so not offered outside Update mode";
}

TEST_F(MessageEditor, UpdateReachesItsMessageAfterTheListWasRebuilt)
{
    Record("Intro", 1000);
    ASSERT_TRUE(m_collection.AddCustomOffset("Intro", false, "00:05.0"));
    Window();
    SelectRows({"Intro"});
    Click(1017);
    SetField(1027, "2"); // a new interval rebuilds the list (and drops its selection)
    SetField(1025, "20");
    Click(1003);
    EXPECT_TRUE(m_notices.notices.empty());
    EXPECT_FALSE(Window().m_bModify);
    EXPECT_EQ(m_collection.Find("Intro")->GetTimingTime(), "00:20.0");
}

TEST_F(MessageEditor, UpdateModeKeepsOfferingTheOwnPredecessorAfterARebuild)
{
    MakeChain({"A", "B"});
    Record("C", 500);
    ASSERT_TRUE(m_collection.AddCustomOffset("C", false, "00:30.0"));
    Window();
    SelectRows({"B"});
    Click(1017);
    SetField(1027, "2");
    // Maintenance refills the choice boxes, with the list's selection gone.
    QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
    Window().GetCommand(ID_MESSAGE_MAINTENANCE)->trigger();
    EXPECT_EQ(Item<QComboBox>(1008)->currentText(), "A");
    Click(1003);
    EXPECT_EQ(m_collection.Find("B")->GetFollowMsgName(), "A");
}

TEST_F(MessageEditor, CancelLeavesUpdateModeAndTheMessageAsItWas)
{
    Record("Intro", 1000);
    ASSERT_TRUE(m_collection.AddCustomOffset("Intro", false, "00:05.0"));
    Window();
    SelectRows({"Intro"});
    Click(1017);
    SetField(1025, "30");
    Click(1007);
    EXPECT_FALSE(Window().m_bModify);
    EXPECT_EQ(Button(1003)->text(), "Add");
    EXPECT_FALSE(Enabled(1007));
    EXPECT_TRUE(Enabled(1002));
    EXPECT_EQ(m_collection.Find("Intro")->GetTimingTime(), "00:05.0");
    EXPECT_EQ(Item<QLineEdit>(1025)->text(), "30") << "the fields keep what was typed";
    EXPECT_FALSE(Offers(1004, "Intro")) << "its recording is in use again";
}

TEST_F(MessageEditor, AddAfterPreparesTheEditorToFollowTheSelectedMessage)
{
    Record("A", 1000);
    Record("B", 500);
    ASSERT_TRUE(m_collection.AddCustomOffset("A", false, "00:10.0"));
    Window();
    SelectRows({"A"});
    ASSERT_TRUE(Enabled(1026));
    Click(1026);
    EXPECT_TRUE(Item<QRadioButton>(1022)->isChecked());
    EXPECT_EQ(Item<QComboBox>(1008)->currentText(), "A");
    EXPECT_FALSE(Enabled(1060));
    Choose(1004, "B");
    Click(1003);
    EXPECT_TRUE(m_notices.notices.empty());
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(m_collection.Find("B")->GetFollowMsgName(), "A");

    // A is followed now: no second follower, and no more in the After choice.
    SelectRows({"A"});
    EXPECT_FALSE(Enabled(1026));
    SelectRows({"B"});
    EXPECT_TRUE(Enabled(1026));
    EXPECT_FALSE(Offers(1008, "A"));
}

TEST_F(MessageEditor, DeleteRemovesAWholeChainButRefusesALonePredecessor)
{
    MakeChain({"A", "B", "C"});
    Window();

    SelectRows({"A", "B"});
    Click(1016);
    EXPECT_EQ(m_notices.Texts(),
              (std::vector<std::string>{"Couldn't delete items : A,B. Some recording runs after them."}));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "B", "C"}));

    // The whole chain in one go, in whatever order it is selected.
    SelectRows({"C", "A", "B"});
    Click(1016);
    EXPECT_EQ(m_notices.notices.size(), 1u);
    EXPECT_TRUE(RowNames().empty());
    EXPECT_EQ(m_collection.GetCount(), 0);
    for (const char* name : {"A", "B", "C"})
        EXPECT_TRUE(Offers(1004, name)) << name << " is offered again";
    EXPECT_TRUE(std::filesystem::exists(m_folders.Custom("A.wav"))) << "a recording is never deleted";
}

TEST_F(MessageEditor, DeleteOfTheLastInAChainLeavesTheRest)
{
    MakeChain({"A", "B"});
    Window();
    SelectRows({"B"});
    Click(1016);
    EXPECT_TRUE(m_notices.notices.empty());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(Offers(1008, "A"));
}

TEST_F(MessageEditor, ClockVoiceFilesAreOfferedNowhere)
{
    Record("kshour05", 500);
    Record("ksnum12", 500);
    Record("Talk", 500);
    WriteSilentWav(m_folders.Custom("Upper.WAV"), 500); // *.wav in any case
    Window();
    EXPECT_EQ(Entries(1004), (std::vector<std::string>{"<Next Minute>", "<Next Minute + 1>", "<Next Minute + 2>",
                                                        "<Next Minute + 3>", "Talk", "Upper"}));
    EXPECT_EQ(Entries(1001), (std::vector<std::string>{"Talk", "Upper"}));
}

} // namespace
