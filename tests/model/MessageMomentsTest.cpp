// When each message sounds for a start: offsets, finishing messages, chains
// of after-messages to the sample, and chains that cannot be followed.
#include <gtest/gtest.h>

#include <map>

#include "core/ScheduleText.h"
#include "core/SoundFormat.h"
#include "model/CustomRecording.h"
#include "model/MessageMoments.h"
#include "model/RecordCollection.h"
#include "tests/model/ModelTestSupport.h"

namespace {

class MessageMomentsTest : public ::testing::Test {
protected:
    // A recording of `samples` samples in the custom folder.
    void Recording(const std::string& name, size_t samples)
    {
        WriteWav(folders.Custom(name + ".wav"), std::vector<int16_t>(samples, 100));
    }

    // Each message's moment at 14:00 as seconds after it, to the 100 ns.
    std::map<std::string, int64_t> Moments()
    {
        CHighTime start;
        start.SetTime(14, 0, 0);
        CMessageMoments moments(c);
        std::map<std::string, int64_t> found;
        for (CRecording* record : c.GetRecordsByName())
            found[record->GetName()] = (moments.At(record, start) - start).GetValue();
        return found;
    }

    ModelFolders folders;
    CRecordCollection c;
    RecordingNotifier notes;
};

constexpr int64_t kSecond = 10'000'000;

TEST_F(MessageMomentsTest, EachKindOfTimingHasItsPlace)
{
    Recording("Go", 22050);       // 1 s
    Recording("Finish", 33075);   // 1.5 s
    Recording("Odd", 5914);       // 0.268208... s, not whole milliseconds
    Recording("Then", 2205);
    Recording("Late", 2205);
    c.AddCustomOffset("Go", false, "00:10.0");
    c.AddCustomOffset("Finish", true, "00:30.0");
    c.AddCustomOffset("Odd", false, "00:40.0");
    c.AddCustomAfter("Then", "Odd");
    c.AddCustomAfter("Late", "Then");
    c.Find("Late")->SetTimingTime("00:02.0");
    c.AddCustomAfter("Lost", "Nobody");
    const auto moments = Moments();
    EXPECT_EQ(moments.at("Go"), 10 * kSecond);
    EXPECT_EQ(moments.at("Finish"), 28 * kSecond + kSecond / 2);
    EXPECT_EQ(moments.at("Odd"), 40 * kSecond);
    // Where Odd's sound ends, not where its length in milliseconds ends.
    EXPECT_EQ(moments.at("Then"), 40 * kSecond + SamplesToSpan(5914).GetValue());
    EXPECT_EQ(moments.at("Late"), 42 * kSecond + SamplesToSpan(5914 + 2205).GetValue());
    EXPECT_EQ(moments.at("Lost"), 0) << "after a missing message: at the start";
}

TEST_F(MessageMomentsTest, ALongChainLandsOnItsSampleWithoutDrift)
{
    // 2,000 links of an odd length: one rounding at the end, not one per link.
    Recording("Root", 7);
    c.AddCustomOffset("Root", false, "00:00.0");
    std::string previous = "Root";
    for (int i = 0; i < 2000; ++i) {
        const std::string name = "Link" + std::to_string(i);
        Recording(name, 7);
        c.AddCustomAfter(name, previous);
        previous = name;
    }
    const auto moments = Moments();
    EXPECT_EQ(SpanToSamples(CHighTimeSpan::FromValue(moments.at("Link1999"))), 2000u * 7);
}

TEST_F(MessageMomentsTest, AMessageAfterABrokenOneCountsFromTheStart)
{
    Recording("Orphan", 22050);
    Recording("Next", 100);
    c.AddCustomAfter("Orphan", "Nobody");
    c.AddCustomAfter("Next", "Orphan");
    c.Find("Next")->SetTimingTime("00:03.0");
    EXPECT_EQ(Moments().at("Next"), 3 * kSecond);
}

TEST(FollowRule, AMessageIsFollowedByOneMessageOnly)
{
    RecordingNotifier notes;
    ModelFolders folders;
    CRecordCollection c;
    c.AddCustomOffset("A", false, "00:00.0");
    c.AddCustomOffset("B", false, "00:10.0");
    c.AddCustomAfter("C", "A");
    EXPECT_EQ(c.RefuseToFollow("A"), "A already has a message running after it.");
    EXPECT_EQ(c.RefuseToFollow("B"), "");
    EXPECT_EQ(c.GetFollowableNames(), (std::vector<std::string>{"B", "C"}));
}

} // namespace
