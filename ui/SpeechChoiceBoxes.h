#pragma once
#include <string>

class QComboBox;

// The language and voice boxes of the windows that speak a text (Speak text,
// a call-up in the message editor): each language by its name and code,
// "Deutsch (de)", English first; the voices of the chosen language, its
// usual one first. A narrow box shows only the chosen code ("de"), its list
// the names.
enum class LanguageBox { Wide, Narrow };
void FillSpeechLanguages(QComboBox* box, LanguageBox kind = LanguageBox::Wide);
void FillSpeechVoices(QComboBox* box, const std::string& languageCode);

// The code of the chosen language ("de"), or empty when none is chosen.
std::string ChosenLanguageCode(const QComboBox* box);
// Chooses the language of this code; false when the box has none such.
bool ChooseLanguageCode(QComboBox* box, const std::string& code);
