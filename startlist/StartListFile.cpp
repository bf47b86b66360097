/*
 * Stores a start list as tab-separated text and reads it back. SaveStartList writes a fixed first
 * line, four key lines, the word "entries" and then one line per entry; LoadStartList goes through
 * the same order. EntryLine and ReadEntry are a pair: their ten fields must stay in the same
 * order. Clean keeps tabs and line breaks out of the values, so that splitting on load finds the
 * fields where they were written.
 */
#include "startlist/StartListFile.h"

#include <fstream>
#include <sstream>

#include "core/AtomicFile.h"
#include "startlist/StartTime.h"

namespace {

const std::string kFirstLine = "Kestrune start list 1";

// Tabs and line breaks would break the line: the lists' own texts never need them.
std::string Clean(const std::string& text)
{
    std::string clean = text;
    for (char& c : clean) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return clean;
}

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t'))
        fields.push_back(field);
    // std::getline yields no field after a final tab, and the line of an entry that is not vacant
    // ends with one. Without this, such a line would split into 9 fields instead of 10.
    if (!line.empty() && line.back() == '\t')
        fields.push_back("");
    return fields;
}

std::string EntryLine(const CStartEntry& e)
{
    const std::string time = e.timed ? FormatStartTime(e.start) : "";
    std::string line;
    for (const std::string& field :
         {e.date, time, e.bib, e.given, e.family, e.className, e.club, e.course, e.place, std::string(e.vacant ? "vacant" : "")})
        line += Clean(field) + '\t';
    // The tab after the last field becomes the line end, which leaves nine tabs between ten
    // fields.
    line.back() = '\n';
    return line;
}

bool ReadEntry(const std::string& line, CStartEntry& entry)
{
    const std::vector<std::string> f = SplitTabs(line);
    if (f.size() != 10)
        return false;
    entry.date = f[0];
    // An empty time marks a free start, so the entry stays untimed.
    if (!f[1].empty()) {
        CListTime time;
        if (!ParseListTime(f[1], time))
            return false;
        entry.timed = true;
        entry.start = time.timeOfDay;
    }
    entry.bib = f[2];
    entry.given = f[3];
    entry.family = f[4];
    entry.className = f[5];
    entry.club = f[6];
    entry.course = f[7];
    entry.place = f[8];
    entry.vacant = f[9] == "vacant";
    return true;
}

} // namespace

bool SaveStartList(const std::string& path, const CStoredStartList& stored, std::string& error)
{
    std::string text = kFirstLine + "\n";
    text += "source\t" + Clean(stored.source) + "\n";
    text += "start-name\t" + Clean(stored.options.startName) + "\n";
    text += "race\t" + std::to_string(stored.options.race) + "\n";
    text += "keep-clock-time\t" + std::string(stored.options.keepClockTime ? "1" : "0") + "\n";
    text += "entries\n";
    for (const CStartEntry& entry : stored.list.Entries())
        text += EntryLine(entry);
    const CFileReplaceResult result = ReplaceFileAtomically(
        path, [&](int fd, std::string& why) { return WriteAllAt(fd, 0, text.data(), text.size(), why); }, true);
    if (!result.ok)
        error = "Cannot save the start list " + path + ": " + result.error;
    return result.ok;
}

bool LoadStartList(const std::string& path, CStoredStartList& stored, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Cannot read the start list " + path + ".";
        return false;
    }
    std::string line;
    if (!std::getline(in, line) || line != kFirstLine) {
        error = path + " is not a start list this version reads.";
        return false;
    }
    // Reset after the first line is accepted: a file refused above leaves `stored` untouched,
    // while a bad entry below leaves it with the options read and an empty list.
    stored = CStoredStartList{};
    while (std::getline(in, line) && line != "entries") {
        const size_t tab = line.find('\t');
        const std::string key = line.substr(0, tab);
        // A line without a tab is all key with an empty value; unknown keys are passed over.
        const std::string value = tab == std::string::npos ? "" : line.substr(tab + 1);
        if (key == "source")
            stored.source = value;
        else if (key == "start-name")
            stored.options.startName = value;
        else if (key == "race")
            stored.options.race = std::atoi(value.c_str());
        else if (key == "keep-clock-time")
            stored.options.keepClockTime = value == "1";
    }
    std::vector<CStartEntry> entries;
    int number = 6;
    while (std::getline(in, line)) {
        ++number;
        CStartEntry entry;
        if (!ReadEntry(line, entry)) {
            error = path + " line " + std::to_string(number) + " is not an entry of a start list.";
            return false;
        }
        entries.push_back(std::move(entry));
        // Tested after adding, so 99,999 entries pass and the next one is refused.
        if (entries.size() > kMaxStartListEntries) {
            error = path + " holds more than 99,999 entries.";
            return false;
        }
    }
    stored.list.SetEntries(std::move(entries));
    return true;
}

std::string StartListPath(const std::string& dataFolder, const std::string& fileName)
{
    return dataFolder + "/" + fileName;
}
