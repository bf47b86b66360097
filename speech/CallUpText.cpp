/*
 * Turns a call-up template and one start-list entry into the text to be spoken. The template is
 * cut into pieces at its punctuation, and each piece is filled by itself, so a missing value drops
 * its piece and leaves the rest alone. The clock time is put into words separately from a
 * language's phrases and passed in as the value of {time}. The template check stands apart from
 * filling: filling leaves an unknown placeholder in the text as it is, so templates need checking
 * beforehand.
 */
#include "speech/CallUpText.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "core/ClockVoiceWords.h"
#include "startlist/StartList.h"

namespace {

// Must name the same placeholders as the values in FillCallUpTemplate: a name listed here alone
// would pass the check and be left in the text with its braces.
const std::vector<std::string> kPlaceholders = {"time", "bib", "name", "class", "club", "course"};

bool IsStop(char c) { return c == '.' || c == '!' || c == '?'; }
bool IsPunctuation(char c) { return c == ',' || c == ';' || IsStop(c); }

// The template cut after each punctuation mark: the pieces that a missing
// value takes away whole.
std::vector<std::string> Pieces(const std::string& text)
{
    // The mark stays at the end of its piece and the space after it opens the next: "{time}.
    // {bib}, go" gives "{time}.", " {bib}," and " go". Dropping a piece therefore takes its
    // leading space along.
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        piece += c;
        if (IsPunctuation(c)) {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    if (!piece.empty())
        pieces.push_back(piece);
    return pieces;
}

// Replaces every placeholder; false when one of them has no value.
bool Fill(std::string& piece, const std::map<std::string, std::string>& values)
{
    for (const auto& [name, value] : values) {
        const std::string mark = "{" + name + "}";
        // The search goes on behind the inserted value, so a value that contains its own mark
        // cannot be replaced again without end.
        for (size_t at = piece.find(mark); at != std::string::npos; at = piece.find(mark, at + value.size())) {
            if (value.empty())
                return false;
            piece.replace(at, mark.size(), value);
        }
    }
    return true;
}

} // namespace

std::string DefaultCallUpTemplate(const std::string& language)
{
    static const std::map<std::string, std::string> templates = {
        {"en", "{time}. {bib}, {name}, {class}."},
        {"de", "{time}. Startnummer {bib}, {name}, {class}."},
        {"fr", "{time}. Dossard {bib}, {name}, {class}."},
        {"sv", "{time}. Nummer {bib}, {name}, {class}."},
        {"no", "{time}. Startnummer {bib}, {name}, {class}."},
        {"fi", "{time}. Numero {bib}, {name}, {class}."},
        {"es", "{time}. Dorsal {bib}, {name}, {class}."},
        {"it", "{time}. Pettorale {bib}, {name}, {class}."},
        {"cs", "{time}. Číslo {bib}, {name}, {class}."},
    };
    // The code is matched exactly as given, so "DE" gets the English template.
    auto it = templates.find(language);
    return it == templates.end() ? templates.at("en") : it->second;
}

std::string SpokenClockTime(const CClockLanguage* language, const CHighTime& start)
{
    const int hour = start.GetHour(), minute = start.GetMinute();
    const std::string title = minute == 0 ? HourTitle(hour) : HourNumberTitle(hour);
    const std::string minuteTitle = MinuteTitle(minute);
    if (language) {
        // A language may say the hour before the minutes unlike the number.
        const std::string hourBefore = HourBeforeMinutesTitle(hour);
        // At 10:00 the full-hour title is used. At 10:02 it is the hour-before-minutes title if
        // the language has one, otherwise the plain hour number.
        auto hourWords = language->phrases.find(minute != 0 && language->phrases.count(hourBefore) ? hourBefore : title);
        auto minuteWords = language->phrases.find(minuteTitle);
        // One missing phrase sends the whole time to digits, so words and figures are never mixed.
        // On the full hour the minute phrase is not needed.
        if (hourWords != language->phrases.end() && (minute == 0 || minuteWords != language->phrases.end()))
            return minute == 0 ? hourWords->second : hourWords->second + " " + minuteWords->second;
    }
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d:%02d", hour, minute);
    return digits;
}

std::string FillCallUpTemplate(const std::string& templateText, const CStartEntry& entry, const std::string& spokenTime)
{
    const std::map<std::string, std::string> values = {
        {"time", spokenTime},        {"bib", entry.bib},   {"name", entry.Name()},
        {"class", entry.className}, {"club", entry.club}, {"course", entry.course}};
    std::string text;
    // The template is cut before the values go in, so a comma or full stop inside a name or club
    // does not split it.
    for (std::string piece : Pieces(templateText)) {
        if (Fill(piece, values)) {
            text += piece;
            continue;
        }
        // A sentence's end that goes with a left-out part ends the text before it.
        const char end = piece.back();
        // With no class, "Ten oh two. 12, Anna," is left when " {class}." is dropped; its final
        // comma becomes the full stop, giving "Ten oh two. 12, Anna." A text that already ends in
        // a stop keeps its own.
        const size_t last = text.find_last_not_of(' ');
        if (IsStop(end) && last != std::string::npos && IsPunctuation(text[last]) && !IsStop(text[last]))
            text[last] = end;
    }
    // When the opening pieces are dropped, the text would start with the space or comma that
    // followed them. If nothing else remains the result is empty.
    const size_t first = text.find_first_not_of(" ,;");
    return first == std::string::npos ? "" : text.substr(first);
}

namespace {

std::string UnknownPlaceholder(const std::string& templateText)
{
    // Gives back the first offender with its braces, for the message. An unclosed "{" yields the
    // rest of the template, and "{}" and "{Name}" are refused because names must match exactly.
    for (size_t open = templateText.find('{'); open != std::string::npos; open = templateText.find('{', open + 1)) {
        const size_t close = templateText.find('}', open);
        const std::string name = templateText.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        if (close == std::string::npos || std::find(kPlaceholders.begin(), kPlaceholders.end(), name) == kPlaceholders.end())
            return templateText.substr(open, close == std::string::npos ? std::string::npos : close - open + 1);
    }
    return "";
}

} // namespace

std::string CheckCallUpTemplate(const std::string& templateText)
{
    if (const std::string unknown = UnknownPlaceholder(templateText); !unknown.empty()) {
        std::string known;
        for (const std::string& name : kPlaceholders)
            known += (known.empty() ? "{" : ", {") + name + "}";
        return "the template holds " + unknown + "; it may hold " + known + ".";
    }
    if (templateText.find_first_of("<>") != std::string::npos)
        return "the template may not hold < or >.";
    if (templateText.size() > 200)
        return "the template is longer than 200 characters.";
    return "";
}
