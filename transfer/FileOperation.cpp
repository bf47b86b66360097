/*
 * Copies a file or a folder tree; a failure deep down is thrown as CFileCopyError and becomes a
 * false return in Copy. Copy trims the paths and sets the depth limit, DoCopy chooses by the kinds
 * of both paths, and each file ends in CopyOneFile, which settles the name before writing. The
 * depth limit is state shared by the whole walk. The error text and code stay from the last
 * failure, so read them only after a false return.
 */
#include "transfer/FileOperation.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include "core/AtomicFile.h"
#include "core/FileNames.h"
#include "core/ScheduleText.h"

namespace fs = std::filesystem;

namespace {

enum class PathKind { Unreadable = -1, Missing = 0, File = 1, Folder = 2 };

// Follows links: one to a folder counts as a folder, one that leads nowhere as missing. ENOTDIR
// means a file stands where the path needs a folder, so nothing can exist there either.
PathKind KindOf(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Unreadable;
    return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::File;
}

std::string WithSlash(std::string path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

// A trailing slash would leave fs::path::filename empty and lose the folder's name in DoCopy.
// "/a/b//" becomes "/a/b"; a lone "/" stays, so the root never turns into an empty path.
std::string WithoutSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// A folder already there is no error, so a copy can merge into it. Makes one level only: the
// parent must exist.
void MakeFolder(const std::string& path)
{
    std::error_code ec;
    fs::create_directory(path, ec);
    if (ec && !fs::is_directory(path))
        throw CFileCopyError(ec.value());
}

} // namespace

CFileCopyError::CFileCopyError(int errorNumber)
    : m_strError(std::strerror(errorNumber)), m_nErrorCode(static_cast<uint32_t>(errorNumber))
{
}

CFileCopyError::CFileCopyError(int errorNumber, const std::string& text)
    : m_strError(text), m_nErrorCode(static_cast<uint32_t>(errorNumber))
{
}

bool CFileOperation::Copy(const std::string& source, const std::string& target)
{
    const std::string src = WithoutSlash(source);
    const std::string dst = WithoutSlash(target);
    if (KindOf(src) == PathKind::Folder && ToLower(dst) == ToLower(fs::path(src).parent_path().string()))
        return true; // a folder is already in its own parent

    // Copying a folder into its own subfolder: descend no deeper than the
    // target lies below the source, or the copy would feed itself forever.
    if (dst.find(src) != std::string::npos) {
        // Slashes count the levels: "/a" into "/a/b/c" gives 3 - 1 = 2. An equal depth gives 0,
        // which copies the top folder's files and no subfolder.
        const auto depth = [](const std::string& p) { return std::count(p.begin(), p.end(), '/'); };
        if (depth(dst) >= depth(src))
            m_nRecursionLimit = static_cast<int>(depth(dst) - depth(src));
    }

    bool ok = true;
    try {
        DoCopy(src, dst);
    } catch (const CFileCopyError& e) {
        m_strError = e.GetErrorText();
        m_nErrorCode = e.GetErrorCode();
        ok = false;
    }
    // Reset after a failure too, or the next Copy on this object would inherit the limit.
    m_nRecursionLimit = -1;
    return ok;
}

void CFileOperation::DoCopy(const std::string& source, const std::string& target)
{
    // Both paths are looked at before anything is written, so a missing one leaves no trace in the
    // target.
    const PathKind sourceKind = KindOf(source);
    const PathKind targetKind = KindOf(target);
    if (sourceKind == PathKind::Missing)
        throw CFileCopyError(source + " not found");
    if (targetKind == PathKind::Missing)
        throw CFileCopyError(target + " not found");
    if (sourceKind == PathKind::Folder && targetKind == PathKind::File)
        throw CFileCopyError("Wrong operation");

    // The folder arrives under its own name: "/x/Custom" into "/y" fills "/y/Custom". The root has
    // no name, so its content goes straight into the target.
    if (sourceKind == PathKind::Folder && targetKind == PathKind::Folder) {
        const std::string name = fs::path(source).filename().string();
        std::string into = WithSlash(target);
        if (!name.empty()) {
            into += name + "/";
            MakeFolder(into);
        }
        CopyFolderContents(WithSlash(source), into);
    } else if (sourceKind == PathKind::File && targetKind == PathKind::File) {
        CopyOneFile(source, target);
    } else if (sourceKind == PathKind::File && targetKind == PathKind::Folder) {
        CopyOneFile(source, WithSlash(target) + fs::path(source).filename().string());
    }
}

void CFileOperation::CopyFolderContents(const std::string& sourceFolder, const std::string& targetFolder)
{
    std::error_code ec;
    fs::directory_iterator it(sourceFolder, ec);
    if (ec)
        throw CFileCopyError(ec.value());
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(ec)) {
            // At 0 subfolders are passed over while files are still copied; -1 fails both this
            // test and the one below, and so means no limit.
            if (m_nRecursionLimit == 0)
                continue;
            const std::string into = targetFolder + name + "/";
            if (!fs::exists(into, ec))
                MakeFolder(into);
            if (m_nRecursionLimit >= 1)
                --m_nRecursionLimit;
            CopyFolderContents(WithSlash(entry.path().string()), into);
        } else {
            CopyOneFile(entry.path().string(), targetFolder + name);
        }
    }
}

