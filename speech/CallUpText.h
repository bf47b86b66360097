#pragma once
#include <string>

#include "core/HighTime.h"
#include "speech/ClockPhrases.h"

struct CStartEntry;

// The call-up template of a language when the message gives none: "{time}.
// {bib}, {name}, {class}." in English, the same in the words of the others.
// Unknown languages take English's.
std::string DefaultCallUpTemplate(const std::string& language);

// The clock time of a start as the language says it, from its clock-voice
// phrases: "ten o'clock", "ten oh two", "zehn null zwei". Without phrases
// for the language, "10:02".
std::string SpokenClockTime(const CClockLanguage* language, const CHighTime& start);

// The template filled for one entry: {time} (given already spoken), {bib},
// {name}, {class}, {club} and {course}. A part whose value the entry lacks is
// left out with its words and its comma, so "{time}. {bib}, {name}, {class}."
// without a bib says "Ten oh two. Anna Svensson, Men 21 Elite."
std::string FillCallUpTemplate(const std::string& templateText, const CStartEntry& entry, const std::string& spokenTime);

// Why a template cannot be used, or empty when it can (an empty one is the
// language's default): a placeholder not known, a tag character, too long.
std::string CheckCallUpTemplate(const std::string& templateText);
