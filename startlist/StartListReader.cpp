/*
 * Turns the bytes of a start list file into a sorted list, or into an error text.
 * ReadStartListFile checks the file's kind and size and passes its bytes to ReadStartListBytes,
 * which decodes them, picks the XML or table reader by content, keeps the wanted start place and
 * adds notes. One time converter serves the whole read and collects what those notes report.
 */
#include "startlist/StartListReader.h"

#include <algorithm>
#include <fstream>
#include <sys/stat.h>

#include "startlist/StartListFormats.h"
#include "startlist/TextDecoding.h"

namespace {

bool LooksLikeXml(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '<';
}

// Keeps the entries of one start place, or says which places there are.
bool KeepStartPlace(std::vector<CStartEntry>& entries, const std::string& place, std::string& error)
{
    if (place.empty())
        return true;
    std::vector<CStartEntry> kept;
    // Holds each of the other places once, for the error text when nothing matches.
    std::vector<std::string> names;
    for (CStartEntry& entry : entries) {
        if (FoldCase(entry.place) == FoldCase(place))
            kept.push_back(std::move(entry));
        else if (!entry.place.empty() && std::find(names.begin(), names.end(), entry.place) == names.end())
            names.push_back(entry.place);
    }
    if (kept.empty()) {
        std::string list;
        for (const std::string& name : names)
            list += (list.empty() ? "" : ", ") + name;
        error = "No start place is named \"" + place + "\"" +
                (list.empty() ? "; the list names no start places." : "; the list names: " + list + ".");
        return false;
    }
    entries = std::move(kept);
    return true;
}

} // namespace

CStartListRead ReadStartListBytes(const std::string& bytes, const CStartListOptions& options)
{
    CStartListRead read;
    const std::string text = DecodeText(bytes);
    CStartTimeConverter times(options.keepClockTime);
    std::vector<CStartEntry> entries;
    bool ok = false;
    if (LooksLikeXml(text)) {
        read.format = "IOF XML 3.0";
        ok = ReadIofStartList(text, options, times, entries, read.notes, read.error);
    } else if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        read.error = "The file is empty: it is not a start list.";
    } else {
        ok = ReadCsvStartList(text, times, entries, read.format, read.error);
        // Race 0 and race 1 both mean the table's single race; 2 or more is refused.
        if (ok && options.race > 1) {
            read.error = "A table holds one race only; there is no race " + std::to_string(options.race) + ".";
            ok = false;
        }
    }
    if (ok)
        ok = KeepStartPlace(entries, options.startName, read.error);
    if (ok && entries.empty()) {
        read.error = "The start list holds no entries.";
        ok = false;
    }
    // A failed read still carries the format and notes gathered so far.
    if (!ok)
        return read;
    // The converter learns zones and dates while entries are read, so both questions come after
    // the reader has run.
    if (const std::string warning = times.ZoneWarning(); !warning.empty())
        read.notes.push_back(warning);
    if (const std::string note = times.DayNote(TodayText()); !note.empty())
        read.notes.push_back(note);
    read.list.SetEntries(std::move(entries));
    read.ok = true;
    return read;
}

CStartListRead ReadStartListFile(const std::string& path, const CStartListOptions& options)
{
    CStartListRead read;
    struct stat status {};
    // Refuses folders, pipes and devices before opening; reading from a pipe could block.
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        read.error = "Cannot read the start list " + path + ": it is not a file that can be opened.";
        return read;
    }
    // The limit itself is refused: 99,999,999 bytes pass, 100,000,000 do not.
    if (static_cast<uint64_t>(status.st_size) >= kMaxStartListBytes) {
        read.error = "The start list " + path + " is 100 MB or larger; a start list is far smaller. Nothing was read.";
        return read;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets failbit without eofbit and ends here.
    if (!in.good() && !in.eof()) {
        read.error = "Cannot read the start list " + path + ".";
        return read;
    }
    return ReadStartListBytes(bytes, options);
}
