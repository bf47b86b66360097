#pragma once
#include <string>
#include <vector>

#include "startlist/StartListReader.h"
#include "startlist/StartTime.h"

// The readers of each format, on text already decoded to UTF-8. Each fills
// `entries` in the list's order and returns false with `error` set.
bool ReadIofStartList(const std::string& text, const CStartListOptions& options, CStartTimeConverter& times,
                      std::vector<CStartEntry>& entries, std::vector<std::string>& notes, std::string& error);
bool ReadCsvStartList(const std::string& text, CStartTimeConverter& times, std::vector<CStartEntry>& entries,
                      std::string& format, std::string& error);

// Compares names of headers and places without regard to letter case
// (ASCII and the accented Latin letters).
std::string FoldCase(const std::string& text);

// False with the refusal, naming `line`, when `entries` is full already.
bool RoomForAnotherEntry(const std::vector<CStartEntry>& entries, long line, std::string& error);
