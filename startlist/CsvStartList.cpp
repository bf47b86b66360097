// Start lists as tables: the semicolon exports of orienteering programs (in
// their languages, and the newer layout whose first column is OE0001) and
// tables made in a spreadsheet, comma-, semicolon- or tab-separated. Columns
// are found by their header names, never by their positions.
#include <algorithm>
#include <array>
#include <map>

#include "startlist/StartListFormats.h"

namespace {

// The values index the array that FindColumns returns, and FieldCount gives its size, so
// FieldCount must stay last and the fields must keep their default numbering from 0.
enum Field { Bib, Given, Family, FullName, Start, ClassLong, ClassShort, Club, ClubShort, City, Course, Place, FieldCount };

// The header names of each field (folded), in the languages of the exports
// and of people's own tables. A column is taken by the first field, in the
// order of kMatchOrder, that knows its name.
const std::map<Field, std::vector<std::string>>& HeaderNames()
{
    // FoldCase is applied to the header cell but not to these names, so a new name must be written
    // here as FoldCase would return it, or it will never match. A name may stand under several
    // fields: "nom" is a family name, a club or a full name, depending on which columns are
    // already taken.
    static const std::map<Field, std::vector<std::string>> names = {
        {Bib, {"stno", "startnr", "startnr.", "stnr", "stnr.", "start no", "start no.", "start number", "startnummer",
               "n° dép.", "no dép.", "dossard", "kilpno", "kilpailunumero", "startovní č.", "st. č.", "bib", "bib number",
               "bib no", "number", "no", "no.", "nr", "nr.", "nummer", "numéro", "numero", "número", "dorsal",
               "pettorale", "#"}},
        {Given, {"first name", "firstname", "first", "given", "given name", "forename", "förnamn", "vorname",
                 "prénom", "prenom", "fornavn", "etunimi", "jméno", "nombre", "nome"}},
        {Family, {"surname", "last name", "lastname", "last", "family", "family name", "efternamn", "nachname", "nom",
                  "etternavn", "efternavn", "sukunimi", "příjmení", "apellido", "apellidos", "cognome"}},
        {Start, {"start", "start time", "starttime", "starttid", "startzeit", "départ", "depart", "heure de départ",
                 "lähtö", "lähtöaika", "čas startu", "salida", "hora de salida", "partenza", "ora di partenza"}},
        {ClassLong, {"long", "lang", "lång", "pitkä", "dlouhý", "class", "class name", "klass", "klasse", "kategorie",
                     "catégorie", "categorie", "category", "sarja", "clase", "categoría", "categoria", "classe"}},
        {ClassShort, {"short", "kurz", "kort", "court", "lyhyt", "krátký"}},
        {Club, {"club", "club name", "cl.name", "cl. name", "klubb", "klub", "verein", "seura", "oddíl", "organisation",
                "organization", "team", "lag", "squadra", "equipo"}},
        {Course, {"course", "bana", "bahn", "circuit", "løype", "løb", "rata", "trať", "recorrido", "percorso"}},
        {Place, {"start place", "start name", "startplace", "startplats", "startort", "start location",
                 "lähtöpaikka", "lieu de départ"}},
        // In the exports the club's name follows its number under these;
        // read as a club only when the runner's name has columns of its own.
        {ClubShort, {"name", "namn", "navn", "nom", "abk", "abk.", "lyhenne", "zkratka", "nombre", "nome"}},
        {City, {"city", "ort", "ville", "sted", "by", "kaupunki", "město", "ciudad", "città"}},
        {FullName, {"name", "full name", "runner", "competitor", "athlete", "namn", "navn", "nom", "nimi", "nombre",
                    "nome", "löpare", "läufer", "teilnehmer", "coureur", "løper", "jméno a příjmení"}},
    };
    return names;
}

// Fields without a column of their own header take these, less exact, names.
const std::map<Field, std::vector<std::string>>& FallbackNames()
{
    static const std::map<Field, std::vector<std::string>> names = {
        {Start, {"time", "tid", "zeit", "heure", "aika", "hora", "ora", "čas"}},
    };
    return names;
}

// Holds each field once. Given and Family must come before ClubShort and FullName, and Club before
// ClubShort, because FindColumns decides about the later ones from what the earlier ones found. A
// new field has to be added here too: the array would otherwise be filled up with a second Bib and
// the field would never get a column.
const std::array<Field, FieldCount> kMatchOrder = {Bib,  Given,     Family, Start, ClassLong, ClassShort,
                                                   Club, ClubShort, City,   Course, Place,    FullName};

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The separator used most often in the header line (outside quotes).
char FindSeparator(const std::string& header)
{
    std::map<char, int> counts;
    // A doubled quote inside a quoted name flips this twice and so changes nothing.
    bool quoted = false;
    for (char c : header) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == ';' || c == ',' || c == '\t'))
            ++counts[c];
    }
    char best = ';';
    int most = 0;
    // Only a higher count replaces the best so far, so on a tie the earlier one in this order
    // wins: "Name;Start,Club" has one of each and is split at the semicolon. A header with none of
    // the three also gives the semicolon.
    for (char c : {';', '\t', ','}) {
        if (counts[c] > most) {
            best = c;
            most = counts[c];
        }
    }
    return best;
}

