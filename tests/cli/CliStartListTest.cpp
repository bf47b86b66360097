// kestrune-cli startlist: import, show and remove on a copy of the demo data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

#include "tests/cli/CliTestSupport.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Runs kestrune-cli on a private copy of the demo data and follows a start list through import,
// display, shifting, call-ups, export and removal. SetUp makes the copy, Write puts input files
// beside it, and Run executes one command on the folder that data names at that moment. State
// passes from one run to the next only through the files in that folder, so the order of the runs
// within a test matters. Refusals are checked by their message and often by showing that list and
// configuration stayed the same.
class CliStartListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The commands change the folder they work on, so they get a copy; the examples in the
        // source tree stay as they are for the next test.
        fs::copy(fs::path(KESTRUNE_SOURCE_DIR) / "examples/demo", data, fs::copy_options::recursive);
    }

    Result Run(std::vector<std::string> args)
    {
        const char* binDir = std::getenv("KESTRUNE_BIN_DIR");
        // The time zone is fixed because import converts times that carry an offset to the local
        // clock; without it, the expected times would depend on the machine. No sounds folder is
        // given here, so a test that needs one passes --sounds-dir itself, before the command
        // word.
        std::string command = "TZ=Europe/Stockholm " + Quote(std::string(binDir ? binDir : ".") + "/kestrune-cli") +
                              " --data-dir " + Quote(data);
        for (const auto& arg : args)
            command += " " + Quote(arg);
        command += " >" + Quote(dir / "stdout") + " 2>" + Quote(dir / "stderr") + " </dev/null";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(dir / "stdout"), ReadText(dir / "stderr")};
    }

    // Returns the full path, ready to be used as an argument. The file lies outside the data
    // folder, so it is never mistaken for the imported list.
    std::string Write(const std::string& name, const std::string& text)
    {
        WriteBytes(dir / name, std::vector<uint8_t>(text.begin(), text.end()));
        return dir / name;
    }

    ScratchDir dir;
    std::string data = dir / "demo";
    // Stays on the demo copy even when a test points data at another folder.
    std::string config = dir / "demo/forDoruvan.xml";
};

TEST_F(CliStartListTest, ImportShowAndRemove)
{
    // Taken before the import, so that the end of the test can prove that remove restores the
    // configuration to the letter.
    const std::string before = ReadText(config);
    // The rows are out of order on purpose, and one has no start time.
    const std::string table = Write("list.csv", "Start;Bib;First name;Surname;Class;Club\n"
                                                "14:01:00;12;Kari;Lie;D21;Bergen OK\n"
                                                ";13;Per;Al;H21;\n"
                                                "14:00:00;11;Ola;Berg;H21;IK Hero\n");
    Result imported = Run({"startlist", "import", table});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, "Imported 3 entries (table) from " + table + "\n");
    EXPECT_EQ(imported.err, "");
    const std::string named = ReadText(config);
    EXPECT_NE(named.find("<m_StartListFile>startlist.txt</m_StartListFile>"), std::string::npos);

    // Entries come back sorted by start time, with the one without a time last and its first field
    // empty. First name and surname are joined into one field, and each row has six fields even
    // where the last are empty.
    const std::string shown = "14:00:00\t11\tOla Berg\tH21\tIK Hero\t\n"
                              "14:01:00\t12\tKari Lie\tD21\tBergen OK\t\n"
                              "\t13\tPer Al\tH21\t\t\n";
    EXPECT_EQ(Run({"startlist", "show"}).out, shown);

    // A broken list changes nothing.
    Result broken = Run({"startlist", "import", Write("broken.xml", "<StartList>\n<ClassStart>\n")});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.err, "error: The XML is broken at line 2: Start-end tags mismatch. The start list was not changed.\n");
    EXPECT_EQ(Run({"startlist", "show"}).out, shown);
    EXPECT_EQ(ReadText(config), named);

    Result removed = Run({"startlist", "remove"});
    EXPECT_EQ(removed.exitCode, 0) << removed.err;
    // Removal undoes both effects of the import: the entry in the configuration and the copy named
    // startlist.txt.
    EXPECT_EQ(ReadText(config), before);
    EXPECT_FALSE(fs::exists(data + "/startlist.txt"));
    Result none = Run({"startlist", "show"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.err, "warning: No start list has been imported. Try 'kestrune-cli startlist import FILE'.\n");
}

