#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/ClockVoiceWords.h"

// What one language says in each clock-voice file, and its usual voice.
struct CClockLanguage {
    std::string code;
    std::string name;
    std::string voice; // empty: the language's usual speech voice
    std::map<std::string, std::string> phrases; // title -> words
    // The titles without a phrase, in ClockVoiceTitles order, then any hour
    // words before minutes missing from a language that has some.
    std::vector<std::string> MissingTitles() const;
    // The 93 titles and the optional ones the language has.
    std::vector<std::string> SpokenTitles() const;
};

// The phrase tables, read from a text a translator can extend:
//   [de]                 a language by its code
//   name = Deutsch       its name in the language itself
//   voice = de           the speech voice (optional)
//   kshour14 = vierzehn Uhr
// with '#' comment lines and blank lines anywhere.
class CClockPhrases {
public:
    bool Parse(const std::string& text, std::string& error);
    bool Load(const std::string& path, std::string& error);

    const std::vector<CClockLanguage>& Languages() const { return m_languages; }
    const CClockLanguage* Find(const std::string& code) const;
    // The codes, space-separated, for messages.
    std::string Codes() const;

private:
    std::vector<CClockLanguage> m_languages;
};

// The installed phrase tables: "<program>/speech/clock-phrases.txt", else
// "<program>/../share/kestrune/speech/clock-phrases.txt".
std::string FindClockPhrasesFile(const std::string& programFolder);
