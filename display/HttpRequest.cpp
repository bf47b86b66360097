/*
 * Reads the head of an HTTP request strictly and refuses what is malformed instead of repairing
 * it. FindHeadEnd tells where the head ends in the bytes received so far; ParseRequestHead then
 * takes exactly that piece, first the request line and then the fields one by one. The parsing
 * functions return 0 for success or the HTTP status to refuse with. Bodies are noticed but not
 * read, and QueryValue decodes a query value later, when an answer needs it.
 */
#include "display/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsTokenChar(char c)
{
    // The character functions of <cctype> are undefined for negative values, which a plain char
    // may hold.
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// An empty text is no token, so a missing method or a line starting with a colon is refused.
bool IsToken(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

// Printable ASCII without space: what a request target may hold.
bool IsTarget(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

// Tab and bytes from 0x80 up are allowed, other control characters are not. An empty value passes.
bool IsFieldValue(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 ? u != 0x7f : c == '\t';
    });
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The next line of `head` from `pos`, without its CRLF or LF; false when a
// CR stands anywhere but before the LF.
bool NextLine(std::string_view head, size_t& pos, std::string_view& line)
{
    const size_t end = head.find('\n', pos);
    if (end == std::string_view::npos)
        return false;
    line = head.substr(pos, end - pos);
    pos = end + 1;
    // Takes off one CR, so "a\r\r\n" still holds one and fails the test below.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line.find('\r') == std::string_view::npos;
}

// "GET /path?query HTTP/1.1": single spaces, nothing else.
int ParseRequestLine(std::string_view line, CHttpRequest& request)
{
    const size_t first = line.find(' ');
    // Without the test for npos, `first + 1` would wrap round to 0 and the search would start at
    // the front of the line.
    const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos)
        return 400;
    // "GET /schedule.json?start=A HTTP/1.1" gives the method "GET", the path "/schedule.json" and
    // the query "start=A".
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    if (!IsToken(method) || !IsTarget(target))
        return 400;
    if (version == "HTTP/1.1")
        request.http10 = false;
    else if (version == "HTTP/1.0")
        request.http10 = true;
    else if (version.size() == 8 && version.substr(0, 5) == "HTTP/" && std::isdigit(static_cast<unsigned char>(version[5])) &&
             version[6] == '.' && std::isdigit(static_cast<unsigned char>(version[7])))
        return 505;
    else
        return 400;
    request.method = method;
    const size_t question = target.find('?');
    // Without a question mark `question` is npos, and substr then takes the whole target.
    request.path = target.substr(0, question);
    request.query = question == std::string_view::npos ? std::string_view() : target.substr(question + 1);
    // HTTP/1.1 keeps the connection open unless told otherwise, HTTP/1.0 closes it. A Connection
    // field read later may change this, so the request line must be parsed first.
    request.keepAlive = !request.http10;
    return 0;
}

// The header fields that change how the request is answered.
int ReadField(std::string_view name, std::string_view value, CHttpRequest& request, std::string& contentLength)
{
    const std::string field = Lower(name);
    if (field == "connection") {
        const std::string tokens = Lower(value);
        size_t pos = 0;
        // The field is a list, such as "keep-alive, Upgrade". After the last token `pos` is one
        // past the size, which ends the loop. In HTTP/1.1 "close" cannot be undone by a later
        // "keep-alive".
        while (pos <= tokens.size()) {
            const size_t comma = std::min(tokens.find(',', pos), tokens.size());
            const std::string_view token = Trim(std::string_view(tokens).substr(pos, comma - pos));
            if (token == "close")
                request.keepAlive = false;
            else if (token == "keep-alive" && request.http10)
                request.keepAlive = true;
            pos = comma + 1;
        }
    } else if (field == "content-length") {
        // Two lengths that differ are a classic way to smuggle a request.
        if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos ||
            (!contentLength.empty() && contentLength != value))
            return 400;
        // Kept as text for comparing with a repeated field, so no number can overflow; "5" and
        // "05" count as different. A length of zeros only means no body.
        contentLength = value;
        request.hasBody = request.hasBody || value.find_first_not_of('0') != std::string_view::npos;
    } else if (field == "transfer-encoding") {
        // Whatever the coding, a body may follow, and its length is not known from the head.
        request.hasBody = true;
    }
    return 0;
}

} // namespace

// Returns the offset just past the blank line, or 0 while it has not arrived. For "GET /
// HTTP/1.1\r\n\r\n" the first LF is at 15, CR and LF follow, and the result is 18. When a search
// is resumed, `from` must not lie beyond the LF of the last line, or a blank line split between
// two reads is missed.
size_t FindHeadEnd(std::string_view buffer, size_t from)
{
    for (size_t pos = buffer.find('\n', from); pos != std::string_view::npos; pos = buffer.find('\n', pos + 1)) {
        if (pos + 1 < buffer.size() && buffer[pos + 1] == '\n')
            return pos + 2;
        if (pos + 2 < buffer.size() && buffer[pos + 1] == '\r' && buffer[pos + 2] == '\n')
            return pos + 3;
    }
    return 0;
}

int ParseRequestHead(std::string_view head, CHttpRequest& request)
{
    // Clears what an earlier request left, such as hasBody. After a refusal `request` may be half
    // filled.
    request = CHttpRequest();
    size_t pos = 0;
    std::string_view line;
    if (!NextLine(head, pos, line))
        return 400;
    if (const int refused = ParseRequestLine(line, request))
        return refused;
    std::string contentLength;
    for (int count = 0;; ++count) {
        if (!NextLine(head, pos, line))
            return 400;
        // The blank line must be the very end of `head`. It is tested before the count, so exactly
        // kMaxHeaderLines fields are still accepted.
        if (line.empty())
            return pos == head.size() ? 0 : 400;
        if (count == kMaxHeaderLines)
            return 431;
        // A line that begins with white space continues the one before: long
        // obsolete, and a way to hide a field from one reader but not another.
        const size_t colon = line.find(':');
        // White space is no token character, so this refuses both continued lines and a space
        // between name and colon.
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon)))
            return 400;
        const std::string_view value = Trim(line.substr(colon + 1));
        if (!IsFieldValue(value))
            return 400;
        if (const int refused = ReadField(line.substr(0, colon), value, request, contentLength))
            return refused;
    }
}

// The first pair with this name wins, and a name without "=" is skipped. The result is empty both
// for a missing name and for an empty value. Names are compared as they stand, undecoded.
std::string QueryValue(std::string_view query, std::string_view name)
{
    size_t pos = 0;
    while (pos <= query.size()) {
        const size_t amp = std::min(query.find('&', pos), query.size());
        const std::string_view pair = query.substr(pos, amp - pos);
        const size_t equals = pair.find('=');
        if (pair.substr(0, equals) == name && equals != std::string_view::npos) {
            std::string value;
            const std::string_view coded = pair.substr(equals + 1);
            for (size_t i = 0; i < coded.size(); ++i) {
                // "North+2%2F3" becomes "North 2/3". A percent sign without two hex digits after
                // it, as in "50%", stays as it is, and the test also keeps std::stoi from
                // throwing.
                if (coded[i] == '+')
                    value += ' ';
                else if (coded[i] == '%' && i + 2 < coded.size() && std::isxdigit(static_cast<unsigned char>(coded[i + 1])) &&
                         std::isxdigit(static_cast<unsigned char>(coded[i + 2]))) {
                    value += static_cast<char>(std::stoi(std::string(coded.substr(i + 1, 2)), nullptr, 16));
                    i += 2;
                } else
                    value += coded[i];
            }
            return value;
        }
        pos = amp + 1;
    }
    return {};
}
