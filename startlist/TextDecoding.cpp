/*
 * Turns file bytes of unknown encoding into UTF-8. DecodeText tries the candidates in order: UTF-8
 * with a byte order mark, UTF-16 with one, plain valid UTF-8, and Windows-1252 for what is left.
 * IsValidUtf8 walks the text with SequenceLength, and Convert runs the other two encodings through
 * iconv.
 */
#include "startlist/TextDecoding.h"

#include <cerrno>
#include <iconv.h>

namespace {

const std::string kUtf8Bom = "\xEF\xBB\xBF";
const std::string kReplacement = "\xEF\xBF\xBD";

// Length of the UTF-8 sequence starting at text[i], or 0 when it is not one.
size_t SequenceLength(const std::string& text, size_t i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                    : lead >= 0xF0 && lead <= 0xF4                                  ? 4
                                                                                                    : 0;
    // A sequence cut off by the end of the text is refused, which also keeps the reads below
    // within bounds.
    if (length == 0 || i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    }
    // No overlong forms, surrogates or code points past U+10FFFF.
    if ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) > 0x9F) ||
        (lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) > 0x8F))
        return 0;
    return length;
}

// Converts with iconv; a byte it cannot convert becomes U+FFFD and is skipped
// (`unit`: the size of one code unit of the source).
std::string Convert(const char* from, const std::string& bytes, size_t unit)
{
    iconv_t cd = iconv_open("UTF-8", from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string();
    std::string out;
    char buffer[4096];
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        // iconv moves `in` and `inLeft` past what it converted, so the next round resumes there.
        const size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        // Kept before the error test, as iconv may have converted text ahead of a bad byte.
        out.append(buffer, outPtr - buffer);
        // E2BIG means the buffer is full: the next round goes on with an empty one.
        if (done == static_cast<size_t>(-1) && errno != E2BIG) {
            out += kReplacement;
            // An odd final byte of UTF-16 is shorter than a unit; without the minimum, inLeft
            // would wrap around.
            const size_t skip = std::min(unit, inLeft);
            in += skip;
            inLeft -= skip;
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

bool IsValidUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string DecodeText(const std::string& bytes, TextEncoding* used)
{
    TextEncoding encoding = TextEncoding::Windows1252;
    std::string text;
    const bool bom = bytes.compare(0, 3, kUtf8Bom) == 0;
    if (bom && IsValidUtf8(bytes.substr(3))) {
        encoding = TextEncoding::Utf8WithBom;
        text = bytes.substr(3);
    } else if (bytes.size() >= 2 && (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0)) {
        encoding = TextEncoding::Utf16;
        // The mark stays in the input because iconv takes the byte order from it.
        text = Convert("UTF-16", bytes, 2);
        if (text.compare(0, 3, kUtf8Bom) == 0)
            text.erase(0, 3);
    } else if (IsValidUtf8(bytes)) {
        encoding = TextEncoding::Utf8;
        text = bytes;
    } else {
        // A single byte 0xE9 before a plain letter is not valid UTF-8, so such a text ends up
        // here.
        text = Convert("WINDOWS-1252", bom ? bytes.substr(3) : bytes, 1);
    }
    if (used)
        *used = encoding;
    return text;
}
