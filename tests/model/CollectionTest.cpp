/*
 * Checks how a record collection is loaded, saved, edited and ordered, down to the exact text of
 * its errors. Most tests build configuration text by hand, write it to a scratch folder, load it
 * and look at the records and settings that result. The text builders put the elements in the
 * order that saving does, so they also spell out the expected bytes of a saved file. Each test
 * starts with an empty collection of its own, but the steps inside a test share it: names, offsets
 * and the count of spoken times carry over from one step to the next.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

#include "model/CustomRecording.h"
#include "model/RecordCollection.h"
#include "model/TimeRecording.h"
#include "tests/support/TestSupport.h"

namespace {

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Version and records are inserted as raw text, so a case can leave the version out, add an
// unknown element beside it or put stray words among the records.
std::string Config(const std::string& version, const std::string& records)
{
    return "<KestruneConfig><m_Frequency>2:30</m_Frequency><m_FileName>/out/show.wav</m_FileName>"
           "<m_TimeRecordsCreated>4</m_TimeRecordsCreated><m_StopTime>15:00</m_StopTime>"
           "<m_StartTime>14:00</m_StartTime>" +
           version + records + "</KestruneConfig>";
}

// Nothing is escaped, so a name or follow name may carry tags into the file. An empty type leaves
// the Type element out altogether.
std::string Record(const std::string& type, const std::string& name, const std::string& follow,
                   const std::string& timing, int finish, int after, const std::string& offset = "")
{
    std::string text = (type.empty() ? "" : "<Type>" + type + "</Type>") + "<m_Name>" + name + "</m_Name>" +
                       "<m_FollowMsgName>" + follow + "</m_FollowMsgName><m_TimingTime>" + timing +
                       "</m_TimingTime><m_FinishAtTime>" + std::to_string(finish) + "</m_FinishAtTime><m_AfterMsg>" +
                       std::to_string(after) + "</m_AfterMsg>";
    // Only the exact word "Timed" adds the offset, so a record of type "timed" is written without
    // one.
    if (type == "Timed")
        text += "<m_OffsetTime>" + offset + "</m_OffsetTime>";
    return "<Record>" + text + "</Record>";
}

class CollectionTest : public ::testing::Test {
protected:
    // Comparing names instead of pointers makes a wrong order readable in the failure message.
    std::vector<std::string> Names(const std::vector<CRecording*>& records)
    {
        std::vector<std::string> names;
        for (auto* r : records)
            names.push_back(r->GetName());
        return names;
    }
    // Each call overwrites the same file and loads into the same collection, so a test can also
    // see what a second load keeps or resets.
    bool LoadText(const std::string& text)
    {
        WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
        return c.Load(path);
    }

    ScratchDir dir;
    // Declared after dir because members are initialised in order of declaration and this one
    // needs the folder's path.
    std::string path = dir / "forDoruvan.xml";
    CRecordCollection c;
};

// The messages are added in a different order from the one they are saved in. The file holds them
// as sorted: Time Message 1 at 00:30.0, then Welcome at 01:00.0, then Bye after Welcome and Time
// Message 2 after Bye.
TEST_F(CollectionTest, SavesTheFileLayoutExactlyAndLoadsItBackByteForByte)
{
    c.SetFrequency("2:30");
    c.SetFileName("/out/show.wav");
    c.SetStartTime("14:00");
    c.SetStopTime("15:00");
    ASSERT_TRUE(c.AddCustomOffset("Welcome", false, "01:00.0"));
    ASSERT_TRUE(c.AddTimeOffset(true, "00:30.0", "02"));
    ASSERT_TRUE(c.AddCustomAfter("Bye", "Welcome"));
    ASSERT_TRUE(c.AddTimeAfter("Bye", "00"));
    ASSERT_TRUE(c.Save(path));

    // Messages added to run after another are written with the timing 00:00.0, and the counter is
    // 2 because two spoken times were made.
    const std::string expected =
        "<KestruneConfig><m_Frequency>2:30</m_Frequency><m_FileName>/out/show.wav</m_FileName>"
        "<m_TimeRecordsCreated>2</m_TimeRecordsCreated><m_StopTime>15:00</m_StopTime>"
        "<m_StartTime>14:00</m_StartTime><m_Version>2</m_Version><Records>" +
        Record("Timed", "Time Message 1", "", "00:30.0", 1, 0, "02") +
        Record("Custom", "Welcome", "", "01:00.0", 0, 0) + Record("Custom", "Bye", "Welcome", "00:00.0", 0, 1) +
        Record("Timed", "Time Message 2", "Bye", "00:00.0", 0, 1, "00") + "</Records></KestruneConfig>";
    EXPECT_EQ(Text(ReadBytes(path)), expected);

    CRecordCollection again;
    ASSERT_TRUE(again.Load(path));
    EXPECT_EQ(again.GetErrorText(), "");
    EXPECT_EQ(again.GetCount(), 4);
    EXPECT_TRUE(again.Find("Time Message 2")->IsTimeMessage());
    // The type must survive the file as well as the values: the cast gives null for a record that
    // was loaded as a recorded message.
    EXPECT_EQ(dynamic_cast<CTimeRecording*>(again.Find("Time Message 1"))->GetOffsetTime(), "02");
    const std::string copy = dir / "copy.xml";
    ASSERT_TRUE(again.Save(copy));
    // Saving what was loaded must not change a byte, so opening and saving a configuration leaves
    // it as it was.
    EXPECT_EQ(ReadBytes(copy), ReadBytes(path));
}

TEST_F(CollectionTest, LoadRefusesWhatItCannotRead)
{
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    // A missing version is treated like version 0 or 1, with the same message.
    const std::string incompatible = path + " contains data from previous incompatible version of Kestrune.";
    // A file that is empty or holds only blanks gets the same message as one that does not exist.
    const std::vector<Case> cases = {
        {"no version", Config("", ""), incompatible},
        {"version 0", Config("<m_Version>0</m_Version>", ""), incompatible},
        {"version 1", Config("<m_Version>1</m_Version>", ""), incompatible},
        {"empty file", "", "Unable to open " + path + " to read from."},
        {"only blanks", " \n\t\r\n", "Unable to open " + path + " to read from."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Set afresh before each case to show that a refused load leaves the settings already held
        // untouched.
        c.SetStartTime("kept");
        EXPECT_FALSE(LoadText(test.text));
        EXPECT_EQ(c.GetErrorText(), test.error);
        EXPECT_EQ(c.GetCount(), 0);
        EXPECT_EQ(c.GetStartTime(), "kept");
    }
    EXPECT_FALSE(c.Load(dir / "missing.xml"));
    EXPECT_EQ(c.GetErrorText(), "Unable to open " + (dir / "missing.xml") + " to read from.");
}

TEST_F(CollectionTest, LoadReadsVersionsRecordsAndDefaults)
{
    // A version above the one that is written, here 3 against 2, is still accepted.
    ASSERT_TRUE(LoadText(Config("<m_Version>3</m_Version>", "<Records></Records>")));
    EXPECT_EQ(c.GetCount(), 0);
    EXPECT_EQ(c.GetFrequency(), "2:30");
    EXPECT_EQ(c.GetTimeRecordsCreated(), 4);

    // The surrounding KestruneConfig element is not required. Settings absent from the file go
    // back to their defaults and do not linger from the load before: the frequency changes from
    // 2:30 to 1:00 and the start time from 14:00 to empty.
    ASSERT_TRUE(LoadText("<m_Version>2</m_Version>"));
    EXPECT_EQ(c.GetFrequency(), "1:00");
    EXPECT_EQ(c.GetStartTime(), "");

    // "timed" in lower case and a missing type both make a recorded message;
    // a later record of the same name replaces an earlier one.
    ASSERT_TRUE(LoadText(Config("<m_Version>2</m_Version>",
                                "<Records>" + Record("timed", "A", "", "00:10.0", 0, 0) +
                                    Record("", "B", "", "00:20.0", 0, 0) + Record("Timed", "B", "", "00:30.0", 0, 0, "1") +
                                    "</Records>")));
    // Three records were read, but the two named B count once. The spoken one at 00:30.0 came
    // later, so it took the place of the recorded one at 00:20.0.
    ASSERT_EQ(c.GetCount(), 2);
    EXPECT_FALSE(c.Find("A")->IsTimeMessage());
    EXPECT_TRUE(c.Find("B")->IsTimeMessage());
    EXPECT_EQ(c.Find("B")->GetTimingTime(), "00:30.0");
}

TEST_F(CollectionTest, LineBreaksAndIndentationBetweenElementsAreRead)
{
    const std::string records = Record("Custom", "Welcome", "", "01:00.0", 0, 0) +
                                Record("Custom", "Bye", "Welcome", "00:00.0", 0, 1) +
                                Record("Timed", "Time Message 1", "", "00:30.0", 1, 0, "02");
    struct Case {
        const char* what;
        std::string separator;
    } cases[] = {{"line feeds", "\n"}, {"CR LF", "\r\n"}, {"indentation", "\n    \t"}, {"blank lines", "\n\n\n"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The separator also goes before the first element and after the last. The search below
        // resumes just past the "<" that follows each inserted separator, so the same spot is not
        // found twice. Empty values are split too: a root's m_FollowMsgName then holds only
        // blanks.
        std::string text = test.separator + Config("<m_Version>2</m_Version>", "<Records>" + records + "</Records>") +
                           test.separator;
        // A break before every element and inside the list of records.
        for (size_t at = text.find("><"); at != std::string::npos; at = text.find("><", at + 2 + test.separator.size()))
            text.insert(at + 1, test.separator);
        ASSERT_TRUE(LoadText(text));
        // Blanks between elements must not be reported as stray text, although real words in the
        // same place are.
        EXPECT_EQ(c.GetErrorText(), "");
        // The file lists Time Message 1 last, but its 00:30.0 puts it before Welcome at 01:00.0.
        EXPECT_EQ(Names(c.GetSortedRecords()), (std::vector<std::string>{"Time Message 1", "Welcome", "Bye"}));
        EXPECT_EQ(c.GetStartTime(), "14:00");
        EXPECT_EQ(c.GetTimeRecordsCreated(), 4);
    }
}

// A load can succeed and still have something to report, so a caller has to look at the error text
// even when Load returns true.
TEST_F(CollectionTest, WhatCannotBeReadIsReportedAndTheRestLoaded)
{
    const std::string good = Record("Custom", "Good", "", "00:20.0", 0, 0);
    // Serves the first case, which cuts it six characters into the name element of Cut and so
    // leaves "<m_Nam" at the end.
    const std::string whole = Config("<m_Version>2</m_Version>", "<Records>" + good + Record("Custom", "Cut", "", "00:30.0", 0, 0) + "</Records>");
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    // Each case damages one thing and keeps Good readable. Leftover text is quoted up to 40
    // characters: the unfinished record is cut after "<Ty" and gets dots, while the 33 characters
    // of the cut file are quoted whole. A record that is not closed ends where the next one opens,
    // so Good after it still loads. The limit of 24 hours holds for a delay after another message
    // as well as for an offset. Elements that are not understood are named because saving would
    // drop them.
    const std::vector<Case> cases = {
        {"cut inside a record", whole.substr(0, whole.find("<m_Name>Cut") + 6),
         path + " is incomplete or holds text outside its configuration.\n"
                "Its list of records is not closed: the file may have been cut short.\n"
                "An unfinished record at the end was left out: \"<Record><Type>Custom</Type><m_Nam\"."},
        {"text between records",
         Config("<m_Version>2</m_Version>", "<Records>" + good + "stray words" + "</Records>"),
         "Text that is not a record was left out: \"stray words\"."},
        {"a record without its end",
         Config("<m_Version>2</m_Version>", "<Records><Record><m_Name>Open</m_Name>" + good + "</Records>"),
         "An unfinished record was left out: \"<Record><m_Name>Open</m_Name><Record><Ty...\"."},
        {"no name", Config("<m_Version>2</m_Version>", "<Records>" + good + Record("Custom", "", "", "00:40.0", 0, 0) + "</Records>"),
         "A record without a name was not loaded."},
        {"text after the end", Config("<m_Version>2</m_Version>", "<Records>" + good + "</Records>") + "tail",
         path + " is incomplete or holds text outside its configuration."},
        {"a timing of ten billion hours",
         Config("<m_Version>2</m_Version>", "<Records>" + good + Record("Custom", "Far", "", "9999999999:00:00.0", 0, 0) + "</Records>"),
         "Record Far has the timing 9999999999:00:00.0, which is not a time of up to 24 hours. It was not loaded."},
        {"an after-message's delay of ten billion hours",
         Config("<m_Version>2</m_Version>", "<Records>" + good + Record("Custom", "Late", "Good", "9999999999:00:00.0", 0, 1) + "</Records>"),
         "Record Late has the timing 9999999999:00:00.0, which is not a time of up to 24 hours. It was not loaded."},
        {"an element this version does not read",
         Config("<m_Version>2</m_Version><m_Colour>red</m_Colour>",
                "<Records><Record><Type>Custom</Type><m_Name>Good</m_Name><m_TimingTime>00:20.0</m_TimingTime>"
                "<m_Volume>80</m_Volume> loose </Record></Records>"),
         "The configuration holds the element <m_Colour>, which this version does not read; it is left out when saved.\n"
         "Record Good holds the element <m_Volume>, which this version does not read; it is left out when saved.\n"
         "Record Good holds the text \"loose \", which this version does not read; it is left out when saved."},
        {"a timing with an exponent",
         Config("<m_Version>2</m_Version>", "<Records>" + good + Record("Custom", "Exp", "", "00:00.1e999", 0, 0) + "</Records>"),
         "Record Exp has the timing 00:00.1e999, which is not a time of up to 24 hours. It was not loaded."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Must be true in each case: damage to one part does not refuse the whole file.
        ASSERT_TRUE(LoadText(test.text));
        EXPECT_EQ(c.GetErrorText(), test.error);
        EXPECT_EQ(Names(c.GetSortedRecords()), std::vector<std::string>{"Good"});
    }

    // Values holding tags would not read back once saved.
    ASSERT_TRUE(LoadText("<KestruneConfig><m_StartTime><b>9</b></m_StartTime><m_Version>2</m_Version>"
                         "<Records>" + good + Record("Custom", "Tagged", "<m_Version>1</m_Version>", "", 0, 1) +
                         "</Records></KestruneConfig>"));
    // The reports are joined by line breaks, one for each thing left out. The follow name of
    // Tagged holds a complete version element with the value 1, yet the file is still accepted as
    // version 2.
    EXPECT_EQ(c.GetErrorText(), "The setting m_StartTime holds < or > and was not read.\n"
                                "Record Tagged holds < or > in its timing and was not loaded.");
    // The setting that was not read falls back to empty instead of keeping the 14:00 of the
    // previous load.
    EXPECT_EQ(c.GetStartTime(), "");
    ASSERT_TRUE(c.Save(path));
    CRecordCollection reread;
    ASSERT_TRUE(reread.Load(path));
    // What was refused is not written either, so the saved file loads without a report and holds
    // Good alone.
    EXPECT_EQ(reread.GetErrorText(), "");
    EXPECT_EQ(reread.GetCount(), 1);

    ASSERT_TRUE(LoadText(Config("<m_Version>2</m_Version>", "<Records>" + good + Record("Custom", "Good", "", "00:50.0", 0, 0) + "</Records>")));
    // Replacing a record by a later one of the same name is allowed but not silent, since the
    // earlier one is lost at the next save.
    EXPECT_EQ(c.GetErrorText(), "Record Good appears twice; only the later one was loaded.");
    EXPECT_EQ(c.Find("Good")->GetTimingTime(), "00:50.0");
}

// The kind and size of a file have to be settled before its content is read, because some of these
// would block or give data without end.
TEST_F(CollectionTest, OnlyRegularFilesOfAConfigurationsSizeAreRead)
{
    // Opening a pipe for reading normally waits until something opens it for writing. As nothing
    // does so here, a plain open would hang the test.
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = dir / "huge.xml";
    WriteBytes(huge, {});
    // Lengthens the empty file without writing 65 MB of content. The file must exist already,
    // hence the empty write before it.
    std::filesystem::resize_file(huge, 65 * 1024 * 1024);
    struct Case {
        std::string path, error;
    } cases[] = {
        {fifo, "Unable to read " + fifo + ": it is not a regular file."},
        {dir.path().string(), "Unable to read " + dir.path().string() + ": it is not a regular file."},
        {"/dev/zero", "Unable to read /dev/zero: it is not a regular file."},
        {huge, "Unable to read " + huge + ": at 65 MB it is too large to be a configuration."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        c.SetStartTime("kept");
        EXPECT_FALSE(c.Load(test.path));
        EXPECT_EQ(c.GetErrorText(), test.error);
        // A refusal at this stage leaves the settings as they were, like a refusal of the content.
        EXPECT_EQ(c.GetStartTime(), "kept");
    }
}

// The counter numbers the names of spoken times. 2147483647 is the largest 32-bit int, so one more
// would overflow.
TEST_F(CollectionTest, TheSpokenTimeCounterNeverOverflows)
{
    const std::string counter = "<m_TimeRecordsCreated>4</m_TimeRecordsCreated>";
    std::string text = Config("<m_Version>2</m_Version>", "<Records></Records>");
    // Relies on Config writing a count of 4. If that value changes there, find fails and replace
    // throws.
    text.replace(text.find(counter), counter.size(), "<m_TimeRecordsCreated>2147483647</m_TimeRecordsCreated>");
    ASSERT_TRUE(LoadText(text));
    const std::string refusal =
        "No more spoken times can be numbered: the count of those made (m_TimeRecordsCreated) has reached 2147483647.";
    // A refused addition returns null and explains itself in the error text, and the same check
    // guards both ways of adding a spoken time.
    EXPECT_EQ(c.AddTimeOffset(false, "00:10.0", "1"), nullptr);
    EXPECT_EQ(c.GetErrorText(), refusal);
    // A recorded message has a name of its own and uses no number, so it can still be added.
    ASSERT_TRUE(c.AddCustomOffset("Go", false, "00:10.0"));
    EXPECT_EQ(c.AddTimeAfter("Go", "1"), nullptr);
    EXPECT_EQ(c.GetErrorText(), refusal);
    // Only Go is there: the two refusals left nothing half added.
    EXPECT_EQ(c.GetCount(), 1);
}

// The steps build on each other. A refused call must leave neither a record nor a used number
// behind, and the later names and the final count depend on that.
TEST_F(CollectionTest, AddRefusesUsedNamesUsedTimingsAndUnsafeNames)
{
    ASSERT_TRUE(c.AddCustomOffset("Go", false, "00:30.0"));
    EXPECT_FALSE(c.AddCustomOffset("Go", false, "00:40.0"));
    EXPECT_EQ(c.GetErrorText(), "Record Go already exists in record collection.");
    // The used name is reported first, before the question of a message following itself arises.
    EXPECT_FALSE(c.AddCustomAfter("Go", "Go"));
    EXPECT_EQ(c.GetErrorText(), "Record Go already exists in record collection.");

    // A finishing offset is refused by a starting one of the same text.
    EXPECT_FALSE(c.AddCustomOffset("Other", true, "00:30.0"));
    EXPECT_EQ(c.GetErrorText(), "\"Go\" already has the offset 00:30.0; two messages cannot share an offset.");

    // An after-message carries 00:00.0 and so takes that offset.
    ASSERT_TRUE(c.AddTimeAfter("Go", "00"));
    EXPECT_FALSE(c.AddTimeOffset(false, "00:00.0", "01"));
    EXPECT_EQ(c.GetErrorText(), "\"Time Message 1\" already has the offset 00:00.0; two messages cannot share an offset.");
    // The spoken time just refused did not use up a number, so the count stays at 1 and the next
    // one is called Time Message 2.
    EXPECT_EQ(c.GetTimeRecordsCreated(), 1);
    EXPECT_EQ(c.AddTimeOffset(false, "00:05.0", "01")->GetName(), "Time Message 2");

    // A recorded message of the next generated name is never replaced.
    ASSERT_TRUE(c.AddCustomOffset("Time Message 3", false, "00:06.0"));
    // Two spoken times exist, so 3 would be next. That name is taken by a recorded message, and
    // numbering moves on to 4.
    EXPECT_EQ(c.AddTimeAfter("Time Message 2", "00")->GetName(), "Time Message 4");
    EXPECT_FALSE(c.Find("Time Message 3")->IsTimeMessage());

    // These cover parts of a path, the brackets that would break the file's tags, and control
    // characters.
    for (const std::string& name : std::vector<std::string>{"../outside", "a\\b", "<b>", "x>y", "tab\there", "nl\n"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(c.AddCustomOffset(name, false, "02:00.0"));
        EXPECT_EQ(c.GetErrorText(), "Record name " + name + " can't contain <, >, /, \\ or control characters.");
        // Go exists, so the name alone is the reason for this refusal.
        EXPECT_FALSE(c.AddCustomAfter(name, "Go"));
    }
    // Go and the Time Messages 1 to 4, of which number 3 is the recorded one.
    EXPECT_EQ(c.GetCount(), 5);
}

// Names read from a file pass the same check as names that are added. A bad one costs its own
// record and not the load.
TEST_F(CollectionTest, HandEditedUnsafeNamesAreLeftOutWithAReason)
{
    ASSERT_TRUE(LoadText(Config("<m_Version>2</m_Version>",
                                "<Records>" + Record("Custom", "../../etc/passwd", "", "00:10.0", 0, 0) +
                                    Record("Custom", "Good", "", "00:20.0", 0, 0) + "</Records>")));
    EXPECT_EQ(c.GetCount(), 1);
    EXPECT_TRUE(c.Exists("Good"));
    EXPECT_EQ(c.GetErrorText(),
              "Record name ../../etc/passwd can't contain <, >, /, \\ or control characters. It was not loaded.");
}

// Deletion works from the end of a chain backwards, because a message that others follow cannot be
// removed.
TEST_F(CollectionTest, DeleteKeepsChainsWholeAndResetsTheCounter)
{
    c.AddTimeOffset(false, "00:10.0", "00");
    c.AddCustomAfter("After", "Time Message 1");
    EXPECT_FALSE(c.DeleteRecord("Nobody"));
    EXPECT_EQ(c.GetErrorText(), "record Nobody doesn't exist");
    EXPECT_FALSE(c.DeleteRecord("Time Message 1"));
    EXPECT_EQ(c.GetErrorText(), "record Time Message 1 has records that run after on it");
    EXPECT_EQ(c.GetCount(), 2);

    ASSERT_TRUE(c.DeleteRecord("After"));
    // Removing a recorded message does not touch the count of spoken times while one of them is
    // still there.
    EXPECT_EQ(c.GetTimeRecordsCreated(), 1);
    ASSERT_TRUE(c.DeleteRecord("Time Message 1"));
    // With nothing left the count starts again at 0, so the name Time Message 1 is given out a
    // second time.
    EXPECT_EQ(c.GetTimeRecordsCreated(), 0);
    EXPECT_EQ(c.AddTimeOffset(false, "00:10.0", "00")->GetName(), "Time Message 1");
}

// A chain stays together behind its root, and roots are ordered by the text of their timing alone.
// Early is added with the finishing flag set and still comes first, because "00:30.0" sorts before
// "01:00.0".
TEST_F(CollectionTest, SortedRecordsFollowTheirChainsAndRootsByTimingText)
{
    c.AddCustomOffset("Late", false, "01:00.0");
    c.AddCustomOffset("Early", true, "00:30.0");
    c.AddCustomAfter("A", "Late");
    c.AddCustomAfter("B", "A");
    c.AddCustomAfter("C", "Early");
    EXPECT_EQ(Names(c.GetSortedRecords()), (std::vector<std::string>{"Early", "C", "Late", "A", "B"}));
    EXPECT_TRUE(c.RunsAfter(c.Find("B"), c.Find("Late")));
    // A record counts as running after itself, which is what lets a change that makes a message
    // follow itself be recognised as a loop.
    EXPECT_TRUE(c.RunsAfter(c.Find("B"), c.Find("B")));
    EXPECT_FALSE(c.RunsAfter(c.Find("Late"), c.Find("B")));
    // Neither follows the other, so their roots decide: C belongs to Early and A to Late.
    EXPECT_TRUE(c.IsBefore(c.Find("C"), c.Find("A")));
    // GetAt counts in order of name, not of play: A, B, C, Early, Late. An index past the last
    // gives null.
    EXPECT_EQ(c.GetAt(0)->GetName(), "A");
    EXPECT_EQ(c.GetAt(5), nullptr);
}

// The chain is Root, then A, then Time Message 1, and the later steps try to turn it back on
// itself.
TEST_F(CollectionTest, ModifyChangesTimingAndRefusesToCloseALoop)
{
    c.AddCustomOffset("Root", false, "00:10.0");
    c.AddCustomAfter("A", "Root");
    c.AddTimeAfter("A", "00");
    ASSERT_TRUE(c.ModifyRecord("Root", true, false, "00:20.0", true, "", ""));
    EXPECT_EQ(c.Find("Root")->GetTimingTime(), "00:20.0");
    EXPECT_TRUE(c.Find("Root")->GetFinishAtTime());

    // Time Message 1 already runs after Root by way of A, so following it would make Root run
    // after itself.
    EXPECT_FALSE(c.ModifyRecord("Root", true, true, "", false, "Time Message 1", ""));
    EXPECT_EQ(c.GetErrorText(),
              "Record Root can't run after Time Message 1: the records running after each other would form a loop.");
    // A message that follows itself is the shortest loop and is refused too.
    EXPECT_FALSE(c.ModifyRecord("A", true, true, "", false, "A", ""));
    // A refused change must leave the record as it was: Root is still a root with its own timing.
    EXPECT_FALSE(c.Find("Root")->IsAfterMsg());
    EXPECT_EQ(c.FindLoop(), nullptr);

    // The old timing stays as the delay; a spoken time takes its minutes.
    ASSERT_TRUE(c.ModifyRecord("Time Message 1", false, true, "", false, "Root", "03"));
    EXPECT_EQ(c.Find("Time Message 1")->GetFollowMsgName(), "Root");
    EXPECT_EQ(dynamic_cast<CTimeRecording*>(c.Find("Time Message 1"))->GetOffsetTime(), "03");
    EXPECT_FALSE(c.ModifyRecord("Nobody", true, false, "", false, "", ""));
}

// Editing refuses to close a loop, but loading accepts one, so each walk along the links needs a
// limit of its own. The file holds a loop of two, A and B, a message C that follows itself, and D,
// which is sound.
TEST_F(CollectionTest, ALoopInAHandEditedFileNeverHangsAWalk)
{
    ASSERT_TRUE(LoadText(Config("<m_Version>2</m_Version>",
                                "<Records>" + Record("Custom", "A", "B", "00:00.0", 0, 1) +
                                    Record("Custom", "B", "A", "00:00.0", 0, 1) +
                                    Record("Custom", "C", "C", "00:00.0", 0, 1) +
                                    Record("Custom", "D", "", "00:05.0", 0, 0) + "</Records>")));
    // Records on a loop have no real root, yet none is dropped from the sorted list.
    EXPECT_EQ(c.GetSortedRecords().size(), 4u);
    // The walk from A goes round by B without meeting D, and has to give up with false.
    EXPECT_FALSE(c.RunsAfter(c.Find("A"), c.Find("D")));
    EXPECT_TRUE(c.RunsAfter(c.Find("A"), c.Find("B")));
    EXPECT_NE(c.FindLoop(), nullptr);
    // Saving has to finish as well, so that the records of such a file are not lost.
    ASSERT_TRUE(c.Save(path));
}

// A link to a missing message does not stop a load and has to be looked for separately.
TEST_F(CollectionTest, ARecordFollowingAMissingMessageIsFound)
{
    c.AddCustomOffset("Root", false, "00:10.0");
    c.AddCustomAfter("A", "Root");
    EXPECT_EQ(c.FindBrokenLink(), nullptr);
    ASSERT_TRUE(LoadText(Config("<m_Version>2</m_Version>",
                                "<Records>" + Record("Custom", "Root", "", "00:10.0", 0, 0) +
                                    Record("Custom", "B", "Gone", "00:00.0", 0, 1) +
                                    Record("Custom", "C", "Root", "00:00.0", 0, 1) +
                                    Record("Custom", "D", "Gone too", "00:00.0", 0, 1) + "</Records>")));
    ASSERT_NE(c.FindBrokenLink(), nullptr);
    // B and D both follow something absent, and B is the one reported. C is in order because Root
    // exists.
    EXPECT_EQ(c.FindBrokenLink()->GetName(), "B");
}

// A save that fails halfway must not harm the file already there, and its error has to tell a
// failed write from a folder that cannot be reached.
TEST_F(CollectionTest, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    c.AddCustomOffset("Old", false, "00:10.0");
    ASSERT_TRUE(c.Save(path));
    const auto before = ReadBytes(path);
    c.AddCustomOffset("New", false, "00:20.0");

    // A write that cannot complete, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit is read first so that it can be put back. With SIGXFSZ ignored, a write beyond it
    // fails with an error instead of ending the process.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // 64 bytes is less than the opening settings take, so the write breaks off early. Only the
    // soft limit is lowered, because an ordinary process may raise that again but not the hard
    // one.
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = c.Save(path);
    // Put back before anything is checked, since the limit holds for the whole process, including
    // test output sent to a file.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(saved);
    // rfind from position 0 tests for a beginning. The system's own reason follows and is left
    // unchecked because its wording may differ.
    EXPECT_EQ(c.GetErrorText().rfind("Unable to write " + path + ": ", 0), 0u) << c.GetErrorText();
    EXPECT_EQ(ReadBytes(path), before);
    // Counts the entries of the folder: the old configuration should be alone in it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";

    // The folder does not exist, so this fails on opening and gets a different message from the
    // failed write above.
    EXPECT_FALSE(c.Save(dir / "no/such/folder/forDoruvan.xml"));
    EXPECT_EQ(c.GetErrorText(), "Unable to open " + (dir / "no/such/folder/forDoruvan.xml") + " to write to.");
}

} // namespace
