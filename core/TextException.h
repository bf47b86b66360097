#pragma once
#include <stdexcept>
#include <string>

// The error that sound and model operations throw: it carries the stored
// failure text, which the Create command shows after "Unexpected error: ".
class CTextException : public std::runtime_error {
public:
    explicit CTextException(const std::string& text) : std::runtime_error(text) {}
    std::string GetText() const { return what(); }
};