namespace {

// A link counts as there even when what it points to is not, so that no
// copy is ever written through one.
bool IsTaken(const std::string& path, int& error)
{
    struct stat info;
    error = 0;
    if (::lstat(path.c_str(), &info) == 0)
        return true;
    // ENOENT alone means the name is free. Any other error leaves that unknown, and the caller
    // must stop instead of writing there.
    if (errno != ENOENT)
        error = errno;
    return false;
}

} // namespace

void CFileOperation::CopyOneFile(const std::string& source, std::string target)
{
    if (!m_bOverwrite) {
        // Kept for the message, which names the file first wanted and not the last name tried.
        const std::string first = target;
        int error = 0;
        for (int copies = 0; IsTaken(target, error) || error != 0; ++copies) {
            // A name grown too long, or no free one among thousands: say so
            // rather than try names for ever.
            if (error != 0 || copies >= kMaxCopyNames)
                throw CFileCopyError("No name is free for a copy of " + first +
                                     (error != 0 ? ": " + std::string(std::strerror(error)) + "." : "."));
            target = NextCopyName(target);
        }
    }
    // Whole or not at all (a full disk leaves no half copy), and a link in
    // the way is replaced, never written through.
    const CFileReplaceResult result = CopyFileAtomically(source, target, false, LinkAtPath::ReplaceLink);
    if (!result.ok)
        throw CFileCopyError(result.errorNumber, "Unable to copy " + source + " to " + target + ": " + result.error + ".");
}

std::string CFileOperation::NextCopyName(const std::string& path)
{
    const fs::path p(path);
    // A bare file name gets no prefix; adding "/" would move the copy to the root.
    const std::string folder = p.has_parent_path() ? p.parent_path().string() + "/" : "";
    // Only the last extension is split off, and it is put back at the end, so a copy keeps its
    // file type.
    const std::string extension = p.extension().string();
    const std::string name = p.stem().string();

    std::string next;
    // Works on the text alone; CopyOneFile feeds each result back in until a name is free. The
    // brackets hold the number of an earlier copy.
    const auto open = name.find('(');
    const auto close = name.find(')');
    if (name.find("Copy ") == std::string::npos)
        next = "Copy of " + name;
    else if (open == std::string::npos)
        next = "Copy (1) of " + name.substr(std::min<size_t>(8, name.size()));
    else if (close == std::string::npos)
        next = "Copy of " + name;
    else {
        // The cap keeps n + 1 from overflowing when a file name holds a huge number.
        const int n = std::min(AtoI(name.substr(open + 1)), kMaxCopyNames);
        // Skips ") of ", five characters from the bracket: in "Copy (1) of a" it is at 7, so the
        // rest starts at 12 and the result is "Copy (2) of a". The size test matters because
        // substr throws past the end.
        const std::string rest = close + 5 < name.size() ? name.substr(close + 5) : "";
        next = "Copy (" + std::to_string(n + 1) + ") of " + rest;
    }
    return folder + next + extension;
}