struct CRow {
    int line = 0; // where the row begins
    std::vector<std::string> cells;
};

// Splits the text into rows, with quoted cells that may hold the separator,
// doubled quotes and line breaks.
std::vector<CRow> SplitRows(const std::string& text, char separator)
{
    std::vector<CRow> rows;
    CRow row{1, {}};
    std::string cell;
    bool quoted = false;
    int line = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Two quotes inside a quoted cell stand for one: the second is added and skipped, so
            // the cell stays open. "Al ""Ace"" Low" in quotes becomes Al "Ace" Low.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                cell += text[++i];
            else if (c == '"')
                quoted = false;
            else
                cell += c;
            // Line breaks inside a quoted cell do not end the row but still count, so that the
            // rows after it report their true line in error messages.
            line += c == '\n';
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            row.cells.push_back(Trim(cell));
            cell.clear();
        } else if (c == '\n' || c == '\r') {
            // CR LF is one line break, and a CR alone ends a row as well. Without the skip, the LF
            // would end a second, empty row and each line would be counted twice.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            row.cells.push_back(Trim(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row = CRow{++line, {}};
        } else {
            cell += c;
        }
    }
    // The last row may end without a line break, so it is stored here. When the text does end with
    // one, this adds a row with a single empty cell, which the next step removes.
    row.cells.push_back(Trim(cell));
    rows.push_back(std::move(row));
    // Drops blank rows and rows of separators only, such as ";;;", which would otherwise become
    // vacant entries. The remaining rows keep the line number they were given while splitting.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const CRow& r) {
                                  return std::all_of(r.cells.begin(), r.cells.end(),
                                                     [](const std::string& s) { return s.empty(); });
                              }),
               rows.end());
    return rows;
}

bool Knows(const std::map<Field, std::vector<std::string>>& table, Field field, const std::string& header)
{
    auto it = table.find(field);
    return it != table.end() && std::find(it->second.begin(), it->second.end(), header) != it->second.end();
}

// The column of each field, -1 when the header has none.
std::array<int, FieldCount> FindColumns(const std::vector<std::string>& header)
{
    std::array<int, FieldCount> columns;
    columns.fill(-1);
    std::vector<bool> taken(header.size(), false);
    // Gives the field the leftmost free column whose header is in the table, and does nothing when
    // the field already has one. A taken column is closed to later fields.
    const auto claim = [&](Field field, const std::map<Field, std::vector<std::string>>& table) {
        for (size_t i = 0; i < header.size() && columns[field] < 0; ++i) {
            if (!taken[i] && Knows(table, field, FoldCase(header[i]))) {
                columns[field] = static_cast<int>(i);
                taken[i] = true;
            }
        }
    };
    for (Field field : kMatchOrder) {
        const bool nameSplit = columns[Given] >= 0 || columns[Family] >= 0;
        // A column called "Nom" or "Name" means the club only beside separate runner names and
        // without a clearer club column; it means the runner only when there are no such names. In
        // "Nom;Prénom;Départ;Nom", Given takes column 1, Family column 0 and Start column 2, which
        // leaves the second "Nom" (column 3) to ClubShort.
        if ((field == ClubShort && (!nameSplit || columns[Club] >= 0)) || (field == FullName && nameSplit))
            continue;
        claim(field, HeaderNames());
    }
    // Runs after all exact names have had their turn: in "Name;Time" the time becomes the start,
    // but in "Name;Start;Time" the start is already set and the third column is ignored.
    for (Field field : kMatchOrder)
        claim(field, FallbackNames());
    return columns;
}

std::string Cell(const CRow& row, int column)
{
    // Gives "" both for a field without a column (-1) and for a row shorter than the header, so
    // callers need not check either.
    return column >= 0 && static_cast<size_t>(column) < row.cells.size() ? row.cells[column] : "";
}

std::string FirstOf(const CRow& row, std::initializer_list<int> columns)
{
    for (int column : columns) {
        if (std::string value = Cell(row, column); !value.empty())
            return value;
    }
    return "";
}

} // namespace

