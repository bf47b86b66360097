// Start lists of every format, written here after the public IOF XML 3.0
// schema and the column names of the usual CSV exports.
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>

#include "startlist/StartListReader.h"
#include "startlist/TextDecoding.h"
#include "tests/support/TestSupport.h"

namespace {

// Every test reads times on a clock of a known zone.
class StartListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        // The value is copied before setenv runs, because setenv may change or release the storage
        // that getenv points to.
        m_oldTz = tz ? tz : "";
        m_hadTz = tz != nullptr;
        // Stockholm has summer time, so the May dates in the lists fall at +02:00. The expected
        // times and the zone notes rest on that offset.
        setenv("TZ", "Europe/Stockholm", 1);
        // The C library takes up the changed TZ here, so local time conversions in the test follow
        // it.
        tzset();
    }
    void TearDown() override
    {
        // An unset TZ and an empty one mean different things to the C library, so a variable that
        // was absent is removed again instead of being set to "".
        if (m_hadTz)
            setenv("TZ", m_oldTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string m_oldTz;
    bool m_hadTz = false;
};

// Hands the text to the reader as raw bytes, with no file involved. With the default options no
// start place or race is asked for.
CStartListRead Read(const std::string& text, const CStartListOptions& options = {})
{
    return ReadStartListBytes(text, options);
}

// "time|bib|name|class|club|place" for each entry, as `startlist show` lists them.
std::vector<std::string> Rows(const CStartList& list)
{
    std::vector<std::string> rows;
    // The rows keep the order of the list, so comparing them checks the sorting as well as the
    // fields. An untimed entry shows an empty first column, which keeps it apart from one that
    // starts at midnight.
    for (const CStartEntry& e : list.Entries())
        rows.push_back((e.timed ? FormatStartTime(e.start) : "") + "|" + e.bib + "|" + e.Name() + "|" + e.className +
                       "|" + e.club + "|" + e.place);
    return rows;
}

// Looks for a fragment in each note, since a list can carry several notes and the tests care about
// one at a time. An empty set of notes gives false.
bool Mentions(const std::vector<std::string>& notes, const std::string& part)
{
    for (const std::string& note : notes) {
        if (note.find(part) != std::string::npos)
            return true;
    }
    return false;
}

const std::string kIofHead = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- written by hand for the tests -->
<StartList xmlns="http://www.orienteering.org/datastandard/3.0" iofVersion="3.0" createTime="2026-05-01T20:00:00+02:00">
  <Event><Name>Test Sprint</Name><StartTime><Date>2026-05-02</Date></StartTime></Event>
)";

// Two start places, a vacant place, a free start, an unknown element.
const std::string kTwoPlaces = kIofHead + R"(
  <ClassStart>
    <Class><Id>1</Id><Name>Men 21 Elite</Name><ShortName>M21E</ShortName></Class>
    <Course><Name>A</Name><Length>5200</Length></Course>
    <StartName>Start 1</StartName>
    <PersonStart>
      <Person><Id>11</Id><Name><Family>Larsen</Family><Given>Runar</Given></Name></Person>
      <Organisation><Name>Bergen OK</Name><ShortName>BOK</ShortName></Organisation>
      <Start><BibNumber>45</BibNumber><StartTime>2026-05-02T10:02:00+02:00</StartTime><ControlCard>123</ControlCard></Start>
    </PersonStart>
    <PersonStart>
      <Start><BibNumber>46</BibNumber><StartTime>2026-05-02T10:03:00+02:00</StartTime></Start>
    </PersonStart>
    <PersonStart>
      <Person><Name><Family>Berg</Family><Given>Ola</Given></Name></Person>
      <Start><BibNumber>47</BibNumber></Start>
    </PersonStart>
    <Extensions><Anything>kept out</Anything></Extensions>
  </ClassStart>
  <ClassStart>
    <Class><Name>Women 21 Elite</Name></Class>
    <StartName>Start 2</StartName>
    <PersonStart>
      <Person><Name><Family>Svensson</Family><Given>Anna</Given></Name></Person>
      <Organisation><Name>OK Linné</Name></Organisation>
      <Start><BibNumber>101</BibNumber><StartTime>2026-05-02T10:02:00.5+02:00</StartTime></Start>
    </PersonStart>
  </ClassStart>
