#pragma once
#include <string>
#include <vector>

class QComboBox;

// List-box behaviour of the templates' combo boxes: entries compared without
// regard to letter case, sorted boxes (property "sorted") keep their order.

// Index of the entry equal to text, ignoring case; -1 when none.
int FindStringExact(const QComboBox* box, const std::string& text);
// Adds an entry, in order when the box is sorted; returns its index.
int AddString(QComboBox* box, const std::string& text);
// Adds entries to an empty box as one AddString after the other would, at
// once; with skipEqual, any equal (ignoring case) to one before it is left
// out.
void AddStrings(QComboBox* box, const std::vector<std::string>& texts, bool skipEqual = true);
// Selects the first entry that begins with text (ignoring case); an editable
// box without such an entry shows the text instead; an empty text selects
// nothing. Returns the index or -1.
int SelectString(QComboBox* box, const std::string& text);
// The text the box shows: the selected entry, or what was typed.
std::string GetText(const QComboBox* box);
