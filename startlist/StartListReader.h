#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "startlist/StartList.h"

// What an import keeps of a list.
struct CStartListOptions {
    std::string startName;      // keep only this start place; empty: every place
    int race = 0;               // the race of a list of several; 0: the first
    bool keepClockTime = false; // take zoned times as written, not converted
};

// Larger files and lists are refused whole.
inline constexpr uint64_t kMaxStartListBytes = 100'000'000;
inline constexpr size_t kMaxStartListEntries = 99'999;

// The outcome of reading a list: the entries, or the error naming the line
// or element; notes and warnings to show either way.
struct CStartListRead {
    bool ok = false;
    CStartList list;
    std::string format; // "IOF XML 3.0", "CSV export", "table"
    std::string error;
    std::vector<std::string> notes;
};

// Reads a start list file; its format is told from the content, never from
// the name. Changes nothing on disk, so it may be called again whenever the
// file changes.
CStartListRead ReadStartListFile(const std::string& path, const CStartListOptions& options);
// The same for bytes already read.
CStartListRead ReadStartListBytes(const std::string& bytes, const CStartListOptions& options);