</StartList>
)";

TEST_F(StartListTest, IofTwoStartPlacesVacantAndFreeStart)
{
    // A UTF-8 byte order mark goes in front here, while the later reads of the same list go
    // without one; both forms must be accepted.
    const CStartListRead read = Read("\xEF\xBB\xBF" + kTwoPlaces);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.format, "IOF XML 3.0");
    // Sorted by time across both classes: bib 101 at 10:02:00.5 falls between 45 and 46, and the
    // free start without a time goes last. A PersonStart without a Person becomes "vacant", the
    // class shows its Name and not its ShortName, and the unknown element adds no row.
    EXPECT_EQ(Rows(read.list), (std::vector<std::string>{
                                   "10:02:00|45|Runar Larsen|Men 21 Elite|Bergen OK|Start 1",
                                   "10:02:00.5|101|Anna Svensson|Women 21 Elite|OK Linné|Start 2",
                                   "10:03:00|46|vacant|Men 21 Elite||Start 1",
                                   "|47|Ola Berg|Men 21 Elite||Start 1",
                               }));
    // The course is given once for the class and must reach the runner's entry.
    EXPECT_EQ(read.list.Entries()[0].course, "A");
    EXPECT_EQ(read.list.Places(), (std::vector<std::string>{"Start 1", "Start 2"}));

    CStartListOptions second;
    // Written in lower case on purpose: the place is matched without regard to case, while the
    // entry keeps the spelling of the list, "Start 2".
    second.startName = "start 2";
    const CStartListRead one = Read(kTwoPlaces, second);
    ASSERT_TRUE(one.ok) << one.error;
    EXPECT_EQ(Rows(one.list), (std::vector<std::string>{"10:02:00.5|101|Anna Svensson|Women 21 Elite|OK Linné|Start 2"}));

    CStartListOptions missing;
    // An unknown place is an error and not an empty list, and the message names the places there
    // are so that the user can choose one.
    missing.startName = "Start 3";
    const CStartListRead none = Read(kTwoPlaces, missing);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.error, "No start place is named \"Start 3\"; the list names: Start 1, Start 2.");
}

TEST_F(StartListTest, EntriesOfOneStart)
{
    const CStartListRead read = Read(kTwoPlaces);
    ASSERT_TRUE(read.ok);
    CHighTime ten02;
    ten02.SetTime(10, 2, 0);
    // Bib 101 starts half a second later, at 10:02:00.5, and must not be counted in with the start
    // at 10:02:00.
    ASSERT_EQ(read.list.EntriesAt(ten02).size(), 1u);
    EXPECT_EQ(read.list.EntriesAt(ten02)[0]->bib, "45");
    // Place and time must both fit: the runner at 10:02:00 belongs to Start 1, and the one at
    // Start 2 is half a second late for this time.
    EXPECT_TRUE(read.list.EntriesAt(ten02, "Start 2").empty());
}

// A relay: the first legs start together and are timed; later legs are listed untimed.
const std::string kRelay = kIofHead + R"(
  <ClassStart>
    <Class><Name>Relay Open</Name></Class>
    <TeamStart>
      <Name>OK Linné 1</Name><BibNumber>1</BibNumber>
      <TeamMemberStart>
        <Person><Name><Family>Ek</Family><Given>Eva</Given></Name></Person>
        <Start><Leg>1</Leg><BibNumber>1-1</BibNumber><StartTime>2026-05-02T11:00:00+02:00</StartTime></Start>
      </TeamMemberStart>
      <TeamMemberStart>
        <Person><Name><Family>Al</Family><Given>Per</Given></Name></Person>
        <Start><Leg>2</Leg><BibNumber>1-2</BibNumber></Start>
      </TeamMemberStart>
    </TeamStart>
    <TeamStart>
      <Name>Bergen OK 1</Name><BibNumber>2</BibNumber>
      <TeamMemberStart>
        <Person><Name><Family>Lie</Family><Given>Kari</Given></Name></Person>
        <Start><Leg>1</Leg><StartTime>2026-05-02T11:00:00+02:00</StartTime></Start>
      </TeamMemberStart>
    </TeamStart>
  </ClassStart>
