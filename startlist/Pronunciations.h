#pragma once
#include <string>
#include <utility>
#include <vector>

// How names are said: one "written<TAB>spoken" line each, applied to names
// before they are spoken, so "Runar" can be said as "Roonar". Kept in the
// data folder; blank lines and lines starting with '#' are skipped.
class CPronunciations {
public:
    // Reads the list; lines without a tab are named in `error` and skipped.
    bool Parse(const std::string& text, std::string& error);
    bool Load(const std::string& path, std::string& error);
    bool Save(const std::string& path, std::string& error) const;
    std::string Text() const;

    // The text with every listed word replaced, whole words only and in
    // the letter case written; the longest written form wins.
    std::string Apply(const std::string& text) const;

    const std::vector<std::pair<std::string, std::string>>& Pairs() const { return m_pairs; }

private:
    std::vector<std::pair<std::string, std::string>> m_pairs;
};

inline constexpr const char* kPronunciationsFileName = "pronunciations.txt";
