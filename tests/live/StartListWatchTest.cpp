// A start list file another program rewrites is stored again once it has
// settled, with the options of its last import; a torn or broken file is
// never taken.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "live/StartListWatch.h"
#include "startlist/StartListFile.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr const char* kHeader = "Start;Name;Class;Start place\n";
constexpr const char* kFirstHalf = "10:00:00;Ola Berg;H21;Start 1\n10:00:00;Kari Lie;D21;Start 2\n";
constexpr const char* kSecondHalf = "10:01:00;Per Al;H21;Start 1\n10:01:00;Anna Sund;D21;Start 2\n";

class StartListWatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CStoredStartList stored;
        stored.options.startName = "Start 2"; // kept by every re-reading
        std::string error;
        ASSERT_TRUE(SaveStartList(storedPath, stored, error)) << error;
    }

    void Append(const std::string& text)
    {
        std::ofstream(followed, std::ios::app) << text;
    }

    std::vector<std::string> StoredNames() const
    {
        CStoredStartList stored;
        std::string error;
        std::vector<std::string> names;
        if (LoadStartList(storedPath, stored, error)) {
            for (const CStartEntry& entry : stored.list.Entries())
                names.push_back(entry.Name());
        }
        return names;
    }

    // What the watch said, once it has said `count` things (or five seconds passed).
    std::vector<std::string> Told(size_t count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (told.size() >= count || std::chrono::steady_clock::now() > deadline)
                    return told;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    CStartListWatch::Teller Teller()
    {
        return [this](const std::string& text, NoticeIcon) {
            std::lock_guard lock(mutex);
            told.push_back(text);
        };
    }

    ScratchDir dir;
    std::string storedPath = dir / "startlist.txt";
    std::string followed = dir / "timing.csv";
    std::mutex mutex;
    std::vector<std::string> told;
};

// Written in two halves with a pause between, the file is taken once,
// whole, with the stored list's start place.
TEST_F(StartListWatchTest, TakesAFileRewrittenInTwoHalvesOnceWhole)
{
    Append(std::string(kHeader) + kFirstHalf);
    CStartListWatch watch(followed, storedPath, Teller());
    ASSERT_TRUE(watch.TakeFile());
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Kari Lie"}));
    told.clear();

    watch.Watch(std::chrono::milliseconds(150), Teller());
    std::filesystem::remove(followed);
    Append(std::string(kHeader) + kFirstHalf);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    Append(kSecondHalf);
    const auto said = Told(1);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "Read 2 entries from " + followed + ".");
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Kari Lie", "Anna Sund"}));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    std::lock_guard lock(mutex);
    EXPECT_EQ(told.size(), 1u) << "one change, taken once";
}

// A file that does not read, or is gone, is said and not taken; the next
// good one is.
TEST_F(StartListWatchTest, NeverTakesAFileThatDoesNotRead)
{
    Append(std::string(kHeader) + kFirstHalf);
    CStartListWatch watch(followed, storedPath, Teller());
    ASSERT_TRUE(watch.TakeFile());
    told.clear();
    watch.Watch(std::chrono::milliseconds(100), Teller());

    std::ofstream(followed) << "<?xml version=\"1.0\"?>\n<StartList>\n<ClassStart>\n";
    auto said = Told(1);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(" was not taken: The XML is broken at line"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("The start list stays as it was."), std::string::npos) << said[0];
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Kari Lie"}));

    std::ofstream(followed) << kHeader << kSecondHalf;
    said = Told(2);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[1], "Read 1 entry from " + followed + ".");
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Anna Sund"}));
}

} // namespace