</StartList>
)";

TEST_F(StartListTest, RelayWithMassStart)
{
    const CStartListRead read = Read(kRelay);
    ASSERT_TRUE(read.ok) << read.error;
    // Eva's own bib 1-1 goes before the team's bib 1, while Kari has none of her own and takes the
    // team's 2. The team name stands in the club column. Per comes last although his team is
    // written first, because his leg has no time.
    EXPECT_EQ(Rows(read.list), (std::vector<std::string>{
                                   "11:00:00|1-1|Eva Ek|Relay Open|OK Linné 1|",
                                   "11:00:00|2|Kari Lie|Relay Open|Bergen OK 1|",
                                   "|1-2|Per Al|Relay Open|OK Linné 1|",
                               }));
}

// Two races: the first by default with a note, another by number.
const std::string kTwoRaces = kIofHead + R"(
  <ClassStart>
    <Class><Name>H21</Name></Class>
    <StartName raceNumber="1">Day 1 start</StartName>
    <StartName raceNumber="2">Day 2 start</StartName>
    <PersonStart>
      <Person><Name><Family>Berg</Family><Given>Ola</Given></Name></Person>
      <Start raceNumber="1"><StartTime>2026-05-02T10:00:00+02:00</StartTime></Start>
      <Start raceNumber="2"><StartTime>2026-05-03T09:30:00+02:00</StartTime></Start>
    </PersonStart>
  </ClassStart>
</StartList>
)";

TEST_F(StartListTest, SeveralRaces)
{
    const CStartListRead first = Read(kTwoRaces);
    ASSERT_TRUE(first.ok) << first.error;
    // The race number selects the StartName along with the Start, so race 1 brings "Day 1 start"
    // and leaves out the time of the second day.
    EXPECT_EQ(Rows(first.list), (std::vector<std::string>{"10:00:00||Ola Berg|H21||Day 1 start"}));
    EXPECT_TRUE(Mentions(first.notes, "holds 2 races; race 1 was read"));

    CStartListOptions options;
    options.race = 2;
    const CStartListRead second = Read(kTwoRaces, options);
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(Rows(second.list), (std::vector<std::string>{"09:30:00||Ola Berg|H21||Day 2 start"}));
    // Once a race is asked for by number, the choice is the user's own and the note about several
    // races is dropped.
    EXPECT_FALSE(Mentions(second.notes, "races"));

    // A race that the list does not hold is refused. The reader does not fall back to the first
    // race, as it does when none is named.
    options.race = 3;
    EXPECT_EQ(Read(kTwoRaces, options).error, "The start list has no race 3; its races are 1, 2.");
}

TEST_F(StartListTest, ZonesAreConvertedOrKept)
{
    // Stockholm is at +02:00 in May; a list written at +01:00 is an hour behind.
    const std::string list = kIofHead + R"(
  <ClassStart><Class><Name>H21</Name></Class>
    <PersonStart><Person><Name><Family>A</Family><Given>B</Given></Name></Person>
      <Start><StartTime>2026-05-02T10:00:00+01:00</StartTime></Start></PersonStart>
    <PersonStart><Person><Name><Family>C</Family><Given>D</Given></Name></Person>
      <Start><StartTime>2026-05-02T08:01:00Z</StartTime></Start></PersonStart>
  </ClassStart>
</StartList>)";
    const CStartListRead converted = Read(list);
    ASSERT_TRUE(converted.ok) << converted.error;
    // 10:00 at +01:00 is 09:00 UTC and so 11:00 in Stockholm; 08:01 UTC becomes 10:01. Sorting
    // follows the converted times, which puts D C ahead of B A although B A is written first.
    EXPECT_EQ(Rows(converted.list), (std::vector<std::string>{"10:01:00||D C|H21||", "11:00:00||B A|H21||"}));
    EXPECT_TRUE(Mentions(converted.notes, "at UTC+01:00, this machine's clock is at UTC+02:00 on 2026-05-02"));
    EXPECT_TRUE(Mentions(converted.notes, "The list is for 2026-05-02, not for today"));

    CStartListOptions keep;
    // Keeping the clock time takes the digits as written and ignores the offset, so the two
    // entries stay at 10:00 and 08:01, even though they were written for different zones.
    keep.keepClockTime = true;
    const CStartListRead kept = Read(list, keep);
    ASSERT_TRUE(kept.ok);
    EXPECT_EQ(Rows(kept.list), (std::vector<std::string>{"08:01:00||D C|H21||", "10:00:00||B A|H21||"}));
    // Nothing was converted, so there is no zone difference to report.
    EXPECT_FALSE(Mentions(kept.notes, "UTC"));

    // Written at this machine's own offset: nothing to warn about.
    EXPECT_FALSE(Mentions(Read(kTwoPlaces).notes, "UTC"));
}

