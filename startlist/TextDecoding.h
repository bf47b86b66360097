#pragma once
#include <string>

// How the bytes of a start list were read.
enum class TextEncoding { Utf8, Utf8WithBom, Utf16, Windows1252 };

// The text as UTF-8: UTF-8 with or without a byte-order mark as it is, UTF-16
// with a byte-order mark converted, anything else read as Windows-1252 (what
// older Windows exports write). The result is always valid UTF-8: a byte that
// has no character there becomes U+FFFD, so no stray byte reaches speech.
std::string DecodeText(const std::string& bytes, TextEncoding* used = nullptr);

bool IsValidUtf8(const std::string& text);
