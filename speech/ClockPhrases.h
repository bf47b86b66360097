#pragma once
#include <map>
#include <string>
#include <vector>

// The 93 clock-voice file titles: "kshour00".."kshour23" (a full hour, said
// alone), "ksnum00".."ksnum59" (a number after the hour; 00 and 10 to 23 also
// serve as the hour before the minutes) and "ksnum1".."ksnum9" (hours 1 to 9
// before the minutes).
const std::vector<std::string>& ClockVoiceTitles();
// Optional titles "kshourmin00".."kshourmin23": the hour as said before the
// minutes, for languages that say it unlike the number ("vierzehn Uhr" in
// "vierzehn Uhr fünf"). Where a clock voice has one, it replaces the hour
// number in spoken times.
const std::vector<std::string>& ClockVoiceHourTitles();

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
