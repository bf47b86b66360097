#include <gtest/gtest.h>

#include "model/Recording.h"

namespace {

// The smallest concrete message: a fixed length, no sound.
class FixedRecording : public CRecording {
public:
    FixedRecording(const std::string& name, const std::string& follow) : CRecording(name, follow) {}
    FixedRecording(const std::string& name, bool finish, const std::string& timing) : CRecording(name, finish, timing) {}
    explicit FixedRecording(const std::string& xml) : CRecording(xml) {}
    int GetImageIndex() const override { return 0; }
    float GetDuration() override { return 2.5f; }
    bool CreateSound(const CHighTime&, const std::string&) override { return false; }
    bool IsTimeMessage() const override { return false; }
};

TEST(Recording, AfterMessageFollowsWithoutGap)
{
    FixedRecording r("Time Message 2", std::string("Time Message 1"));
    EXPECT_TRUE(r.IsAfterMsg());
    EXPECT_EQ(r.GetTimingTime(), "00:00.0");
    // An after-message still writes every element, with flags as 1 or 0, and the order is part of
    // the comparison.
    EXPECT_EQ(r.GetTaggedText(), "<m_Name>Time Message 2</m_Name><m_FollowMsgName>Time Message 1</m_FollowMsgName>"
                          "<m_TimingTime>00:00.0</m_TimingTime><m_FinishAtTime>0</m_FinishAtTime>"
                          "<m_AfterMsg>1</m_AfterMsg>");
}

TEST(Recording, OffsetMessageWritesItsTiming)
{
    FixedRecording r("Welcome", true, "00:05.0");
    EXPECT_FALSE(r.IsAfterMsg());
    EXPECT_TRUE(r.GetFinishAtTime());
    EXPECT_EQ(r.GetTaggedText(), "<m_Name>Welcome</m_Name><m_FollowMsgName></m_FollowMsgName>"
                          "<m_TimingTime>00:05.0</m_TimingTime><m_FinishAtTime>1</m_FinishAtTime>"
                          "<m_AfterMsg>0</m_AfterMsg>");
}

TEST(Recording, ReadsBackWhatItWrote)
{
    // The three cases cover an after-message, a finishing message with a fraction in its time, and
    // an empty time, which must stay empty.
    for (const FixedRecording& original :
         {FixedRecording("A", std::string("B")), FixedRecording("C", true, "01:30.5"), FixedRecording("D", false, "")}) {
        const FixedRecording copy(original.GetTaggedText());
        EXPECT_EQ(copy.GetName(), original.GetName());
        EXPECT_EQ(copy.GetFollowMsgName(), original.GetFollowMsgName());
        EXPECT_EQ(copy.GetTimingTime(), original.GetTimingTime());
        EXPECT_EQ(copy.GetFinishAtTime(), original.GetFinishAtTime());
        EXPECT_EQ(copy.IsAfterMsg(), original.IsAfterMsg());
    }
}

TEST(Recording, MissingElementsGiveAStartingOffsetMessage)
{
    const FixedRecording r(std::string("<m_Name>X</m_Name>"));
    EXPECT_EQ(r.GetName(), "X");
    EXPECT_FALSE(r.IsAfterMsg());
    EXPECT_FALSE(r.GetFinishAtTime());
    // A time missing from the text stays empty; it does not become the 00:00.0 that a new
    // after-message gets.
    EXPECT_EQ(r.GetTimingTime(), "");
}

TEST(Recording, DurationAtIgnoresTheMoment)
{
    FixedRecording r("A", false, "00:00.0");
    CHighTime t;
    t.SetTime(14, 5, 0);
    // Spans count units of 100 ns, so the fixed 2.5 s is 2.5 x 10,000,000.
    EXPECT_EQ(r.GetDurationAt(t).GetValue(), 25'000'000);
    // A moment that was never set gives the same length.
    EXPECT_EQ(r.GetDurationAt(CHighTime()).GetValue(), 25'000'000);
}

} // namespace
