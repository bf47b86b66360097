#pragma once
#include <string>
#include <unordered_map>
#include <vector>

class CRecording;

// The after-links of a set of records, walked once: each record's root, its
// depth and its place in the tree of followers, and the loops of a
// hand-edited file. Answers the collection's chain questions in constant
// time with exactly the answers of walking the links step by step (a walk
// ends at a record that is not an after-message, at a missing one, or after
// as many steps as there are records).
class CRecordChains {
public:
    // `records` in the collection's order; `find` gives the record of a name
    // or null.
    template <class Find>
    CRecordChains(const std::vector<CRecording*>& records, Find find);

    bool RunsAfter(const CRecording* a, const CRecording* b) const;
    const CRecording* FindRoot(const CRecording* record) const;
    bool IsBefore(const CRecording* a, const CRecording* b) const;
    // The first record (in the collection's order) that is part of a loop.
    CRecording* FindLoop() const;
    // The records in schedule order: as a bubble sort by IsBefore would leave
    // them, made in n log n whenever that order is a strict weak one.
    std::vector<CRecording*> Sorted() const;

private:
    void Build(const std::vector<int>& next);
    int IndexOf(const CRecording* record) const;
    int RootIndex(int i) const;
    bool RunsAfterIndex(int a, int b) const;
    bool IsBeforeIndex(int a, int b) const;
    bool OrderIsByKey() const;

    std::vector<CRecording*> m_records;
    std::vector<std::string> m_timing; // each record's timing text
    std::unordered_map<const CRecording*, int> m_index;
    std::vector<int> m_next;     // the followed record, -1 at the end of a walk
    std::vector<int> m_top;      // the end of the tree a record hangs in: a root or a loop's record
    std::vector<int> m_depth;    // steps to m_top
    std::vector<int> m_enter, m_leave; // nesting in the tree of followers
    std::vector<int> m_loop;     // the loop a record is part of, -1 when none
    std::vector<int> m_loopPlace; // its place in that loop
    std::vector<std::vector<int>> m_loops;
    std::vector<int> m_followers; // how many records follow each one
};

template <class Find>
CRecordChains::CRecordChains(const std::vector<CRecording*>& records, Find find) : m_records(records)
{
    std::vector<int> next(records.size(), -1);
    m_index.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i)
        m_index[records[i]] = static_cast<int>(i);
    for (size_t i = 0; i < records.size(); ++i) {
        if (const CRecording* target = find(records[i]))
            next[i] = m_index.at(target);
    }
    Build(next);
}