bool ReadCsvStartList(const std::string& text, CStartTimeConverter& times, std::vector<CStartEntry>& entries,
                      std::string& format, std::string& error)
{
    const std::string headerLine = text.substr(0, text.find_first_of("\r\n"));
    const char separator = FindSeparator(headerLine);
    std::vector<CRow> rows = SplitRows(text, separator);
    // A reference into `rows`, used until the end of the function, so the rows must not be added
    // to, removed or moved from while reading.
    const std::vector<std::string>& header = rows.front().cells;
    const auto columns = FindColumns(header);
    const bool hasName = columns[FullName] >= 0 || columns[Given] >= 0 || columns[Family] >= 0;
    if (columns[Start] < 0 || !hasName) {
        std::string found;
        for (const std::string& name : header)
            found += (found.empty() ? "" : ", ") + ("\"" + name + "\"");
        error = "Line " + std::to_string(rows.front().line) +
                ": this is not a start list the program can read. A table needs a header row with a start time "
                "column (Start or Time) and a name column (Name, or First name and Surname); this one has " +
                found + ".";
        return false;
    }
    // The exports name a class by a short and a long name; people's tables do not.
    const bool export_ = columns[ClassShort] >= 0;
    // Only the label shown for the list depends on this; the rows are read the same way for all
    // three.
    format = FoldCase(header.front()).rfind("oe0001", 0) == 0 ? "CSV export (OE0001 layout)"
             : export_                                       ? "CSV export"
                                                             : "table";
    for (size_t r = 1; r < rows.size(); ++r) {
        const CRow& row = rows[r];
        CStartEntry entry;
        entry.bib = Cell(row, columns[Bib]);
        entry.given = Cell(row, columns[Given]);
        entry.family = Cell(row, columns[Family]);
        // FindColumns gives FullName a column only when neither Given nor Family has one, so this
        // never overwrites a first name. The whole name is kept in `given`, and `family` stays
        // empty.
        if (columns[FullName] >= 0)
            entry.given = Cell(row, columns[FullName]);
        // A row with no name at all is kept as a vacant start instead of being skipped.
        entry.vacant = entry.given.empty() && entry.family.empty();
        entry.className = FirstOf(row, {columns[ClassLong], columns[ClassShort]});
        entry.club = FirstOf(row, {columns[Club], columns[ClubShort], columns[City]});
        entry.course = Cell(row, columns[Course]);
        entry.place = Cell(row, columns[Place]);
        const std::string start = Cell(row, columns[Start]);
        // An empty cell is accepted and leaves the entry without a start time set here. A cell
        // that cannot be read ends the whole import, with the entries read before it still in
        // `entries`.
        if (!start.empty() && !times.SetStart(entry, start)) {
            error = "Line " + std::to_string(row.line) + ": the start time \"" + start + "\" in the column \"" +
                    header[columns[Start]] + "\" is not a time (10:02:00).";
            return false;
        }
        if (!RoomForAnotherEntry(entries, row.line, error))
            return false;
        entries.push_back(std::move(entry));
    }
    return true;
}

// Must be called before each entry is added: it refuses once the list has reached
// kMaxStartListEntries. `line` is used only in the error text. The XML reader shares this check.
bool RoomForAnotherEntry(const std::vector<CStartEntry>& entries, long line, std::string& error)
{
    if (entries.size() < kMaxStartListEntries)
        return true;
    error = "Line " + std::to_string(line) + ": the start list has more than 99,999 entries; a list that long is refused.";
    return false;
}

// Lower-cases UTF-8 byte by byte, without the locale: ASCII letters, the accented capitals of
// Latin-1 and part of Latin Extended-A. Other bytes are copied as they are, and the length never
// changes. `next` is 0 at the end of the text, so a lead byte cut off there is simply copied.
std::string FoldCase(const std::string& text)
{
    std::string folded;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c + 32);
        } else if (c == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
            // É is C3 89 and é is C3 A9, so adding 0x20 to the second byte is enough. The
            // condition leaves out 0x97, the multiplication sign, which lies between the capitals,
            // and stops before 0x9F, which is ß and already small.
            folded += static_cast<char>(c);
            folded += static_cast<char>(next + 0x20); // À..Þ to à..þ
            ++i;
        } else if ((c == 0xC4 || c == 0xC5) && next >= 0x80 && next <= 0xBF && next % 2 == 0 &&
                   !(c == 0xC4 && next >= 0xB8) && !(c == 0xC5 && next <= 0x88)) {
            // Here a capital has an even code and its small letter is the next one: Č is C4 8C, č
            // is C4 8D. The condition leaves out C4 B8 to C5 88, where capitals have odd codes:
            // adding one to the small ĺ (C4 BA) would give the capital Ļ (C4 BB). The highest even
            // byte is BE, so adding one never leaves the range of continuation bytes.
            folded += static_cast<char>(c);
            folded += static_cast<char>(next + 1); // Latin Extended-A pairs: Č to č, Ř to ř
            ++i;
        } else {
            folded += static_cast<char>(c);
        }
    }
    return folded;
}
