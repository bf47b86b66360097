#pragma once
// What the command-line tests share: a finished run's exit code and output,
// quoting for the shell, and reading what a run wrote.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct Result {
    int exitCode;
    std::string out, err;
};

inline std::string Quote(const std::string& arg)
{
    std::string quoted = "'";
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string ReadText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
