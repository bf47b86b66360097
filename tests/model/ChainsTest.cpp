// The collection's chain questions against the step-by-step walks they
// replace, on many small hand-edited shapes: chains, branches, loops, missing
// links and roots of equal timing.
#include <gtest/gtest.h>

#include <random>

#include "model/CustomRecording.h"
#include "model/RecordCollection.h"

namespace {

// The walks as they were: each answer found by following the links.
struct Walks {
    // Borrowed, not copied, so the answers follow any later change to the collection being
    // questioned.
    const CRecordCollection& c;

    // A record whose followed message is missing counts as its own root. The step limit ends a
    // walk round a loop: with A and B following each other and nothing else in the collection, a
    // walk from A goes to B, back to A and stops there.
    const CRecording* FindRoot(const CRecording* record) const
    {
        for (int steps = 0; record && record->IsAfterMsg() && steps < c.GetCount(); ++steps) {
            const CRecording* next = c.Find(record->GetFollowMsgName());
            if (!next)
                break;
            record = next;
        }
        return record;
    }
    // True when b is a itself, as the walk then takes no step. A missing link makes p null, which
    // equals no record, and a loop that does not pass through b ends in false after as many steps
    // as there are records.
    bool RunsAfter(const CRecording* a, const CRecording* b) const
    {
        const CRecording* p = a;
        for (int steps = 0; p != b && p && p->IsAfterMsg(); ++steps) {
            if (steps >= c.GetCount())
                return false;
            p = c.Find(p->GetFollowMsgName());
        }
        return p == b;
    }
    // The order of these tests decides loops: two records that each run after the other give false
    // both ways. Unrelated records compare their roots' timings as text, so equal timings also
    // give false both ways.
    bool IsBefore(const CRecording* a, const CRecording* b) const
    {
        if (RunsAfter(a, b))
            return false;
        if (RunsAfter(b, a))
            return true;
        return FindRoot(a)->GetTimingTime() < FindRoot(b)->GetTimingTime();
    }
    // A bubble sort, swapping neighbours only when the later one is strictly before, so ties keep
    // the order of GetAt. With loops or missing links IsBefore need not be a consistent ordering,
    // so the result depends on this exact sequence of comparisons.
    std::vector<CRecording*> Sorted() const
    {
        std::vector<CRecording*> sorted;
        for (int i = 0; i < c.GetCount(); ++i)
            sorted.push_back(c.GetAt(i));
        // Signed, so that an empty collection gives n - 2 = -2 and skips the loop instead of
        // wrapping round.
        const int n = static_cast<int>(sorted.size());
        for (int i = 0; i <= n - 2; ++i)
            for (int j = 0; j <= n - 2 - i; ++j)
                if (IsBefore(sorted[j + 1], sorted[j]))
                    std::swap(sorted[j], sorted[j + 1]);
        return sorted;
    }
    // Finds the first record, in GetAt order, that lies on a loop itself. One that merely leads
    // into a loop is passed over, because the walk from its predecessor does not come back to it.
    CRecording* FindLoop() const
    {
        for (int i = 0; i < c.GetCount(); ++i) {
            CRecording* record = c.GetAt(i);
            const CRecording* next = record->IsAfterMsg() ? c.Find(record->GetFollowMsgName()) : nullptr;
            if (next && RunsAfter(next, record))
                return record;
        }
        return nullptr;
    }
};

void ExpectSameAnswers(const CRecordCollection& c, const std::string& shape)
{
    SCOPED_TRACE(shape);
    const Walks walks{c};
    // Compares pointers, so the same records must come in the same order. A failed ASSERT leaves
    // only this function, which is why the caller asks HasFailure.
    ASSERT_EQ(c.GetSortedRecords(), walks.Sorted());
    EXPECT_EQ(c.FindLoop(), walks.FindLoop());
    for (int i = 0; i < c.GetCount(); ++i) {
        const CRecording* a = c.GetAt(i);
        for (int j = 0; j < c.GetCount(); ++j) {
            const CRecording* b = c.GetAt(j);
            ASSERT_EQ(c.RunsAfter(a, b), walks.RunsAfter(a, b)) << a->GetName() << " " << b->GetName();
            ASSERT_EQ(c.IsBefore(a, b), walks.IsBefore(a, b)) << a->GetName() << " " << b->GetName();
        }
    }
}

// Gives a failure its shape in one line, such as "R3@00:10.0 R7->R3 " for R7 running after R3.
std::string Shape(const CRecordCollection& c)
{
    std::string shape;
    for (int i = 0; i < c.GetCount(); ++i) {
        const CRecording* r = c.GetAt(i);
        shape += r->GetName() + (r->IsAfterMsg() ? "->" + r->GetFollowMsgName() : "@" + r->GetTimingTime()) + " ";
    }
    return shape;
}

TEST(Chains, AnswersAreThoseOfTheStepByStepWalks)
{
    const char* timings[] = {"00:00.0", "00:10.0", "00:20.0", "01:00.0"};
    // A fixed seed repeats the same shapes in each run, so a failure can be reproduced.
    std::mt19937 random(20);
    for (int round = 0; round < 1500; ++round) {
        CRecordCollection c;
        const int n = 1 + static_cast<int>(random() % 12);
        // Early rounds are well-formed chains; later ones anything at all.
        const bool wellFormed = round < 300;
        std::vector<std::string> free;
        for (int i = 0; i < n; ++i) {
            // Twenty possible names for up to twelve records give some repeats, which are skipped.
            // The first is always new, so the collection is not empty when a record is picked from
            // it by modulo below.
            const std::string name = "R" + std::to_string(random() % 20);
            if (c.Exists(name))
                continue;
            std::unique_ptr<CRecording> record;
            // A well-formed round needs a root before anything can follow, hence the check for an
            // empty list.
            const bool after = random() % 2 && !(wellFormed && free.empty());
            if (after && wellFormed) {
                const size_t k = random() % free.size();
                record = std::make_unique<CCustomRecording>(name, free[k]);
                // A followed name is taken off the list, so in these rounds no message gets two
                // followers.
                free.erase(free.begin() + static_cast<long>(k));
            } else if (after) {
                // Names run from R0 to R19, so targets 20 and 21 are missing for certain. The
                // others may be absent, added later or the record itself, which gives broken
                // links, branches and loops.
                const int target = static_cast<int>(random() % 22);
                record = std::make_unique<CCustomRecording>(name, target == 21 ? "Missing" : "R" + std::to_string(target));
                record->SetTimingTime(timings[random() % 4]);
            } else {
                record = std::make_unique<CCustomRecording>(name, false, timings[random() % 4]);
            }
            free.push_back(name);
            c.AddRecord(std::move(record));
        }
        ExpectSameAnswers(c, Shape(c));
        if (HasFailure())
            return;

        // Every kind of change is seen by the next question.
        CRecording* changed = c.GetAt(static_cast<int>(random() % c.GetCount()));
        // The change goes through the record and not through the collection, so an answer the
        // collection had remembered would now be stale.
        changed->SetAfterMsg(!changed->IsAfterMsg());
        changed->SetFollowMsgName(c.GetAt(static_cast<int>(random() % c.GetCount()))->GetName());
        ExpectSameAnswers(c, "changed " + Shape(c));
        c.GetAt(0)->SetTimingTime(timings[random() % 4]);
        ExpectSameAnswers(c, "retimed " + Shape(c));
        c.AddCustomOffset("Z", false, "00:05.0");
        // The deletion may be refused when another record follows this one. The result is not
        // checked because the answers must agree either way.
        c.DeleteRecord(c.GetAt(0)->GetName());
        ExpectSameAnswers(c, "added and deleted " + Shape(c));
        if (HasFailure())
            return;
    }
}

TEST(Chains, ALongChainIsOrderedFromItsRoot)
{
    CRecordCollection c;
    c.AddCustomOffset("m00000", false, "00:10.0");
    c.AddCustomOffset("early", false, "00:05.0");
    std::string previous = "m00000";
    for (int i = 1; i < 5000; ++i) {
        // Names run against the chain, so the map order is no help.
        char name[16];
        // The first follower is m04999 and the last m00001, so name order is the reverse of chain
        // order.
        std::snprintf(name, sizeof name, "m%05d", 5000 - i);
        ASSERT_TRUE(c.AddCustomAfter(name, previous));
        previous = name;
    }
    const std::vector<CRecording*> sorted = c.GetSortedRecords();
    // The root, "early" and 4999 followers.
    ASSERT_EQ(sorted.size(), 5001u);
    EXPECT_EQ(sorted[0]->GetName(), "early");
    EXPECT_EQ(sorted[1]->GetName(), "m00000");
    for (size_t i = 2; i < sorted.size(); ++i)
        ASSERT_EQ(sorted[i]->GetFollowMsgName(), sorted[i - 1]->GetName()) << i;
    EXPECT_EQ(c.FindLoop(), nullptr);
    EXPECT_TRUE(c.RunsAfter(sorted.back(), sorted[1]));
}

} // namespace
