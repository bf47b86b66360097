#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "core/ClockVoiceWords.h"
#include "core/FileNames.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// As a folder nobody has changed for a while; `minutes` tells one such
// state from another.
void Settle(const ScratchDir& dir, int minutes)
{
    fs::last_write_time(dir.path(), fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
}

// A name is found whatever its letter case, also in a folder of thousands
// read once for all lookups, and a change of the folder is seen.
TEST(FileNames, FindsNamesWithoutRegardToCaseAndSeesChanges)
{
    ScratchDir dir;
    for (int i = 0; i < 2000; ++i)
        WriteBytes(dir / ("call " + std::to_string(i) + ".wav"), {});
    Settle(dir, 5);
    for (int i = 0; i < 2000; i += 97)
        EXPECT_EQ(FindFileNoCase(dir.path(), "Call " + std::to_string(i) + ".WAV"), dir / ("call " + std::to_string(i) + ".wav"));
    EXPECT_EQ(FindFileNoCase(dir.path(), "Call 2000.wav"), "");

    WriteBytes(dir / "Call 2000.wav", {});
    fs::remove(dir / "call 7.wav");
    EXPECT_EQ(FindFileNoCase(dir.path(), "CALL 2000.wav"), dir / "Call 2000.wav") << "just changed";
    EXPECT_EQ(FindFileNoCase(dir.path(), "Call 7.wav"), "");
    Settle(dir, 3);
    EXPECT_EQ(FindFileNoCase(dir.path(), "CALL 2000.wav"), dir / "Call 2000.wav") << "changed a while ago";
    EXPECT_EQ(FindFileNoCase(dir.path(), "Call 7.wav"), "");
    EXPECT_EQ(FindFileNoCase(dir / "missing", "a.wav"), "");
}

TEST(FileNames, ClockVoiceNamesAreReservedInAnyCase)
{
    for (const char* name : {"kshour00", "KSHOUR12", "ksnum5", "KsNum14.wav", "ksnumber"})
        EXPECT_TRUE(IsClockVoiceName(name)) << name;
    for (const char* name : {"kshou", "ksnu", "my kshour", "hour", ""})
        EXPECT_FALSE(IsClockVoiceName(name)) << name;
}

} // namespace
