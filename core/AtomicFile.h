#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The one way a file is replaced: the new contents go to a fresh file beside
// the old one, which is renamed over it only when every byte was written. A
// crash, a kill or a full disk never leaves a torn file; a failure keeps the
// old one.

// Fills the new file through its descriptor; returns false with a text.
using FileWriter = std::function<bool(int fd, std::string& error)>;

enum class FileReplaceStep { Create, Write };

struct CFileReplaceResult {
    bool ok = false;
    FileReplaceStep failedAt = FileReplaceStep::Create;
    std::string error;   // the system's text
    int errorNumber = 0; // its number, when the system gave one
};

// A path that is a link: the file it points to is replaced (a configuration
// kept elsewhere on purpose), or the link itself is (a new sound among the
// user's recordings, which must never write outside their folder).
enum class LinkAtPath { ReplaceItsFile, ReplaceLink };

// `sync`: flush to the disk before the rename (a configuration; not needed
// for files that are made again on the next run).
CFileReplaceResult ReplaceFileAtomically(const std::string& path, const FileWriter& write, bool sync,
                                         LinkAtPath link = LinkAtPath::ReplaceItsFile);

// Writes size bytes at offset, in bounded chunks, retrying interrupted calls;
// on failure errno holds the reason.
bool WriteAllAt(int fd, uint64_t offset, const void* data, uint64_t size, std::string& error);

// Copies what is left to read of `in` to `out` from its start.
bool CopyAll(int in, int out, std::string& error);

// Copies source over target atomically (see above).
CFileReplaceResult CopyFileAtomically(const std::string& source, const std::string& target, bool sync, LinkAtPath link);
// The same, flushed to the disk, replacing the file a link points to.
bool CopyFileReplacing(const std::string& source, const std::string& target, std::string& error);
