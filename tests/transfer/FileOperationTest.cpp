/*
 * Checks how CFileOperation copies files and folders into a target folder, finds a free name when
 * one is taken, and reports what went wrong. Each copy test builds a small tree in a ScratchDir,
 * runs Copy, and then reads the files back or compares the error text and code. The error stays in
 * the object that made the copy, so the tests ask that same object after the call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <fstream>

#include "tests/support/TestSupport.h"
#include "transfer/FileOperation.h"

namespace fs = std::filesystem;

namespace {

// Makes the folders above the file as well, and replaces the contents of a file that exists.
void Touch(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << content;
}

std::string Content(const fs::path& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A complete prefix is counted up, so 9 becomes 10 with no padding. "Copy (x.wav" has no number
// and no closing part, so it counts as a plain name and gets a new prefix.
TEST(FileOperation, NextCopyNames)
{
    struct Case {
        const char* path;
        const char* next;
    } cases[] = {
        {"/d/a.wav", "/d/Copy of a.wav"},
        {"/d/Copy of a.wav", "/d/Copy (1) of a.wav"},
        {"/d/Copy (1) of a.wav", "/d/Copy (2) of a.wav"},
        {"/d/Copy (9) of a.wav", "/d/Copy (10) of a.wav"},
        {"/d/Copy (x.wav", "/d/Copy of Copy (x.wav"},
        {"noext", "Copy of noext"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileOperation::NextCopyName(c.path), c.next) << c.path;
}

TEST(FileOperation, FileIntoFolderKeepsExistingFilesUnlessOverwriting)
{
    ScratchDir dir;
    Touch(dir.path() / "src" / "a.wav", "new");
    Touch(dir.path() / "dst" / "a.wav", "old");
    CFileOperation op;
    EXPECT_EQ(op.GetErrorString(), "No error");

    ASSERT_TRUE(op.Copy(dir / "src/a.wav", dir / "dst"));
    // The same copy again finds both a.wav and "Copy of a.wav" taken and moves on to number 1.
    ASSERT_TRUE(op.Copy(dir / "src/a.wav", dir / "dst"));
    EXPECT_EQ(Content(dir.path() / "dst" / "a.wav"), "old");
    EXPECT_EQ(Content(dir.path() / "dst" / "Copy of a.wav"), "new");
    EXPECT_EQ(Content(dir.path() / "dst" / "Copy (1) of a.wav"), "new");

    op.SetOverwrite(true);
    ASSERT_TRUE(op.Copy(dir / "src/a.wav", dir / "dst"));
    EXPECT_EQ(Content(dir.path() / "dst" / "a.wav"), "new");
    // Overwriting writes to a.wav itself and uses up no further copy name.
    EXPECT_FALSE(fs::exists(dir.path() / "dst" / "Copy (2) of a.wav"));
}

TEST(FileOperation, FolderIntoFolderCopiesTheTree)
{
    ScratchDir dir;
    Touch(dir.path() / "Custom" / "one.wav", "1");
    Touch(dir.path() / "Custom" / "sub" / "two.wav", "2");
    fs::create_directories(dir.path() / "data");
    CFileOperation op;
    // The folder arrives under its own name, as data/Custom, and is not merged into data.
    ASSERT_TRUE(op.Copy(dir / "Custom", dir / "data"));
    EXPECT_EQ(Content(dir.path() / "data" / "Custom" / "one.wav"), "1");
    EXPECT_EQ(Content(dir.path() / "data" / "Custom" / "sub" / "two.wav"), "2");
}

TEST(FileOperation, IntoItsOwnParentDoesNothing)
{
    ScratchDir dir;
    Touch(dir.path() / "Custom" / "one.wav", "1");
    CFileOperation op;
    // The target already holds this very folder, so source and destination are the same. That
    // counts as success, and no "Copy of Custom" appears.
    EXPECT_TRUE(op.Copy(dir / "Custom", dir.path().string()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(FileOperation, Refusals)
{
    ScratchDir dir;
    Touch(dir.path() / "f.txt", "x");
    fs::create_directories(dir.path() / "folder");
    struct Case {
        std::string source, target, error;
    } cases[] = {
        {dir / "f.txt", dir / "missing", dir / "missing" + " not found"},
        {dir / "nothing", dir / "folder", dir / "nothing" + " not found"},
        {dir / "folder", dir / "f.txt", "Wrong operation"},
    };
    for (const auto& c : cases) {
        CFileOperation op;
        EXPECT_FALSE(op.Copy(c.source, c.target)) << c.source;
        EXPECT_EQ(op.GetErrorString(), c.error);
        // Code 0 marks a refusal by the operation itself; a failure of the system carries its own
        // error number.
        EXPECT_EQ(op.GetErrorCode(), 0u);
    }
}

TEST(FileOperation, IntoItsOwnSubfolderStopsDescending)
{
    ScratchDir dir;
    Touch(dir.path() / "a" / "f.txt", "x");
    fs::create_directories(dir.path() / "a" / "b");
    CFileOperation op;
    ASSERT_TRUE(op.Copy(dir / "a", dir / "a/b"));
    EXPECT_TRUE(fs::exists(dir.path() / "a" / "b" / "a" / "f.txt"));
    // Only as many levels as the target lies below the source: no endless
    // a/b/a/b/a/... chain.
    int depth = 0;
    // Depth starts at 0 for a, so a/b/a/f.txt lies at 3. The limit of 4 leaves room for one more
    // level and still catches a copy that keeps finding its own output.
    for (auto it = fs::recursive_directory_iterator(dir.path()); it != fs::recursive_directory_iterator(); ++it)
        depth = std::max(depth, it.depth());
    EXPECT_LE(depth, 4);
}

TEST(FileOperation, PlatformFailureCarriesItsText)
{
    ScratchDir dir;
    Touch(dir.path() / "f.txt", "x");
    fs::create_directories(dir.path() / "dst" / "f.txt"); // a folder in the file's way
    CFileOperation op;
    // Without overwriting, the copy could step aside to "Copy of f.txt"; with it, the copy must
    // meet the folder and fail.
    op.SetOverwrite(true);
    EXPECT_FALSE(op.Copy(dir / "f.txt", dir / "dst"));
    EXPECT_NE(op.GetErrorCode(), 0u);
    EXPECT_EQ(op.GetErrorString(), "Unable to copy " + dir / "f.txt" + " to " + dir / "dst/f.txt" + ": " +
                                       std::strerror(static_cast<int>(op.GetErrorCode())) + ".");
}

TEST(FileOperation, KeepsTheLastFailureUnsaid)
{
    RecordingNotifier notifier;
    CFileOperation op;
    EXPECT_EQ(op.GetErrorString(), "No error");
    EXPECT_FALSE(op.Copy("/nonexistent/x", "/tmp"));
    EXPECT_EQ(op.GetErrorString(), "/nonexistent/x not found");
    // The operation shows nothing itself, which leaves it to the caller to decide what the user is
    // told.
    EXPECT_TRUE(notifier.notices.empty());
}

} // namespace

namespace {

TEST(FileOperation, CopyNamesEndWithAReasonInsteadOfLoopingForEver)
{
    ScratchDir dir;
    struct Case {
        const char* what;
        std::string name;
        int taken; // "Copy" names already in the folder
        std::string error;
    };
    // The name has 252 characters, and "Copy of " would bring it to 260, above the usual limit of
    // 255, so no copy name has to be taken beforehand.
    const std::string longName = std::string(248, 'n') + ".wav";
    const std::vector<Case> cases = {
        {"a name that grows too long", longName, 0,
         "No name is free for a copy of " + dir / ("dst/" + longName) + ": File name too long."},
        {"every numbered name taken", "a.wav", CFileOperation::kMaxCopyNames + 1,
         "No name is free for a copy of " + dir / "dst/a.wav" + "."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        fs::remove_all(dir.path() / "dst");
        Touch(dir.path() / "src" / test.name, "new");
        Touch(dir.path() / "dst" / test.name, "old");
        std::string name = dir / ("dst/" + test.name);
        // The first round makes "Copy of a.wav" and round i makes number i. That is why
        // kMaxCopyNames + 1 rounds are needed to reach the highest number tried.
        for (int i = 0; i < test.taken; ++i) {
            name = CFileOperation::NextCopyName(name);
            std::ofstream(name) << "old";
        }
        CFileOperation op;
        EXPECT_FALSE(op.Copy(dir / ("src/" + test.name), dir / "dst"));
        EXPECT_EQ(op.GetErrorString(), test.error);
    }
    // 99999999999 does not fit in a 32-bit int, so the number is capped and gives 10001 instead of
    // wrapping round.
    EXPECT_EQ(CFileOperation::NextCopyName("/d/Copy (99999999999) of a.wav"), "/d/Copy (10001) of a.wav");
}

TEST(FileOperation, ACopyIsNeverWrittenThroughALink)
{
    ScratchDir dir;
    Touch(dir.path() / "src" / "a.wav", "new");
    Touch(dir.path() / "outside" / "victim", "mine");
    fs::create_directories(dir.path() / "dst");
    fs::create_symlink(dir / "outside/victim", dir / "dst/a.wav");
    // An existence check that follows links would call this name free, and opening it would create
    // the missing file outside. Both links must count as taken names, which leaves "Copy (1) of
    // a.wav".
    fs::create_symlink(dir / "outside/none", dir / "dst/Copy of a.wav"); // dangling
    CFileOperation op;
    ASSERT_TRUE(op.Copy(dir / "src/a.wav", dir / "dst"));
    EXPECT_EQ(Content(dir.path() / "outside" / "victim"), "mine");
    EXPECT_FALSE(fs::exists(dir.path() / "outside" / "none"));
    EXPECT_EQ(Content(dir.path() / "dst" / "Copy (1) of a.wav"), "new");
}

} // namespace
