// IOF XML 3.0 start lists: ClassStart with PersonStart and TeamStart.
#include <algorithm>
#include <cstring>
#include <pugixml.hpp>
#include <set>

#include "startlist/StartListFormats.h"

namespace {

// Element names without a namespace prefix: lists are written both with a
// default namespace and with a prefix.
const char* LocalName(const pugi::xml_node& node)
{
    // Turns "iof:ClassStart" into "ClassStart". The result points into the node's own name, so it
    // is valid only as long as the document is.
    const char* name = node.name();
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

pugi::xml_node Child(const pugi::xml_node& node, const char* name)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element && std::strcmp(LocalName(child), name) == 0)
            return child;
    }
    // An empty node, which has no children, no attributes and an empty text. Lookups can therefore
    // be chained through a missing element without a check at each step.
    return {};
}

std::vector<pugi::xml_node> Children(const pugi::xml_node& node, const char* name)
{
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element && std::strcmp(LocalName(child), name) == 0)
            found.push_back(child);
    }
    return found;
}

// The trimmed text of a path of child elements, "" when one is missing.
std::string Text(pugi::xml_node node, std::initializer_list<const char*> path)
{
    // An empty path leaves the node as it is, so Text(node, {}) gives the node's own text.
    for (const char* name : path)
        node = Child(node, name);
    std::string text = node.text().get();
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A missing or unreadable number gives 0, which InRace and RaceNumbers treat as "no race named".
int RaceOf(const pugi::xml_node& node) { return node.attribute("raceNumber").as_int(0); }

// A node belongs to the race when it names it or names none.
bool InRace(const pugi::xml_node& node, int race) { return RaceOf(node) == 0 || RaceOf(node) == race; }

// The first matching Start in document order, or an empty node. With race 0, chosen when the list
// numbers no races, the first Start is taken.
pugi::xml_node StartOfRace(const pugi::xml_node& owner, int race)
{
    for (pugi::xml_node start : Children(owner, "Start")) {
        if (InRace(start, race))
            return start;
    }
    return {};
}

std::string FirstOfRace(const pugi::xml_node& owner, const char* element, int race)
{
    for (pugi::xml_node node : Children(owner, element)) {
        // Serves both forms: a Course has its name in a Name child, while a StartName is plain
        // text. The first element of the race decides, even when its text is empty.
        if (InRace(node, race))
            return Text(node, {"Name"}).empty() ? Text(node, {}) : Text(node, {"Name"});
    }
    return "";
}

class CIofReader {
public:
    // Keeps references only, so the text, the converter, the entries and the error must outlive
    // the reader.
    CIofReader(const std::string& text, CStartTimeConverter& times, std::vector<CStartEntry>& entries,
               std::string& error)
        : m_text(text), m_times(times), m_entries(entries), m_error(error)
    {
    }

    bool Read(const pugi::xml_node& list, int race)
    {
        m_race = race;
        for (pugi::xml_node classStart : Children(list, "ClassStart")) {
            if (!ReadClass(classStart))
                return false;
        }
        return true;
    }

    int LineOf(ptrdiff_t offset) const
    {
        if (offset < 0)
            return 0;
        return 1 + static_cast<int>(std::count(m_text.begin(), m_text.begin() + std::min<size_t>(offset, m_text.size()), '\n'));
    }

private:
    bool ReadClass(const pugi::xml_node& classStart)
    {
        // What the class says for all its starts. Each person or team member begins with a copy of
        // it and overrides what it states itself.
        CStartEntry base;
        base.className = Text(classStart, {"Class", "Name"});
        if (base.className.empty())
            base.className = Text(classStart, {"Class", "ShortName"});
        base.course = FirstOfRace(classStart, "Course", m_race);
        base.place = FirstOfRace(classStart, "StartName", m_race);
        // Goes through persons and teams in one pass, so the entries keep the order of the
        // document. Other children are passed over, and the first failure stops the class.
        for (pugi::xml_node child : classStart.children()) {
            const bool ok = std::strcmp(LocalName(child), "PersonStart") == 0 ? ReadPerson(child, base)
                            : std::strcmp(LocalName(child), "TeamStart") == 0 ? ReadTeam(child, base)
                                                                               : true;
            if (!ok)
                return false;
        }
        return true;
    }

    bool ReadPerson(const pugi::xml_node& personStart, const CStartEntry& base)
    {
        const pugi::xml_node start = StartOfRace(personStart, m_race);
        // Having Starts, but none in this race, means the person does not run in it. A person with
        // no Start at all is still read, with an empty start node and so without a time.
        if (!start && !Children(personStart, "Start").empty())
            return true; // not in this race
        CStartEntry entry = base;
        ReadRunner(personStart, entry);
        entry.club = Organisation(personStart);
        return ReadStart(start, entry);
    }

    // Makes one entry for each team member who runs in the race. They share the team's number,
    // unless a member's own Start has one, and take the team's name as club, with the organisation
    // as a substitute.
    bool ReadTeam(const pugi::xml_node& teamStart, const CStartEntry& base)
    {
        const std::string team = Text(teamStart, {"Name"});
        const std::string bib = Text(teamStart, {"BibNumber"});
        for (pugi::xml_node member : Children(teamStart, "TeamMemberStart")) {
            const pugi::xml_node start = StartOfRace(member, m_race);
            if (!start && !Children(member, "Start").empty())
                continue;
            CStartEntry entry = base;
            ReadRunner(member, entry);
            entry.bib = bib;
            entry.club = team.empty() ? Organisation(teamStart) : team;
            if (!ReadStart(start, entry))
                return false;
        }
        return true;
    }

    static void ReadRunner(const pugi::xml_node& owner, CStartEntry& entry)
    {
        const pugi::xml_node person = Child(owner, "Person");
        // Here only a missing Person element makes the start vacant; a Person without a name does
        // not.
        entry.vacant = !person;
        entry.given = Text(person, {"Name", "Given"});
        entry.family = Text(person, {"Name", "Family"});
    }

    static std::string Organisation(const pugi::xml_node& owner)
    {
        const std::string name = Text(owner, {"Organisation", "Name"});
        return name.empty() ? Text(owner, {"Organisation", "ShortName"}) : name;
    }

    // Runs last because the Start is the most specific source: its number replaces the team's, and
    // its course the class's. Empty values replace nothing, so an empty `start` keeps what the
    // entry has. The entry is moved into the list, so the caller must not use it afterwards.
    bool ReadStart(const pugi::xml_node& start, CStartEntry& entry)
    {
        if (const std::string bib = Text(start, {"BibNumber"}); !bib.empty())
            entry.bib = bib;
        if (const std::string course = Text(start, {"Course", "Name"}); !course.empty())
            entry.course = course;
        const pugi::xml_node timeNode = Child(start, "StartTime");
        // A Start without a StartTime is accepted, but one whose text cannot be read as a time
        // ends the import.
        if (timeNode) {
            const std::string text = Text(timeNode, {});
            if (!m_times.SetStart(entry, text)) {
                m_error = "Line " + std::to_string(LineOf(timeNode.offset_debug())) + ": the StartTime \"" + text +
                          "\" is not a date and time (2011-07-30T10:00:00+01:00).";
                return false;
            }
        }
        if (!RoomForAnotherEntry(m_entries, LineOf(start ? start.offset_debug() : -1), m_error))
            return false;
        m_entries.push_back(std::move(entry));
        return true;
    }

    const std::string& m_text;
    CStartTimeConverter& m_times;
    std::vector<CStartEntry>& m_entries;
    std::string& m_error;
    int m_race = 0;
};

// Every race number the list uses, in order.
std::set<int> RaceNumbers(const pugi::xml_node& list)
{
    // The search covers the whole document, so a number found on any element counts, not just one
    // on a Start. The set removes duplicates and sorts.
    std::set<int> races;
    for (pugi::xpath_node found : list.select_nodes("//*[@raceNumber]"))
        races.insert(RaceOf(found.node()));
    races.erase(0);
    return races;
}

// A `wanted` of 0 or less means no choice was made. On success `race` is a number the list uses,
// or 1 when that was asked of a list without numbers, or 0 when such a list is read without a
// choice.
bool ChooseRace(const pugi::xml_node& list, int wanted, int& race, std::vector<std::string>& notes, std::string& error)
{
    const std::set<int> races = RaceNumbers(list);
    if (wanted > 0) {
        // A list without race numbers counts as race 1. Asking for 1 works there because InRace
        // accepts each node that names no race.
        if ((races.empty() && wanted == 1) || races.count(wanted)) {
            race = wanted;
            return true;
        }
        std::string names;
        for (int number : races)
            names += (names.empty() ? "" : ", ") + std::to_string(number);
        error = "The start list has no race " + std::to_string(wanted) +
                (races.empty() ? "; it holds one race." : "; its races are " + names + ".");
        return false;
    }
    // The set is sorted, so this is the lowest number: a list with races 2 and 3 gives race 2, and
    // a note that there are two.
    race = races.empty() ? 0 : *races.begin();
    if (races.size() > 1)
        notes.push_back("The start list holds " + std::to_string(races.size()) + " races; race " + std::to_string(race) +
                        " was read. Choose the race to read another.");
    return true;
}

} // namespace

