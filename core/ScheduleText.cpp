/*
 * Reads and writes the texts a schedule is made of: clock times, lengths, separated fields and
 * tagged elements. Much of it rests on two tolerant helpers: GetField cuts out one field or gives
 * a default, and AtoI makes a number of it, 0 if it holds none. ParseTimeOfDay and
 * IsReadableTiming are stricter and test the text's characters before they use the numbers.
 */
#include "core/ScheduleText.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sys/stat.h>

int AtoI(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    // Holding the value at 2^40 keeps the next multiplication by ten inside long long however many
    // digits follow. That is still far beyond an int, so the clamp below ends at INT_MAX or
    // INT_MIN.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL << 40);
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

CHighTimeSpan TextToSpan(const std::string& text)
{
    // Missing leading parts are filled with zeros, so that field 0 is the hours in each case:
    // "5.2" becomes "00:00:5.2" and "1:30" becomes "00:1:30".
    const auto colons = std::count(text.begin(), text.end(), ':');
    std::string full = text;
    if (colons == 0)
        full = "00:00:" + text;
    else if (colons == 1)
        full = "00:" + text;

    const int hours = AtoI(GetField(full, 0, ':', ""));
    const int minutes = AtoI(GetField(full, 1, ':', ""));
    // The fraction needs no cutting off here, since AtoI stops at the dot.
    const int seconds = AtoI(GetField(GetField(full, 2, ':', ""), 0, ' ', ""));

    // The fraction's digits, read as the decimal places they are (an
    // exponent or any other letter ends them).
    int milliseconds = 0;
    const auto dot = text.find('.');
    if (dot != std::string::npos && dot > 0) {
        const std::string field = GetField(text, 1, '.', "");
        // For "5.25" this adds 2 * 100 and 5 * 10, giving 250 ms. After three digits the scale
        // reaches 0 and the rest are dropped, without rounding.
        int scale = 100;
        for (size_t i = 0; i < field.size() && scale > 0 && std::isdigit(static_cast<unsigned char>(field[i])); ++i) {
            milliseconds += (field[i] - '0') * scale;
            scale /= 10;
        }
    }
    return CHighTimeSpan(0, hours, minutes, seconds, milliseconds, 0, 0);
}

bool IsReadableTiming(const std::string& text)
{
    // Has to come before the conversion, which would quietly read letters as 0. Empty text passes
    // and counts as a length of zero.
    if (text.find_first_not_of("0123456789:. ") != std::string::npos)
        return false;
    const int64_t value = TextToSpan(text).GetValue();
    return value >= 0 && value <= CHighTimeSpan(1, 0, 0, 0).GetValue();
}

CHighTimeSpan MinutesToSpan(const std::string& text)
{
    return CHighTimeSpan(0, 0, AtoI(text), 0, 0, 0, 0);
}

CHighTimeSpan SecondsToSpan(float seconds)
{
    // Lengths beyond a few thousand years (or not numbers at all) cannot come
    // from a sound; they are held at that bound instead of overflowing.
    constexpr float kLimit = 1e11f;
    // Written as a negated comparison so that NaN, for which every ordering test is false, also
    // enters the branch.
    if (!(seconds > -kLimit))
        seconds = std::isnan(seconds) ? 0.0f : -kLimit;
    seconds = std::min(seconds, kLimit);
    // Each step truncates and hands on the remainder: 3725.5 gives 0 days, 1 hour, 2 minutes, 5
    // seconds and 500 ms. At the bound there are about 1.16 million days, which an int holds.
    const int days = static_cast<int>(seconds / 86400.0f);
    float remainder = seconds - static_cast<float>(days) * 86400.0f;
    const int hours = static_cast<int>(remainder / 3600.0f);
    remainder = remainder - static_cast<float>(hours) * 3600.0f;
    const int minutes = static_cast<int>(remainder / 60.0f);
    remainder = remainder - static_cast<float>(minutes) * 60.0f;
    const int whole = static_cast<int>(remainder);
    remainder = remainder - static_cast<float>(whole);
    const int milliseconds = static_cast<int>(1000.0f * remainder);
    return CHighTimeSpan(days, hours, minutes, whole, milliseconds, 0, 0);
}

float SpanToSeconds(const CHighTimeSpan& span)
{
    // Seconds and fraction come from the formatted text, and the larger parts are added to them. A
    // float has 24 significant bits, so near 100,000 seconds the result moves in steps of about 8
    // ms.
    float seconds = static_cast<float>(std::strtod(span.Format("%S.%s").c_str(), nullptr));
    seconds += static_cast<float>(span.GetMinutes() * 60);
    seconds += static_cast<float>(span.GetHours() * 3600);
    seconds += static_cast<float>(span.GetDays()) * 86400.0f;
    return seconds;
}

std::string GetField(const std::string& text, int index, char separator, const std::string& defaultText)
{
    size_t pos = 0; // first character of the current field
    int count = 0;
    for (;;) {
        const size_t next = text.find(separator, pos);
        // The last field has no separator behind it. An index past it gives the default, whereas a
        // field that is present but empty, like the middle one of "1::2", gives an empty text.
        if (next == std::string::npos)
            return count == index ? text.substr(pos) : defaultText;
        if (count == index) {
            std::string field = text.substr(pos, next - pos);
            if (separator == ' ') {
                const auto first = field.find_first_not_of(" \t");
                const auto last = field.find_last_not_of(" \t");
                field = first == std::string::npos ? "" : field.substr(first, last - first + 1);
            }
            return field;
        }
        pos = next + 1;
        if (separator == ' ') {
            // A run of blanks counts as one separator, so field 1 of "a   b" is "b", and blanks at
            // the end do not open another field.
            while (pos < text.size() && text[pos] == ' ')
                ++pos;
            if (pos >= text.size())
                return defaultText;
        }
        ++count;
    }
}

std::string MakeElement(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

// Without this overload a string literal would go to the bool one, because a pointer converts to
// bool in preference to std::string, and the element would hold 1.
std::string MakeElement(const std::string& name, const char* value)
{
    return MakeElement(name, std::string(value));
}

std::string MakeElement(const std::string& name, int value)
{
    return MakeElement(name, std::to_string(value));
}

// Written as 1 or 0, which GetElementBool reads back as a number.
std::string MakeElement(const std::string& name, bool value)
{
    return MakeElement(name, value ? 1 : 0);
}

std::string GetElement(const std::string& text, const std::string& name, const std::string& defaultText)
{
    const std::string open = "<" + name + ">";
    // Takes the first opening and the first closing tag, with no nesting or escaping, so a value
    // must not contain its own closing tag.
    const auto start = text.find(open);
    const auto end = text.find("</" + name + ">");
    if (start == std::string::npos || end == std::string::npos || end < start)
        return defaultText;
    const auto valueStart = start + open.size();
    if (end < valueStart)
        return defaultText;
    return text.substr(valueStart, end - valueStart);
}

int GetElementInt(const std::string& text, const std::string& name, int defaultValue)
{
    const std::string value = GetElement(text, name, "");
    // An empty element is treated like a missing one and gives the default.
    return value.empty() ? defaultValue : AtoI(value);
}

bool GetElementBool(const std::string& text, const std::string& name, bool defaultValue)
{
    const std::string value = GetElement(text, name, "");
    return value.empty() ? defaultValue : AtoI(value) != 0;
}

bool FileExists(const std::string& path)
{
    struct stat info;
    // True for a folder too, since stat succeeds for any kind of entry.
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool IsValidFileName(const std::string& name)
{
    // Slashes are let through, so a whole path can be tested. The limit counts bytes.
    return !name.empty() && name.size() <= 260 && name.find_first_of("*?<>|") == std::string::npos;
}

std::string InvalidFileNameMessage(const std::string& name)
{
    return "'" + name + "' is not a valid PC file name";
}

bool ParseTimeOfDay(const std::string& text, CHighTime& timeOfDay)
{
    static const std::regex pattern(R"(([01]?[0-9]|2[0-3]):([0-5][0-9])(?::([0-5][0-9]))?)");
    std::smatch match;
    // The whole text has to match, so "24:00" and "12:30x" are refused. Each group then holds one
    // or two digits, and stoi cannot throw.
    if (!std::regex_match(text, match, pattern))
        return false;
    const int second = match[3].matched ? std::stoi(match[3]) : 0;
    return timeOfDay.SetTime(std::stoi(match[1]), std::stoi(match[2]), second);
}

CHighTime ScheduleTimeOfDay(const std::string& text)
{
    CHighTime time;
    time.SetTime(AtoI(GetField(text, 0, ':', "")), AtoI(GetField(text, 1, ':', "")), AtoI(GetField(text, 2, ':', "")));
    return time;
}
