#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/AtomicFile.h"

// Replaces a set of files all together or not at all (a clock voice's 93
// words, an import's recordings and configuration). Every new file is first
// written whole into a hidden staging folder beside its target; only when
// all are there do they take their places, each by a rename, which needs no
// disk space. A failure while staging changes nothing; a rename refused
// while swapping puts back every file already swapped. Links in the way are
// replaced, never written through. The staging folder of a process that was
// killed is removed by the next one.
class CFileSetReplace {
public:
    // `sync`: each staged file is flushed to the disk before the swap (a
    // configuration).
    explicit CFileSetReplace(bool sync);
    ~CFileSetReplace();
    CFileSetReplace(const CFileSetReplace&) = delete;
    CFileSetReplace& operator=(const CFileSetReplace&) = delete;

    // Writes the new contents of `target`. False with the system's reason.
    bool Stage(const std::string& target, const FileWriter& write, std::string& error);
    bool StageCopy(const std::string& source, const std::string& target, std::string& error);

    // Puts every staged file in its place. False with the reason, and then
    // every target is as it was.
    bool Commit(std::string& error);

    // The targets that held a file before the commit.
    const std::vector<std::string>& Replaced() const { return m_replaced; }

private:
    struct CStaged {
        std::string staged, target, folder;
    };
    // The staging folder beside `target`, made on first use.
    bool FolderFor(const std::string& target, std::string& folder, std::string& error);
    void Undo(size_t count);

    bool m_sync;
    std::map<std::string, std::string> m_folders; // staging folder by target folder
    std::vector<CStaged> m_files;
    std::vector<std::string> m_backups; // per swapped file; empty when it replaced nothing
    std::vector<std::string> m_replaced;
};