bool ReadIofStartList(const std::string& text, const CStartListOptions& options, CStartTimeConverter& times,
                      std::vector<CStartEntry>& entries, std::vector<std::string>& notes, std::string& error)
{
    pugi::xml_document document;
    // The text is UTF-8 already, whatever its declaration says.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    // Created before the result of parsing is checked, because the error message needs LineOf to
    // turn pugixml's byte offset into a line.
    CIofReader reader(text, times, entries, error);
    if (!parsed) {
        error = "The XML is broken at line " + std::to_string(reader.LineOf(parsed.offset)) + ": " +
                parsed.description() + ".";
        return false;
    }
    const pugi::xml_node list = document.document_element();
    if (std::strcmp(LocalName(list), "StartList") != 0) {
        error = "This XML file is not a start list: its root element is <" + std::string(list.name()) +
                ">, a start list's is <StartList>.";
        return false;
    }
    // Version 2 lists can have the same root name, so they are told apart by an IOFVersion element
    // or an iofVersion attribute beginning with 2. A list without either is read as 3.0.
    if (Child(list, "IOFVersion") || std::string(list.attribute("iofVersion").value()).rfind("2", 0) == 0) {
        error = "This is an IOF XML 2.0 start list; export the list as IOF XML 3.0.";
        return false;
    }
    int race = 0;
    // The race must be chosen first, as Read filters by it; when ChooseRace fails, && keeps Read
    // from running and its error text stands.
    return ChooseRace(list, options.race, race, notes, error) && reader.Read(list, race);
}