TEST_F(StartListTest, BrokenXmlAndOtherDocumentsNameTheProblem)
{
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<StartList>\n  <ClassStart>\n</StartList>",
         "The XML is broken at line 4: Start-end tags mismatch."},
        {"<ResultList xmlns=\"http://www.orienteering.org/datastandard/3.0\"/>",
         "This XML file is not a start list: its root element is <ResultList>, a start list's is <StartList>."},
        {"<StartList><IOFVersion version=\"2.0.3\"/></StartList>",
         "This is an IOF XML 2.0 start list; export the list as IOF XML 3.0."},
        {kIofHead + "<ClassStart><PersonStart><Start>\n<StartTime>tomorrow</StartTime></Start></PersonStart></ClassStart></StartList>",
         "Line 6: the StartTime \"tomorrow\" is not a date and time (2011-07-30T10:00:00+01:00)."},
        {kIofHead + "</StartList>", "The start list holds no entries."},
        {"<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><StartList>&e;</StartList>",
         "The start list holds no entries."},
    };
    for (const auto& c : cases) {
        const CStartListRead read = Read(c.text);
        EXPECT_FALSE(read.ok);
        // The whole message is compared, since it is what tells the user where to look or what to
        // export instead.
        EXPECT_EQ(read.error, c.error) << c.text;
    }
}

// The semicolon exports in three languages and the newer OE0001 layout:
// the same runners, found by header names in different places.
TEST_F(StartListTest, CsvExportsInSeveralLanguages)
{
    // The class must come from the long name column and not the short one, so "Men 21 Elite" is
    // expected and not "M21E". In the Swedish header "Namn" is the club, since the runner's name
    // has its two own columns. The OE0001 layout adds a leading column that is empty in the rows,
    // which shifts the others by one or more. The English text ends its lines with \r\n, the rest
    // with \n.
    const struct {
        std::string name;
        std::string text;
    } cases[] = {
        {"English", "Stno;Chip;Database Id;Surname;First name;YB;S;Block;nc;Start;Finish;Time;Classifier;Club no.;"
                    "Cl.name;City;Nat;Cl. no.;Short;Long\r\n"
                    "45;123;;Larsen;Runar;90;M;;0;10:02:00;;;0;12;Bergen OK;Bergen;NOR;1;M21E;Men 21 Elite\r\n"
                    "46;124;;Svensson;Anna;92;F;;0;10:03:00;;;0;13;OK Linné;Uppsala;SWE;2;W21E;Women 21 Elite\r\n"},
        {"Swedish", "Startnr;Bricka;Databas Id;Efternamn;Förnamn;År;K;Block;ut;Start;Mål;Tid;Status;Klubb nr.;Namn;"
                    "Ort;Nat;Klass nr.;Kort;Lång\n"
                    "45;123;;Larsen;Runar;90;M;;0;10:02:00;;;0;12;Bergen OK;Bergen;NOR;1;M21E;Men 21 Elite\n"
                    "46;124;;Svensson;Anna;92;K;;0;10:03:00;;;0;13;OK Linné;Uppsala;SWE;2;W21E;Women 21 Elite\n"},
        {"German", "Stnr;Chip;Datenbank Id;Nachname;Vorname;Jg;G;Block;AK;Start;Ziel;Zeit;Wertung;Club-Nr.;Abk;Ort;"
                   "Nat;Katnr;Kurz;Lang\n"
                   "45;123;;Larsen;Runar;90;M;;0;10:02:00;;;0;12;Bergen OK;Bergen;NOR;1;M21E;Men 21 Elite\n"
                   "46;124;;Svensson;Anna;92;W;;0;10:03:00;;;0;13;OK Linné;Uppsala;SWE;2;W21E;Women 21 Elite\n"},
        {"OE0001", "OE0001;Stno;XStno;Chip;Database Id;Surname;First name;YB;S;Block;nc;Start;Finish;Time;Classifier;"
                   "Club no.;Cl.name;City;Nat;Location;Region;Cl. no.;Short;Long\n"
                   ";45;;123;;Larsen;Runar;90;M;;0;10:02:00;;;0;12;Bergen OK;Bergen;NOR;;;1;M21E;Men 21 Elite\n"
                   ";46;;124;;Svensson;Anna;92;F;;0;10:03:00;;;0;13;OK Linné;Uppsala;SWE;;;2;W21E;Women 21 Elite\n"},
    };
    for (const auto& c : cases) {
        const CStartListRead read = Read(c.text);
        ASSERT_TRUE(read.ok) << c.name << ": " << read.error;
        // One expected result serves all four layouts. The place column is empty because these
        // exports name no start place.
        EXPECT_EQ(Rows(read.list), (std::vector<std::string>{"10:02:00|45|Runar Larsen|Men 21 Elite|Bergen OK|",
                                                             "10:03:00|46|Anna Svensson|Women 21 Elite|OK Linné|"}))
            << c.name;
    }
}

