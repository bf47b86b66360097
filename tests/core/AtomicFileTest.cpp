/*
 * Checks on real files in a scratch folder that replacing a file gives either the whole new
 * content or the untouched old one. Write and Text put a string in and read it back, while the
 * tests look at what else is in the folder: leftovers of a failed write, or temporaries of earlier
 * saves. Clean-up has no call of its own; it happens during a save, so tests plant old temporaries
 * first and then write.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/AtomicFile.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The callback fills the descriptor it is handed, from offset 0. Only success is returned; a test
// that needs the failed step calls ReplaceFileAtomically itself.
bool Write(const std::string& path, const std::string& text)
{
    return ReplaceFileAtomically(
               path, [&](int fd, std::string& error) { return WriteAllAt(fd, 0, text.data(), text.size(), error); },
               false)
        .ok;
}

std::string Text(const std::string& path)
{
    const auto bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

TEST(AtomicFile, ReplacesTheFileALinkPointsToAndKeepsItsMode)
{
    ScratchDir dir;
    WriteBytes(dir / "real.xml", {'o', 'l', 'd'});
    // A mode narrower than a new file usually gets, so a replacement that lost it would be
    // noticed.
    fs::permissions(dir / "real.xml", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(dir / "real.xml", dir / "link.xml");
    ASSERT_TRUE(Write(dir / "link.xml", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.xml"));
    EXPECT_EQ(Text(dir / "real.xml"), "new");
    EXPECT_EQ(fs::status(dir / "real.xml").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndLeavesNothingBeside)
{
    ScratchDir dir;
    WriteBytes(dir / "a.xml", {'o', 'l', 'd'});
    const auto result = ReplaceFileAtomically(
        dir / "a.xml", [](int, std::string& error) { return error = "disk full", false; }, true);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failedAt, FileReplaceStep::Write);
    EXPECT_EQ(result.error, "disk full");
    EXPECT_EQ(Text(dir / "a.xml"), "old");
    // One entry means a.xml alone, with no temporary beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    // The folder is missing, so it fails at Create and the callback's success does not count.
    EXPECT_EQ(ReplaceFileAtomically(dir / "no/such/a.xml", [](int, std::string&) { return true; }, true).failedAt,
              FileReplaceStep::Create);
}

TEST(AtomicFile, TemporariesOfKilledSavesAreRemovedOnceOld)
{
    ScratchDir dir;
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Two name patterns count as temporaries of a.xml: a leading dot with eight characters at the
    // end, or no dot with six. The kept names each miss on one point: too recent, another file's,
    // or an ending of three or nine characters.
    const std::vector<std::string> stale = {".a.xml.0123abcd", "a.xml.Xy12Zq"};
    const std::vector<std::string> kept = {".a.xml.fresh123", ".b.xml.0123abcd", "a.xml.bak", ".a.xml.0123abcd9"};
    for (const std::string& name : stale) {
        WriteBytes(dir / name, {'x'});
        fs::last_write_time(dir / name, old);
    }
    for (const std::string& name : kept) {
        WriteBytes(dir / name, {'x'});
        if (name != ".a.xml.fresh123")
            fs::last_write_time(dir / name, old);
    }
    ASSERT_TRUE(Write(dir / "a.xml", "text"));
    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(dir / name)) << name;
}

// The temporary name is longer than the final one; a final name that fits
// must not fail for it, and a killed save's temporary is still found.
TEST(AtomicFile, NamesUpToTheLongestAllowedAreWritten)
{
    ScratchDir dir;
    for (size_t length : {240u, 246u, 250u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".wav";
        ASSERT_TRUE(Write(dir / name, "first")) << length;
        ASSERT_TRUE(Write(dir / name, "second")) << length;
        EXPECT_EQ(Text(dir / name), "second") << length;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1) << length;

        // The final name is cut to 245 characters, so 1 + 245 + 1 + 8 = 255 still fits. A
        // 240-character name is not cut and gives 250.
        const std::string stale = "." + name.substr(0, 245) + ".0123abcd";
        WriteBytes(dir / stale, {'x'});
        fs::last_write_time(dir / stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
        ASSERT_TRUE(Write(dir / name, "third")) << length;
        EXPECT_FALSE(fs::exists(dir / stale)) << length;
        // Keeps the count of one entry true for the next length.
        fs::remove(dir / name);
    }
}

TEST(AtomicFile, CopyReplacesTheTargetWhole)
{
    ScratchDir dir;
    std::vector<uint8_t> big(3 << 20);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<uint8_t>(i * 7);
    WriteBytes(dir / "source", big);
    WriteBytes(dir / "target", {'o', 'l', 'd'});
    std::string error;
    ASSERT_TRUE(CopyFileReplacing(dir / "source", dir / "target", error)) << error;
    EXPECT_EQ(ReadBytes(dir / "target"), big);
    // A missing source must fail before the target is touched.
    EXPECT_FALSE(CopyFileReplacing(dir / "missing", dir / "target", error));
    EXPECT_EQ(ReadBytes(dir / "target"), big);
}

} // namespace
