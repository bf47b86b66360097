/*
 * Keeps a list of written and spoken name pairs and rewrites text with it before speech. Parse
 * decodes the text and fills m_pairs, longest written form first; Load feeds it a file, and Save
 * writes Text() back in that sorted order. Apply depends on the order, because it takes the first
 * pair that fits.
 */
#include "startlist/Pronunciations.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "core/AtomicFile.h"
#include "startlist/TextDecoding.h"

namespace {

// Letters, digits and every byte of a multi-byte UTF-8 character are part
// of a word.
bool IsWordByte(char c)
{
    // std::isalnum is undefined for negative values, and a signed char would fail the 0x80 test.
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || std::isalnum(b) || c == '\'' || c == '-';
}

} // namespace

bool CPronunciations::Parse(const std::string& text, std::string& error)
{
    m_pairs.clear();
    error.clear();
    std::stringstream stream(DecodeText(text));
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        // A tab at position 0 means an empty written form. Refusing it keeps Apply moving, since a
        // match of length 0 would not advance i.
        if (tab == std::string::npos || tab == 0) {
            error += (error.empty() ? "" : "\n") + ("Pronunciation line " + std::to_string(number) +
                                                     " has no written<TAB>spoken pair and was skipped.");
            continue;
        }
        m_pairs.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    // The stable sort lets the earlier of two lines with the same written form win in Apply.
    std::stable_sort(m_pairs.begin(), m_pairs.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return error.empty();
}

bool CPronunciations::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Pairs from an earlier load must not survive when the file is gone.
        m_pairs.clear();
        error.clear();
        return true; // no list yet: every name as written
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text, error);
}

std::string CPronunciations::Text() const
{
    std::string text;
    for (const auto& [written, spoken] : m_pairs)
        text += written + "\t" + spoken + "\n";
    return text;
}

bool CPronunciations::Save(const std::string& path, std::string& error) const
{
    const std::string text = Text();
    const CFileReplaceResult result = ReplaceFileAtomically(
        path, [&](int fd, std::string& why) { return WriteAllAt(fd, 0, text.data(), text.size(), why); }, true);
    if (!result.ok)
        error = "Cannot save the pronunciation list " + path + ": " + result.error;
    return result.ok;
}

std::string CPronunciations::Apply(const std::string& text) const
{
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const bool wordStart = i == 0 || !IsWordByte(text[i - 1]);
        // The match must end at a word edge too: with "Ann" listed, "Ann Berg" changes but
        // "Ann-Marie" does not, as '-' is a word byte.
        const auto match = std::find_if(m_pairs.begin(), m_pairs.end(), [&](const auto& pair) {
            const std::string& w = pair.first;
            const size_t end = i + w.size();
            return wordStart && text.compare(i, w.size(), w) == 0 && (end == text.size() || !IsWordByte(text[end]));
        });
        if (match != m_pairs.end()) {
            out += match->second;
            // Moves past the written form in the source, so a spoken form is not itself replaced.
            i += match->first.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}