TEST_F(StartListTest, SpreadsheetTables)
{
    // The three tables are separated by commas, tabs and semicolons. Quotes protect the comma in
    // "Berg, Ola", and a doubled quote stands for a single one. A time without seconds, such as
    // 9:30, is read as 09:30:00, and a blank line is passed over. A row with a time but no name is
    // a vacant place; a row with a name but no time is an untimed entry.
    const struct {
        std::string text;
        std::vector<std::string> rows;
    } cases[] = {
        {"Name,Bib,Class,Club,Start time\n\"Berg, Ola\",7,H21,\"IK \"\"Hero\"\"\",9:30\n",
         {"09:30:00|7|Berg, Ola|H21|IK \"Hero\"|"}},
        {"Startzeit\tVorname\tNachname\tKategorie\n09:30:00\tOla\tBerg\tH21\n\n09:31:00.7\t\t\tH21\n",
         {"09:30:00||Ola Berg|H21||", "09:31:00.7||vacant|H21||"}},
        {"TIME;RUNNER\n09:30;Ola\n;Kari\n", {"09:30:00||Ola|||", "||Kari|||"}},
    };
    for (const auto& c : cases) {
        const CStartListRead read = Read(c.text);
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(Rows(read.list), c.rows) << c.text;
    }
}

TEST_F(StartListTest, TablesWithoutTheNeededColumnsOrTimesAreRefused)
{
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"Name;Club\nOla;IK\n", "Line 1: this is not a start list the program can read. A table needs a header row "
                                "with a start time column (Start or Time) and a name column (Name, or First name and "
                                "Surname); this one has \"Name\", \"Club\"."},
        {"Start;Name\n10:00;Ola\n\n10:61;Kari\n",
         "Line 4: the start time \"10:61\" in the column \"Start\" is not a time (10:02:00)."},
        {"", "The file is empty: it is not a start list."},
        {"PK\x03\x04\x14\x00 binary", "Line 1: this is not a start list the program can read. A table needs a header "
                                      "row with a start time column (Start or Time) and a name column (Name, or First "
                                      "name and Surname); this one has \"PK\x03\x04\x14\"."},
    };
    for (const auto& c : cases) {
        const CStartListRead read = Read(c.text);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.error, c.error);
    }
    // A table has no race numbers, so asking for race 2 is an error; reading the rows anyway would
    // pass them off as the wrong race.
    CStartListOptions race2;
    race2.race = 2;
    EXPECT_EQ(Read("Start;Name\n10:00;Ola\n", race2).error, "A table holds one race only; there is no race 2.");
}