// shift moves the start list with the schedule; a shift that would take an
// entry out of the day moves neither.
TEST_F(CliStartListTest, ShiftMovesTheStartListWithTheSchedule)
{
    // 23:40 is chosen so that the first shift just fits and the second does not: 15 minutes more
    // gives 23:55, and another 5 would give 24:00, which is past the end of the day.
    ASSERT_EQ(Run({"startlist", "import", Write("list.csv", "Start;Name\n14:00:00;Ola Berg\n23:40:00;Kari Lie\n;Per Al\n")})
                  .exitCode,
              0);
    Result shifted = Run({"shift", "--minutes", "15"});
    ASSERT_EQ(shifted.exitCode, 0) << shifted.err;
    EXPECT_EQ(shifted.out, "Starts from 14:15 to 14:20\nThe start list's times moved by 15 minutes.\n");
    // The entry without a time stays without one; it is neither moved nor a reason to refuse.
    const std::string moved = "14:15:00\t\tOla Berg\t\t\t\n23:55:00\t\tKari Lie\t\t\t\n\t\tPer Al\t\t\t\n";
    EXPECT_EQ(Run({"startlist", "show"}).out, moved);

    // This local holds the text of the file and hides the member of the same name, so the path has
    // to be written as this->config.
    const std::string config = ReadText(this->config);
    Result refused = Run({"shift", "--minutes", "5"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err,
              "error: The start list would leave the day: Kari Lie would start after 23:59. Nothing was moved.\n");
    // A single entry that cannot move holds back the others too, and the schedule with them.
    EXPECT_EQ(Run({"startlist", "show"}).out, moved);
    EXPECT_EQ(ReadText(this->config), config);
}

TEST_F(CliStartListTest, OptionsAndNotes)
{
    // Two start places with one entry each, both at 10:00 with offset +01:00. The one at South has
    // a time but no person.
    const std::string list = Write("list.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<StartList xmlns="http://www.orienteering.org/datastandard/3.0" iofVersion="3.0">
  <ClassStart><Class><Name>H21</Name></Class><StartName>North</StartName>
    <PersonStart><Person><Name><Family>Berg</Family><Given>Ola</Given></Name></Person>
      <Start><BibNumber>1</BibNumber><StartTime>2026-05-02T10:00:00+01:00</StartTime></Start></PersonStart>
  </ClassStart>
  <ClassStart><Class><Name>D21</Name></Class><StartName>South</StartName>
    <PersonStart><Start><StartTime>2026-05-02T10:00:00+01:00</StartTime></Start></PersonStart>
  </ClassStart>
</StartList>
)");
    // With --keep-clock-time the 10:00 is taken as written, so no note about UTC may appear, and
    // --start-name leaves out the entry at South.
    Result north = Run({"startlist", "import", list, "--start-name", "North", "--keep-clock-time"});
    ASSERT_EQ(north.exitCode, 0) << north.err;
    EXPECT_EQ(north.err.rfind("warning: The list is for 2026-05-02, not for today (", 0), 0u) << north.err;
    EXPECT_EQ(north.err.find("UTC"), std::string::npos);
    EXPECT_EQ(Run({"startlist", "show"}).out, "10:00:00\t1\tOla Berg\tH21\t\tNorth\n");

    // The second import needs no extra option to replace the first list; the two rows shown below
    // are all there is.
    Result both = Run({"startlist", "import", list});
    ASSERT_EQ(both.exitCode, 0) << both.err;
    EXPECT_NE(both.err.find("warning: The list's times are at UTC+01:00, this machine's clock is at UTC+02:00 on "
                            "2026-05-02"),
              std::string::npos);
    // 10:00 at +01:00 is 09:00 UTC, and Stockholm is at +02:00 on that day in May, so both entries
    // are shown at 11:00. The entry without a person is listed as vacant.
    EXPECT_EQ(Run({"startlist", "show"}).out, "11:00:00\t1\tOla Berg\tH21\t\tNorth\n11:00:00\t\tvacant\tD21\t\tSouth\n");

    // Exit code 2 is for arguments that are wrong in themselves. "East" gives 1, since only
    // reading the list can show that there is no such place.
    const struct {
        std::vector<std::string> args;
        int code;
        std::string err;
    } refusals[] = {
        {{"startlist"}, 2, "error: startlist needs one of import FILE, show or remove. Try 'kestrune-cli startlist --help'.\n"},
        {{"startlist", "import"}, 2, "error: startlist import needs one file. Try 'kestrune-cli startlist --help'.\n"},
        {{"startlist", "import", list, "--race", "x"}, 2, "error: --race needs the number of a race (1, 2, ...), not \"x\".\n"},
        {{"startlist", "import", list, "--start-name", "East"}, 1,
         "error: No start place is named \"East\"; the list names: North, South. The start list was not changed.\n"},
    };
    for (const auto& r : refusals) {
        Result result = Run(r.args);
        EXPECT_EQ(result.exitCode, r.code);
        EXPECT_EQ(result.err, r.err);
    }
}

} // namespace

