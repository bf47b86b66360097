#pragma once
#include <string>

#include "startlist/StartList.h"
#include "startlist/StartListReader.h"

// The start list kept in the data folder, beside the configuration that
// names it: where it was read from, with which options, and its entries, as
// UTF-8 text with one tab-separated line per entry.
struct CStoredStartList {
    std::string source; // the file it was imported from
    CStartListOptions options;
    CStartList list;
};

// The file name a configuration gives its start list, in the data folder.
inline constexpr const char* kStartListFileName = "startlist.txt";

// Writes the list atomically: the old file stays whole on any failure.
bool SaveStartList(const std::string& path, const CStoredStartList& stored, std::string& error);
// Reads a list written by SaveStartList; false with the reason.
bool LoadStartList(const std::string& path, CStoredStartList& stored, std::string& error);

// Where a configuration's start list lives: `fileName` in the data folder.
std::string StartListPath(const std::string& dataFolder, const std::string& fileName);