// In the text below, the literal is split after \xD6 because the b and e of "berg" are hexadecimal
// digits and would otherwise be taken into the escape.
TEST_F(StartListTest, Windows1252NamesAreDecoded)
{
    // "Förnamn", "Åsa Öberg", "Löparklubben" as an older Windows export writes them,
    // and 0x81, which Windows-1252 leaves undefined.
    const std::string text = "Startnr;Efternamn;F\xF6rnamn;Start;Kort\n"
                             "5;\xD6" "berg;\xC5sa;10:00:00;D21\n"
                             "6;Ny\x81;Bo;10:01:00;H21\n";
    TextEncoding used{};
    const std::string decoded = DecodeText(text, &used);
    // Byte F6 followed by a plain "r" cannot be UTF-8, which is what leads to the Windows-1252
    // reading.
    EXPECT_EQ(used, TextEncoding::Windows1252);
    EXPECT_TRUE(IsValidUtf8(decoded));
    // The undecoded bytes go in here, so the reader has to do the decoding itself. The undefined
    // 0x81 turns into the replacement character U+FFFD and does not cost the entry. With no long
    // class column present, "Kort" supplies the class.
    const CStartListRead read = Read(text);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(Rows(read.list), (std::vector<std::string>{"10:00:00|5|Åsa Öberg|D21||", "10:01:00|6|Bo Ny\uFFFD|H21||"}));
}

TEST_F(StartListTest, EncodingsAreToldFromTheBytes)
{
    // A byte order mark decides first and is left out of the decoded text. Without one, bytes that
    // form valid UTF-8 are taken as such, and the rest as Windows-1252: in "\xC5sa" the C5 would
    // need a continuation byte after it, and "s" is none. The UTF-16 case gives its length of 6,
    // because the string would otherwise end at the first zero byte.
    const struct {
        std::string bytes;
        TextEncoding encoding;
        std::string text;
    } cases[] = {
        {"Åsa", TextEncoding::Utf8, "Åsa"},
        {"\xEF\xBB\xBF" "Åsa", TextEncoding::Utf8WithBom, "Åsa"},
        {"\xC5sa", TextEncoding::Windows1252, "Åsa"},
        {std::string("\xFF\xFE\xC5\x00s\x00", 6), TextEncoding::Utf16, "Ås"},
        {"\xC0\x80", TextEncoding::Windows1252, "À€"}, // an overlong form is no UTF-8
    };
    for (const auto& c : cases) {
        // Set anew for each case, so that the encoding found for the one before cannot pass as
        // this one's answer.
        TextEncoding used{};
        EXPECT_EQ(DecodeText(c.bytes, &used), c.text);
        EXPECT_EQ(used, c.encoding);
    }
}

TEST_F(StartListTest, LimitsAreRefusedWhole)
{
    std::string table = "Start;Name\n";
    for (int i = 0; i < 100'000; ++i)
        table += "10:00;R\n";
    const CStartListRead read = Read(table);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "Line 100001: the start list has more than 99,999 entries; a list that long is refused.");

    ScratchDir dir;
    const std::string big = dir / "big.csv";
    {
        // The inner block closes the stream, so the file has its full size on disk before the
        // reader looks at it.
        std::ofstream out(big, std::ios::binary);
        out << "Start;Name\n";
        // Seeking to the limit and writing one byte gives a file one byte longer than the limit,
        // without the test having to produce all the data in between.
        out.seekp(kMaxStartListBytes);
        out << "x";
    }
    EXPECT_EQ(ReadStartListFile(big, {}).error,
              "The start list " + big + " is 100 MB or larger; a start list is far smaller. Nothing was read.");
    // The path lies in a fresh scratch directory where no such file was made. The failure comes
    // back as an error text naming the path, in the same way as a list that cannot be understood.
    EXPECT_EQ(ReadStartListFile(dir / "missing.xml", {}).error,
              "Cannot read the start list " + (dir / "missing.xml") + ": it is not a file that can be opened.");
}

} // namespace
