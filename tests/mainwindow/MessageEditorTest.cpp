/*
 * Drives the main window's message editor through its widgets and checks what the collection, the
 * list, the choice boxes and the notices hold afterwards. A test first writes silent recordings
 * and fills the collection, then calls Window(), which builds the window on first use, so that it
 * opens over prepared data. It then picks content and timing, fills the fields and clicks kIdAdd,
 * the button that acts as Update once Modify has been clicked. Notices pile up in m_notices until
 * a test clears them, so a count or Texts() also covers earlier clicks. Confirmations are answered
 * by CTestDlg, with yes unless questionAnswer is set to false.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include "model/CallUpRecording.h"
#include "model/TimeRecording.h"
#include "speech/CallUpText.h"
#include "tests/mainwindow/MainWindowTestSupport.h"

namespace {

// Adds chain building to the window fixture. Each test gets a fresh fixture, and with it its own
// folders, collection and window.
class MessageEditor : public MainWindowTest {
protected:
    // Recordings of these names, each scheduled after the one before; the
    // first 10 s into every start.
    void MakeChain(std::initializer_list<const char*> names)
    {
        // Null marks the first name, which has no predecessor. Later it holds the caller's
        // pointer, not a copy, which is enough for the string literals passed here.
        const char* previous = nullptr;
        for (const char* name : names) {
            Record(name, 500);
            // MakeChain({"A", "B", "C"}) puts A at 00:10.0, B after A and C after B. A failed
            // assertion leaves just this helper, not the test that called it.
            ASSERT_TRUE(previous ? m_collection.AddCustomAfter(name, previous) != nullptr
                                 : m_collection.AddCustomOffset(name, false, "00:10.0") != nullptr);
            previous = name;
        }
    }
};

// One way of filling the editor and what the collection must then hold.
struct AddCase {
    // Names the case in the failure trace.
    const char* what;
    bool nextStart;          // content "Next start + " (else "Message")
    // With nextStart it is typed into the minutes field; otherwise it must match an entry of the
    // message choice exactly, angle brackets included.
    const char* choice;      // the message choice, or the minutes typed
    // When true, the three offset fields and finishing are not applied, so those cases leave them
    // empty or false.
    bool after;              // timed After "Base"
    const char* minutes;     // offset fields
    const char* seconds;
    const char* tenths;
    bool finishing;
    // Also decides whether the new message may be cast to CTimeRecording.
    bool spoken;             // a spoken time is made
    // In the collection's padded form: typed 0, 7 and 3 are expected as 00:07.3.
    const char* timing;      // expected timing text (offset cases)
    // Entries of the message choice give two digits (00, 02), while typed minutes stay as typed
    // (15, 7).
    const char* offsetTime;  // expected minutes text of a spoken time
};

// A spoken time says the start's time plus its minutes: the editor and the
// list say so plainly, and a time that is no start is said once at Add and
// at Update.
TEST_F(MessageEditor, ASpokenTimeSaysWhatItSpeaksAndWarnsWhenItIsNoStart)
{
    // Starts fall at 10:00, 10:02, 10:04 and so on, so a spoken time is a start's time only when
    // its added minutes are a multiple of 2.
    m_collection.SetStartTime("10:00");
    m_collection.SetStopTime("11:00");
    m_collection.SetFrequency("2:00");
    Window();
    Click(kIdContentNextStart);
    SetField(kIdNextStartMinutes, "1");
    Click(kIdTimingOffset);
    SetField(kIdOffsetMinutes, "00");
    SetField(kIdOffsetSeconds, "45");
    SetField(kIdOffsetTenths, "0");
    // The hint follows the fields before anything is added. For the first start it speaks 10:00 +
    // 1 min = 10:01, and is heard 45 s after that start, at 10:00:45.
    EXPECT_EQ(Item<QLabel>(kIdSpokenTimeHint)->text(), "It says the start's time + 1 min: 10:01 at 10:00:45.");
    Click(kIdAdd);
    const std::string warning = "This spoken time is not a start: it says the start's time + 1 min: 10:01 for the "
                                "10:00 start, and the starts are 2:00 apart. Set its minutes to a multiple of the "
                                "interval to speak a start's time.";
    // 1 is not a multiple of the 2-minute interval, so Add warns. The warning is no refusal: the
    // row is there in the next check.
    EXPECT_EQ(m_notices.Texts(), std::vector<std::string>{warning});
    ASSERT_EQ(List()->GetItemCount(), 1);
    EXPECT_EQ(List()->GetItemText(0, 3), "Starting 00:45.0, says the start's time + 1 min: 10:01 at 10:00:45");

    // Changed to a start: nothing to say; back to 0 minutes, the start itself.
    SelectRows({List()->GetItemText(0, 0).toUtf8().constData()});
    Click(kIdModify);
    SetField(kIdNextStartMinutes, "2");
    // In Update mode the same button stores the change. 10:00 + 2 min = 10:02 is a start, so no
    // warning is due.
    Click(kIdAdd);
    // The one notice is still the warning from Add, since nothing cleared it; the Update added
    // none.
    EXPECT_EQ(m_notices.notices.size(), 1u);
    EXPECT_EQ(List()->GetItemText(0, 3), "Starting 00:45.0, says the start's time + 2 min: 10:02 at 10:00:45");
    // From here on just the hint is examined. Nothing is added, so the 3 minutes chosen below,
    // again no multiple of 2, raise no notice.
    SetField(kIdNextStartMinutes, "0");
    EXPECT_EQ(Item<QLabel>(kIdSpokenTimeHint)->text(), "It says the start's time: 10:00 at 10:00:45.");
    Click(kIdContentMessage);
    Choose(kIdMessageChoice, "<Next Minute + 3>");
    EXPECT_EQ(Item<QLabel>(kIdSpokenTimeHint)->text(), "It says the start's time + 3 min: 10:03 at 10:00:45.");
}

// Runs the table of cases through the editor, each on a new window and a refilled collection, and
// reads the result back from the collection, the list and the choice boxes.
TEST_F(MessageEditor, AddMakesEachKindOfMessageAndListsIt)
{
    const AddCase cases[] = {
        {"recording by offset", false, "Hello", false, "0", "7", "3", true, false, "00:07.3", ""},
        {"recording after", false, "Hello", true, "", "", "", false, false, "", ""},
        {"next minute", false, "<Next Minute>", false, "00", "30", "0", false, true, "00:30.0", "00"},
        {"next minute + 2", false, "<Next Minute + 2>", false, "00", "50", "5", false, true, "00:50.5", "02"},
        {"next start + 15", true, "15", false, "00", "20", "0", false, true, "00:20.0", "15"},
        {"spoken time after", true, "7", true, "", "", "", false, true, "", "7"},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The old window goes before its collection is emptied; the Window() call further down
        // then builds a new one over the refilled collection.
        m_dlg.reset();
        m_collection.RemoveAllRecords();
        Record("Base", 1000);
        Record("Hello", 500);
        // Base serves the After cases as predecessor. Its offset 00:00.0 is used by none of the
        // offset cases, so it cannot cause a shared-offset refusal.
        ASSERT_TRUE(m_collection.AddCustomOffset("Base", false, "00:00.0"));
        Window();

        if (c.nextStart) {
            Click(kIdContentNextStart);
            SetField(kIdNextStartMinutes, c.choice);
        } else {
            Click(kIdContentMessage);
            Choose(kIdMessageChoice, c.choice);
        }
        if (c.after) {
            Click(kIdTimingAfter);
            Choose(kIdAfterChoice, "Base");
        } else {
            Click(kIdTimingOffset);
            SetField(kIdOffsetMinutes, c.minutes);
            SetField(kIdOffsetSeconds, c.seconds);
            SetField(kIdOffsetTenths, c.tenths);
            // Index 0 is starting at the offset, index 1 finishing at it.
            Item<QComboBox>(kIdStartFinish)->setCurrentIndex(c.finishing ? 1 : 0);
        }
        Click(kIdAdd);
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(m_notices.notices.empty()) << m_notices.notices.front().text;

        ASSERT_EQ(m_collection.GetCount(), 2);
        // A spoken time gets a name the test does not know beforehand, so the new message is found
        // as the one that is not Base.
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
            // A follower is listed directly below its predecessor.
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
        EXPECT_FALSE(Offers(kIdMessageChoice, "Hello") && !c.spoken);
        // The name box lists recordings whether or not they are scheduled, unlike the message
        // choice.
        EXPECT_TRUE(Offers(kIdRecordingName, "Hello"));
    }
}

TEST_F(MessageEditor, AddRefusesWithTheCollectionsReasonAndChangesNothing)
{
    // One is scheduled at 00:10.0, and Two is then given the same offset through the editor. The
    // typed 0, 10 and 0 differ in form from 00:10.0 but mean the same time, so the clash must
    // still be found.
    Record("One", 500);
    Record("Two", 500);
    ASSERT_TRUE(m_collection.AddCustomOffset("One", false, "00:10.0"));
    Window();
    Choose(kIdMessageChoice, "Two");
    SetField(kIdOffsetMinutes, "0");
    SetField(kIdOffsetSeconds, "10");
    SetField(kIdOffsetTenths, "0");
    Click(kIdAdd);
    // An assertion, not an expectation, because the next check indexes the first notice.
    ASSERT_EQ(m_notices.Texts(), (std::vector<std::string>{
        "Couldn't add new recording: \"One\" already has the offset 00:10.0; two messages cannot share an offset."}));
    EXPECT_EQ(m_notices.notices[0].icon, NoticeIcon::Warning);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"One"}));
    EXPECT_EQ(Item<QLineEdit>(kIdOffsetSeconds)->text(), "10") << "the editor keeps its values";
    // A refused Add does not use up the recording, so the user can correct the offset and try
    // again.
    EXPECT_TRUE(Offers(kIdMessageChoice, "Two"));
}

// A message placed beyond the interval's end is kept, and said once at Add.
TEST_F(MessageEditor, AnOffsetOutsideTheIntervalIsSaidAtAdd)
{
    Record("Late", 500);
    // The offset of 01:30.0 is 90 s after a start, while the next start comes after 60 s.
    m_collection.SetFrequency("1:00");
    Window();
    Choose(kIdMessageChoice, "Late");
    SetField(kIdOffsetMinutes, "01");
    SetField(kIdOffsetSeconds, "30");
    SetField(kIdOffsetTenths, "0");
    Click(kIdAdd);
    EXPECT_EQ(m_notices.Texts(), std::vector<std::string>{"Late is placed at 01:30.0, but the starts are only 1:00 "
                                                          "apart: it falls outside the interval and is not heard."});
    // The notice informs and does not refuse: the message is in the collection.
    EXPECT_EQ(m_collection.GetCount(), 1);
}

TEST_F(MessageEditor, AddWithoutAChoiceOrWithAnOffsetOutOfRangeIsRefusedByTheRead)
{
    Window(); // no recordings: the message choice selects nothing
    Click(kIdAdd);
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"A message must be selected"}));
    // A valid choice gets past the first refusal, so that the seconds are what stops the second
    // Add; 60 is one above the upper limit of 59.
    Choose(kIdMessageChoice, "<Next Minute>");
    SetField(kIdOffsetSeconds, "60");
    Click(kIdAdd);
    // The first refusal is still in the list, hence back().
    EXPECT_EQ(m_notices.Texts().back(), "Offset, seconds: please enter an integer between 0 and 59.");
    // The focus moves to the field at fault. focusWidget() gives the child that last received
    // focus within the window, so the window need not be the active one.
    EXPECT_EQ(Window().focusWidget(), Window().GetDlgItem(kIdOffsetSeconds));
    EXPECT_EQ(m_collection.GetCount(), 0);
}

// The minutes after the next start are a number or nothing is added.
TEST_F(MessageEditor, NextStartMinutesTakeOnlyANumber)
{
    // The typed text and whether Add must accept it.
    struct Case {
        const char* typed;
        bool added;
    };
    // The accepted case has to stay last: the refused ones expect an empty collection, and nothing
    // removes a message between rounds.
    const Case cases[] = {{"ab", false}, {"1a", false}, {"-1", false}, {"", false}, {"15", true}};
    Window();
    Click(kIdContentNextStart);
    SetField(kIdOffsetSeconds, "5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this, a round would also see the refusals of the rounds before it.
        m_notices.notices.clear();
        SetField(kIdNextStartMinutes, c.typed);
        Click(kIdAdd);
        EXPECT_EQ(m_collection.GetCount(), c.added ? 1 : 0);
        if (c.added) {
            EXPECT_TRUE(m_notices.notices.empty()) << m_notices.notices.front().text;
            continue;
        }
        EXPECT_EQ(m_notices.Texts(),
                  (std::vector<std::string>{"Next start +, minutes: please enter an integer between 0 and 1439."}));
        EXPECT_EQ(Window().focusWidget(), Window().GetDlgItem(kIdNextStartMinutes));
    }
}

TEST_F(MessageEditor, ModifyFillsTheEditorAndUpdateChangesOnlyTheTiming)
{
    Record("Intro", 1000);
    Record("Other", 500);
    // The finishing flag and three different field values show that Modify reads each part back:
    // 01:02.3 becomes 01, 02 and 3.
    ASSERT_TRUE(m_collection.AddCustomOffset("Intro", true, "01:02.3"));
    ASSERT_TRUE(m_collection.AddCustomOffset("Other", false, "00:40.0"));
    Window();
    SelectRows({"Intro"});
    Click(kIdModify);

    EXPECT_TRUE(Window().IsModifying());
    EXPECT_EQ(Button(kIdAdd)->text(), "&Update");
    EXPECT_EQ(Item<QComboBox>(kIdMessageChoice)->currentText(), "Intro");
    EXPECT_EQ(Item<QLineEdit>(kIdOffsetMinutes)->text(), "01");
    EXPECT_EQ(Item<QLineEdit>(kIdOffsetSeconds)->text(), "02");
    EXPECT_EQ(Item<QLineEdit>(kIdOffsetTenths)->text(), "3");
    EXPECT_EQ(Item<QComboBox>(kIdStartFinish)->currentText(), "Finishing");
    // While a message is being modified the list is locked, so the selection cannot be moved by
    // the user, and a recording's content is locked too; its timing stays open to change.
    for (int id : {kIdMessageList, kIdContentMessage, kIdContentNextStart, kIdMessageChoice, kIdDelete, kIdModify, kIdAddAfter})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(kIdCancelUpdate));

    // Another message's offset is no obstacle to an update.
    SetField(kIdOffsetMinutes, "0");
    // Together with the other fields this gives 00:40.0, the offset Other already has. Add refuses
    // a shared offset, but Update accepts it.
    SetField(kIdOffsetSeconds, "40");
    SetField(kIdOffsetTenths, "0");
    Item<QComboBox>(kIdStartFinish)->setCurrentIndex(0);
    Click(kIdAdd);
    EXPECT_TRUE(m_notices.notices.empty());
    EXPECT_FALSE(Window().IsModifying());
    EXPECT_EQ(Button(kIdAdd)->text(), "&Add");
    CRecording* intro = m_collection.Find("Intro");
    EXPECT_EQ(intro->GetTimingTime(), "00:40.0");
    EXPECT_FALSE(intro->GetFinishAtTime());
    // Still two messages: Update changed Intro in place and added nothing.
    EXPECT_EQ(m_collection.GetCount(), 2);
    EXPECT_TRUE(Enabled(kIdMessageList));
}

TEST_F(MessageEditor, ModifyOfASpokenTimeAfterAnotherAndUpdateOfItsMinutes)
{
    Record("Lead", 1000);
    ASSERT_TRUE(m_collection.AddCustomOffset("Lead", false, "00:10.0"));
    // The pointer is kept and read again after the Update, so this test relies on Update altering
    // the same object, not replacing it.
    CTimeRecording* spoken = m_collection.AddTimeAfter("Lead", "3");
    ASSERT_NE(spoken, nullptr);
    Window();
    // Goes by the name the collection gave the spoken time, since the test did not choose it.
    SelectRows({spoken->GetName().c_str()});
    Click(kIdModify);
    EXPECT_TRUE(Item<QRadioButton>(kIdContentNextStart)->isChecked());
    EXPECT_EQ(Item<QLineEdit>(kIdNextStartMinutes)->text(), "3");
    EXPECT_TRUE(Item<QRadioButton>(kIdTimingAfter)->isChecked());
    // A message that already has a follower is normally left out of the After choice. Here Lead's
    // follower is the message being modified, so Lead must be offered for the editor to show the
    // present timing.
    EXPECT_EQ(Item<QComboBox>(kIdAfterChoice)->currentText(), "Lead") << "its own predecessor is offered in Update mode";

    SetField(kIdNextStartMinutes, "12");
    Click(kIdAdd);
    EXPECT_EQ(spoken->GetOffsetTime(), "12");
    EXPECT_TRUE(spoken->IsAfterMsg());
    EXPECT_EQ(spoken->GetFollowMsgName(), "Lead");
    // Back in Add mode the exception ends, and Lead is left out because the spoken time follows
    // it.
    EXPECT_FALSE(Offers(kIdAfterChoice, "Lead")) << "followed again, so not offered outside Update mode";
}

TEST_F(MessageEditor, UpdateReachesItsMessageAfterTheListWasRebuilt)
{
    Record("Intro", 1000);
    ASSERT_TRUE(m_collection.AddCustomOffset("Intro", false, "00:05.0"));
    Window();
    SelectRows({"Intro"});
    Click(kIdModify);
    SetField(kIdIntervalMinutes, "2"); // a new interval rebuilds the list (and drops its selection)
    // Typed after the list was rebuilt. The minutes and tenths are still those Modify filled in,
    // so 00:05.0 becomes 00:20.0, which shows that Update does not depend on the list's selection.
    SetField(kIdOffsetSeconds, "20");
    Click(kIdAdd);
    EXPECT_TRUE(m_notices.notices.empty());
    EXPECT_FALSE(Window().IsModifying());
    EXPECT_EQ(m_collection.Find("Intro")->GetTimingTime(), "00:20.0");
}

TEST_F(MessageEditor, UpdateModeKeepsOfferingTheOwnPredecessorAfterARebuild)
{
    // B follows A, so A is offered in the After choice only because B is being modified.
    MakeChain({"A", "B"});
    Record("C", 500);
    // C has no follower and is therefore another candidate in the After choice; a refill that lost
    // track of A could end up on it.
    ASSERT_TRUE(m_collection.AddCustomOffset("C", false, "00:30.0"));
    Window();
    SelectRows({"B"});
    Click(kIdModify);
    SetField(kIdIntervalMinutes, "2");
    // Maintenance refills the choice boxes, with the list's selection gone.
    QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
    // The timer is armed before this call because the dialog is modal: it fires in the dialog's
    // own event loop and rejects it, which lets trigger() return.
    Window().GetCommand(ID_MESSAGE_MAINTENANCE)->trigger();
    EXPECT_EQ(Item<QComboBox>(kIdAfterChoice)->currentText(), "A");
    Click(kIdAdd);
    // Had the refilled box shown another entry, this Update would have moved B behind the wrong
    // message.
    EXPECT_EQ(m_collection.Find("B")->GetFollowMsgName(), "A");
}

TEST_F(MessageEditor, CancelLeavesUpdateModeAndTheMessageAsItWas)
{
    Record("Intro", 1000);
    ASSERT_TRUE(m_collection.AddCustomOffset("Intro", false, "00:05.0"));
    Window();
    SelectRows({"Intro"});
    Click(kIdModify);
    SetField(kIdOffsetSeconds, "30");
    Click(kIdCancelUpdate);
    EXPECT_FALSE(Window().IsModifying());
    EXPECT_EQ(Button(kIdAdd)->text(), "&Add");
    EXPECT_FALSE(Enabled(kIdCancelUpdate));
    EXPECT_TRUE(Enabled(kIdMessageList));
    // The 30 typed above never reached the collection.
    EXPECT_EQ(m_collection.Find("Intro")->GetTimingTime(), "00:05.0");
    EXPECT_EQ(Item<QLineEdit>(kIdOffsetSeconds)->text(), "30") << "the fields keep what was typed";
    // In Update mode the message choice holds the message's own recording so that it can be shown;
    // leaving that mode takes it out again.
    EXPECT_FALSE(Offers(kIdMessageChoice, "Intro")) << "its recording is in use again";
}

TEST_F(MessageEditor, AddAfterPreparesTheEditorToFollowTheSelectedMessage)
{
    Record("A", 1000);
    Record("B", 500);
    ASSERT_TRUE(m_collection.AddCustomOffset("A", false, "00:10.0"));
    Window();
    SelectRows({"A"});
    ASSERT_TRUE(Enabled(kIdAddAfter));
    // Sets the timing to After and picks the selected message as predecessor; the user still has
    // to choose the content.
    Click(kIdAddAfter);
    EXPECT_TRUE(Item<QRadioButton>(kIdTimingAfter)->isChecked());
    EXPECT_EQ(Item<QComboBox>(kIdAfterChoice)->currentText(), "A");
    // Starting or finishing refers to an offset, which a message placed after another does not
    // have.
    EXPECT_FALSE(Enabled(kIdStartFinish));
    Choose(kIdMessageChoice, "B");
    Click(kIdAdd);
    EXPECT_TRUE(m_notices.notices.empty());
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(m_collection.Find("B")->GetFollowMsgName(), "A");

    // A is followed now: no second follower, and no more in the After choice.
    SelectRows({"A"});
    // A message can have one follower at most, which keeps a chain free of branches.
    EXPECT_FALSE(Enabled(kIdAddAfter));
    SelectRows({"B"});
    // B is now the end of the chain, so the next message can go there.
    EXPECT_TRUE(Enabled(kIdAddAfter));
    EXPECT_FALSE(Offers(kIdAfterChoice, "A"));
}

TEST_F(MessageEditor, DeleteRemovesAWholeChainButRefusesALonePredecessor)
{
    // C runs after B and B after A, so a set can be deleted only if it leaves no follower behind.
    MakeChain({"A", "B", "C"});
    Window();

    SelectRows({"A", "B"});
    // C would lose its predecessor B. The refusal covers the whole selection, so A and B both
    // stay.
    Click(kIdDelete);
    EXPECT_EQ(m_notices.Texts(),
              (std::vector<std::string>{"Couldn't delete items : A,B. Some recording runs after them."}));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "B", "C"}));

    // The whole chain in one go, in whatever order it is selected.
    SelectRows({"C", "A", "B"});
    Click(kIdDelete);
    // The single notice is the refusal from before; the second Delete raised none.
    EXPECT_EQ(m_notices.notices.size(), 1u);
    EXPECT_TRUE(RowNames().empty());
    EXPECT_EQ(m_collection.GetCount(), 0);
    for (const char* name : {"A", "B", "C"})
        EXPECT_TRUE(Offers(kIdMessageChoice, name)) << name << " is offered again";
    // Delete takes messages off the schedule and leaves the WAV files in the Custom folder, which
    // is why the recordings can be offered again.
    EXPECT_TRUE(std::filesystem::exists(m_folders.Custom("A.wav"))) << "a recording is never deleted";
}

TEST_F(MessageEditor, DeleteOfTheLastInAChainLeavesTheRest)
{
    MakeChain({"A", "B"});
    Window();
    SelectRows({"B"});
    // Answers No to the first confirmation, then Yes to the second, with the selection of B left
    // as it is in between.
    Window().questionAnswer = false;
    Click(kIdDelete);
    EXPECT_EQ(Window().questions, std::vector<std::string>{"Delete B from the schedule?"});
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "B"})) << "kept when the answer is No";
    Window().questionAnswer = true;
    Click(kIdDelete);
    EXPECT_TRUE(m_notices.notices.empty());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A"}));
    // With B gone A has no follower, so it can be chosen as predecessor again.
    EXPECT_TRUE(Offers(kIdAfterChoice, "A"));
}

// A call-up in the editor is the command line's `add --call-up`: a lead
// before each start, a template (empty: the language's own), a language and a
// voice, saved as the command line saves it and listed with what it says.
TEST_F(MessageEditor, ACallUpIsAddedChangedAndListedAsTheCommandLineDoesIt)
{
    m_collection.SetStartTime("10:00");
    m_collection.SetStopTime("11:00");
    // The interval decides the order of the rows checked below.
    m_collection.SetFrequency("1:00");
    Window();
    Click(kIdContentCallUp);
    EXPECT_TRUE(Item<QRadioButton>(kIdTimingBefore)->isChecked()) << "a call-up is placed before the start only";
    EXPECT_FALSE(Enabled(kIdTimingOffset));
    EXPECT_FALSE(Enabled(kIdMessageChoice));
    Choose(kIdCallUpLanguage, "de");
    // The narrow box shows the code; its list and tooltip name the language.
    auto* language = Item<QComboBox>(kIdCallUpLanguage);
    EXPECT_EQ(language->itemData(language->currentIndex(), Qt::ToolTipRole).toString(), "Deutsch (de)");
    EXPECT_EQ(Item<QLineEdit>(kIdCallUpTemplate)->placeholderText().toStdString(), DefaultCallUpTemplate("de"));
    // The voices depend on the chosen language, so the language is chosen first.
    EXPECT_EQ(Entries(kIdCallUpVoice).front(), "de");
    SetField(kIdBeforeTime, "3"); // minutes, as --before 3 reads
    // The missing start list brings a notice but does not prevent the call-up from being added.
    Click(kIdAdd);
    EXPECT_EQ(m_notices.Texts(), std::vector<std::string>{"There is no start list yet: import one with File > Start "
                                                          "list... so that the call-up has names to call."});
    ASSERT_EQ(RowNames(), std::vector<std::string>{"Call-up"});
    EXPECT_EQ(List()->GetItemText(0, 3).toStdString(),
              "03:00.0 before each start, calls up: " + DefaultCallUpTemplate("de"));
    const CRecording* added = m_collection.Find("Call-up");
    ASSERT_TRUE(added);
    // The template and voice are compared as empty: a field left blank is saved blank, and the
    // language's default text appears only in the list and the placeholder.
    EXPECT_EQ(added->GetTaggedText(), CCallUpRecording("Call-up", "03:00.0", "", "de", "").GetTaggedText())
        << "saved as `add --call-up --before 3:00 --language de` saves it";

    // A second one takes the next free name; back to a message, the offset.
    Choose(kIdCallUpLanguage, "en");
    SetField(kIdCallUpTemplate, "{name}, {club}.");
    // Minutes, seconds and tenths in one field; it is saved padded, as 02:30.5.
    SetField(kIdBeforeTime, "2:30.5");
    Click(kIdAdd);
    // Within a 1-minute interval 3:00 before a start is at a start, 2:30.5
    // before is 29.5 s after one.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Call-up", "Call-up 2"}));
    EXPECT_EQ(m_collection.Find("Call-up 2")->GetTaggedText(),
              CCallUpRecording("Call-up 2", "02:30.5", "{name}, {club}.", "en", "").GetTaggedText());
    Click(kIdContentMessage);
    // Before is for call-ups, so going back to a message must move the timing to one that a
    // message can have.
    EXPECT_TRUE(Item<QRadioButton>(kIdTimingOffset)->isChecked());
    EXPECT_FALSE(Enabled(kIdBeforeTime));

    // Modify shows it; Update changes lead, words, language and voice.
    SelectRows({"Call-up"});
    Click(kIdModify);
    EXPECT_TRUE(Item<QRadioButton>(kIdContentCallUp)->isChecked());
    EXPECT_EQ(Item<QLineEdit>(kIdBeforeTime)->text(), "03:00.0");
    EXPECT_EQ(Item<QComboBox>(kIdCallUpLanguage)->currentText(), "de");
    Choose(kIdCallUpLanguage, "en");
    Choose(kIdCallUpVoice, "slt");
    SetField(kIdCallUpTemplate, "{bib}, {name}.");
    SetField(kIdBeforeTime, "2:00");
    Click(kIdAdd);
    EXPECT_FALSE(Window().IsModifying());
    // The name stays Call-up although the rest has changed, and 2:00 is saved as 02:00.0.
    EXPECT_EQ(m_collection.Find("Call-up")->GetTaggedText(),
              CCallUpRecording("Call-up", "02:00.0", "{bib}, {name}.", "en", "slt").GetTaggedText());
    EXPECT_EQ(List()->GetItemText(RowOf("Call-up"), 3), "02:00.0 before each start, calls up: {bib}, {name}.");
}

// A wrong entry in the call-up fields, with the notice and the focus it must lead to.
struct CallUpRefusal {
    const char* before;
    const char* templateText;
    // Control id of the field at fault.
    int field;           // where the focus goes
    const char* problem; // empty: the template's own refusal, after "Couldn't add the call-up: "
};

// What the command line refuses, the editor refuses with the same words and
// the focus on the field; nothing is added.
TEST_F(MessageEditor, ACallUpIsRefusedAsTheCommandLineRefusesIt)
{
    // Each case has one fault: the bad times come with an empty template, which is allowed, and
    // the bad templates with the valid time 3:00. A lone or missing number counts as minutes, so
    // an empty field is reported there.
    const CallUpRefusal cases[] = {
        {"3:75", "", kIdBeforeTime, "Before each start, seconds: please enter an integer between 0 and 59."},
        {"", "", kIdBeforeTime, "Before each start, minutes: please enter an integer between 0 and 59."},
        {"60:00", "", kIdBeforeTime, "Before each start, minutes: please enter an integer between 0 and 59."},
        {"1:00.x", "", kIdBeforeTime, "Before each start, tenths: please enter an integer between 0 and 9."},
        {"3:00", "{time} {nmae}", kIdCallUpTemplate, ""},
        {"3:00", "<b>{name}</b>", kIdCallUpTemplate, ""},
    };
    Window().show();
    QApplication::setActiveWindow(&Window());
    Click(kIdContentCallUp);
    for (const CallUpRefusal& c : cases) {
        m_notices.notices.clear();
        SetField(kIdBeforeTime, c.before);
        SetField(kIdCallUpTemplate, c.templateText);
        Click(kIdAdd);
        // An empty problem takes the wording from CheckCallUpTemplate itself, so the test does not
        // repeat it and follows any change to it.
        const std::string expected = *c.problem ? std::string(c.problem)
                                                : "Couldn't add the call-up: " + CheckCallUpTemplate(c.templateText);
        EXPECT_EQ(m_notices.Texts(), std::vector<std::string>{expected}) << c.before << " " << c.templateText;
        EXPECT_EQ(Window().focusWidget(), Window().GetDlgItem(c.field)) << c.before << " " << c.templateText;
        // Since nothing was added, the next case starts from the same empty list.
        EXPECT_EQ(List()->GetItemCount(), 0);
    }
}

TEST_F(MessageEditor, ClockVoiceFilesAreOfferedNowhere)
{
    // Written before the window is built. The kshour and ksnum recordings lie in the same folder
    // as Talk, but neither box may offer them.
    Record("kshour05", 500);
    Record("ksnum12", 500);
    Record("Talk", 500);
    WriteSilentWav(m_folders.Custom("Upper.WAV"), 500); // *.wav in any case
    Window();
    // The four spoken-time entries come before the recordings, whose names are shown without their
    // extension.
    EXPECT_EQ(Entries(kIdMessageChoice), (std::vector<std::string>{"<Next Minute>", "<Next Minute + 1>", "<Next Minute + 2>",
                                                        "<Next Minute + 3>", "Talk", "Upper"}));
    // Names recordings alone, so the spoken-time entries are absent here.
    EXPECT_EQ(Entries(kIdRecordingName), (std::vector<std::string>{"Talk", "Upper"}));
}

} // namespace