namespace {

TEST_F(CliStartListTest, CallUpsListedOnTheTimelineAndCarriedByExport)
{
    // Commas separate the fields here, where the other tables use semicolons; import takes both.
    // The entry at 14:01:30 is there to match no start of the schedule.
    const std::string table = Write("list.csv", "Start,Bib,Name,Class\n14:01:00,7,Ola Berg,H21\n14:01:30,8,Kari Lie,D21\n");
    ASSERT_EQ(Run({"startlist", "import", table}).exitCode, 0);
    // One line of word, tab and spoken form, written straight into the data folder.
    WriteBytes(data + "/pronunciations.txt", {'O', 'l', 'a', '\t', 'O', 'o', 'l', 'a', '\n'});

    Result added = Run({"add", "--call-up", "--before", "0:50"});
    ASSERT_EQ(added.exitCode, 0) << added.err;
    EXPECT_EQ(added.out, "Added Call-up\n");
    EXPECT_NE(ReadText(config).find("<Record><Type>CallUp</Type><m_Name>Call-up</m_Name>"), std::string::npos);
    EXPECT_NE(Run({"list"}).out.find("Call-up\tCallUp\tBefore\t00:50.0\t\t{time}. {bib}, {name}, {class}.\t"),
              std::string::npos);

    const std::string sounds = std::string(KESTRUNE_SOURCE_DIR) + "/sounds";
    Result timeline = Run({"--sounds-dir", sounds, "timeline"});
    ASSERT_EQ(timeline.exitCode, 0) << timeline.err;
    // 14:01:00 less 0:50 is 14:00:10. The template shown by list is filled in with time, bib, name
    // and class, and the name appears in its spoken form, "Oola".
    EXPECT_NE(timeline.out.find("14:00:10.000\t14:01\tCall-up\tfourteen oh one. 7, Oola Berg, H21.\n"), std::string::npos)
        << timeline.out;
    // The entry that fits no start only causes a warning; the exit code checked above is still 0.
    EXPECT_EQ(timeline.err, "warning: 1 entry of the start list start at no start of the schedule and will not be "
                            "called: 14:01:30 Kari Lie.\n");
    Result labels = Run({"--sounds-dir", sounds, "timeline", "--format", "labels"});
    EXPECT_NE(labels.out.find("\tCall-up: fourteen oh one. 7, Oola Berg, H21.\n"), std::string::npos) << labels.out;

    // Only the messages are compared here, not the exit codes.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } refusals[] = {
        {{"add", "--call-up"}, "error: add --call-up needs --before M:SS. Try 'kestrune-cli add --help'.\n"},
        {{"add", "--call-up", "--before", "1:00", "--after", "Go"},
         "error: A call-up is placed by --before only, not by --after. Try 'kestrune-cli add --help'.\n"},
        {{"add", "--call-up", "--before", "1:00", "--template", "{time} {age}"},
         "warning: Couldn't add the call-up: the template holds {age}; it may hold {time}, {bib}, {name}, {class}, "
         "{club}, {course}.\n"},
    };
    for (const auto& r : refusals)
        EXPECT_EQ(Run(r.args).err, r.err);

    // Export carries the start list and the pronunciations; import brings them into a fresh folder.
    ASSERT_EQ(Run({"export", dir / "exported"}).exitCode, 0);
    // Has to come before data is changed below, since it compares the export with the original
    // folder.
    EXPECT_EQ(ReadText(dir / "exported/startlist.txt"), ReadText(data + "/startlist.txt"));
    EXPECT_EQ(ReadText(dir / "exported/pronunciations.txt"), "Ola\tOola\n");
    // From here on Run works on a folder that does not exist yet, so whatever is shown next can
    // only have come from the export.
    data = dir / "fresh";
    Result imported = Run({"import", dir / "exported"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    // Kari Lie is included although no start of the schedule fits her: the list travels whole, not
    // just the entries that would be called.
    EXPECT_EQ(Run({"startlist", "show"}).out, "14:01:00\t7\tOla Berg\tH21\t\t\n14:01:30\t8\tKari Lie\tD21\t\t\n");
    EXPECT_EQ(ReadText(data + "/pronunciations.txt"), "Ola\tOola\n");
}

} // namespace
