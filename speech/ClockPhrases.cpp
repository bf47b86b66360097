/*
 * Reads the clock-voice phrase tables from text into one record per language, and answers what a
 * language can say and what it lacks. Parsing goes line by line: a [code] line opens a language,
 * and the lines after it fill the language opened last. It stops at the first wrong line with its
 * number, to which loading adds the file's path. Parsing does not demand complete languages, so
 * whoever needs every phrase has to ask for the missing titles first.
 */
#include "speech/ClockPhrases.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/FileNames.h"

namespace fs = std::filesystem;

namespace {

std::string Trim(const std::string& text)
{
    const char* space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool IsTitle(const std::string& key)
{
    for (const auto* titles : {&ClockVoiceTitles(), &ClockVoiceHourTitles()})
        if (std::find(titles->begin(), titles->end(), key) != titles->end())
            return true;
    return false;
}

} // namespace

std::vector<std::string> CClockLanguage::SpokenTitles() const
{
    // The required titles are listed whether or not they have a phrase, so MissingTitles must be
    // empty before the words are looked up by these titles.
    std::vector<std::string> titles = ClockVoiceTitles();
    for (const std::string& title : ClockVoiceHourTitles())
        if (phrases.count(title))
            titles.push_back(title);
    return titles;
}

std::vector<std::string> CClockLanguage::MissingTitles() const
{
    std::vector<std::string> missing;
    for (const std::string& title : ClockVoiceTitles()) {
        if (!phrases.count(title))
            missing.push_back(title);
    }
    // The hour words before minutes are all there or none: a time must not
    // mix them with hour numbers.
    const auto& hours = ClockVoiceHourTitles();
    if (std::any_of(hours.begin(), hours.end(), [this](const std::string& t) { return phrases.count(t) > 0; }))
        for (const std::string& title : hours)
            if (!phrases.count(title))
                missing.push_back(title);
    return missing;
}

bool CClockPhrases::Parse(const std::string& text, std::string& error)
{
    // Earlier tables go before the new text is read, so pointers from Find do not survive a Parse.
    // After a failure the languages read before the wrong line remain.
    m_languages.clear();
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    std::istringstream in(text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text);
    int lineNumber = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNumber;
        // Trimming also takes the carriage return that getline leaves on lines ending in CR LF.
        const std::string line = Trim(raw);
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (line.empty() || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            const std::string code = ToLower(Trim(line.substr(1, line.size() - 2)));
            if (code.empty() || Find(code)) {
                error = where + (code.empty() ? "a language needs a code" : "the language " + code + " comes twice");
                return false;
            }
            // The name starts out as the code, so a language without a "name" line still has
            // something to show.
            m_languages.push_back({code, code, "", {}});
            continue;
        }
        // The first "=" divides the line, so the words themselves may contain one.
        const size_t equals = line.find('=');
        if (equals == std::string::npos || m_languages.empty()) {
            error = where + (m_languages.empty() ? "a [language] line must come first" : "expected key = words");
            return false;
        }
        const std::string key = Trim(line.substr(0, equals));
        const std::string value = Trim(line.substr(equals + 1));
        CClockLanguage& language = m_languages.back();
        // A repeated "name" or "voice" replaces the earlier one and may be empty, while a title
        // needs words and may come once per language.
        if (key == "name")
            language.name = value;
        else if (key == "voice")
            language.voice = value;
        else if (!IsTitle(key)) {
            error = where + "'" + key + "' is not a clock-voice file title";
            return false;
        } else if (value.empty() || !language.phrases.emplace(key, value).second) {
            // The empty value is tested first, so it is never stored; emplace keeps the earlier
            // words and reports a repeated title through its second result.
            error = where + (value.empty() ? key + " has no words" : key + " comes twice in " + language.code);
            return false;
        }
    }
    return true;
}

bool CClockPhrases::Load(const std::string& path, std::string& error)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // This catches a file that could not be opened. An empty file passes and gives no languages.
    if (!file) {
        error = "Unable to read the clock-voice phrases " + path + ".";
        return false;
    }
    if (!Parse(text.str(), error)) {
        error = "The clock-voice phrases " + path + " are wrong at " + error + ".";
        return false;
    }
    return true;
}

const CClockLanguage* CClockPhrases::Find(const std::string& code) const
{
    // Parse stores codes in lower case, so lowering the wanted one is enough for "DE" to find
    // "de".
    const std::string wanted = ToLower(code);
    for (const CClockLanguage& language : m_languages) {
        if (language.code == wanted)
            return &language;
    }
    return nullptr;
}

std::string CClockPhrases::Codes() const
{
    std::string codes;
    for (const CClockLanguage& language : m_languages)
        codes += (codes.empty() ? "" : " ") + language.code;
    return codes;
}

std::string FindClockPhrasesFile(const std::string& programFolder)
{
    const fs::path beside = fs::path(programFolder) / "speech" / "clock-phrases.txt";
    std::error_code ec;
    if (fs::is_regular_file(beside, ec))
        return beside.string();
    // Returned without testing that it exists; Load then reports this path when it cannot be read.
    // Normalising folds the "..", so a program in /usr/bin looks under /usr/share.
    return (fs::path(programFolder) / ".." / "share" / "kestrune" / "speech" / "clock-phrases.txt")
        .lexically_normal()
        .string();
}
