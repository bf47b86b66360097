#include "model/RecordChains.h"

#include <algorithm>
#include <map>

#include "model/Recording.h"

void CRecordChains::Build(const std::vector<int>& next)
{
    const int n = static_cast<int>(next.size());
    m_next = next;
    for (const CRecording* record : m_records)
        m_timing.push_back(record->GetTimingTime());
    m_loop.assign(n, -1);
    m_loopPlace.assign(n, -1);
    m_followers.assign(n, 0);

    // Loops: follow each walk until it meets a record seen before; a record
    // met again on the same walk closes a loop.
    std::vector<int> walk(n, -1);
    for (int start = 0; start < n; ++start) {
        int i = start;
        while (i >= 0 && walk[i] < 0) {
            walk[i] = start;
            i = m_next[i];
        }
        if (i >= 0 && walk[i] == start && m_loop[i] < 0) {
            std::vector<int> loop;
            for (int j = i; m_loop[j] < 0; j = m_next[j]) {
                m_loop[j] = static_cast<int>(m_loops.size());
                m_loopPlace[j] = static_cast<int>(loop.size());
                loop.push_back(j);
            }
            m_loops.push_back(std::move(loop));
        }
    }

    // The trees of followers hang from roots and from the records of loops.
    std::vector<std::vector<int>> followers(n);
    for (int i = 0; i < n; ++i) {
        if (m_next[i] >= 0) {
            ++m_followers[m_next[i]];
            if (m_loop[i] < 0)
                followers[m_next[i]].push_back(i);
        }
    }
    m_top.assign(n, -1);
    m_depth.assign(n, 0);
    m_enter.assign(n, 0);
    m_leave.assign(n, 0);
    int clock = 0;
    std::vector<std::pair<int, size_t>> stack;
    for (int top = 0; top < n; ++top) {
        if (m_next[top] >= 0 && m_loop[top] < 0)
            continue;
        stack.push_back({top, 0});
        m_top[top] = top;
        m_enter[top] = clock++;
        while (!stack.empty()) {
            auto& [i, child] = stack.back();
            if (child < followers[i].size()) {
                const int f = followers[i][child++];
                m_top[f] = top;
                m_depth[f] = m_depth[i] + 1;
                m_enter[f] = clock++;
                stack.push_back({f, 0});
            } else {
                m_leave[i] = clock++;
                stack.pop_back();
            }
        }
    }
}

int CRecordChains::IndexOf(const CRecording* record) const
{
    auto it = m_index.find(record);
    return it == m_index.end() ? -1 : it->second;
}

// As a walk of at most n steps ends: at the root, or somewhere in the loop.
int CRecordChains::RootIndex(int i) const
{
    const int top = m_top[i];
    if (m_loop[top] < 0)
        return top;
    const std::vector<int>& loop = m_loops[m_loop[top]];
    const int64_t steps = static_cast<int64_t>(m_next.size()) - m_depth[i];
    return loop[static_cast<size_t>((m_loopPlace[top] + steps) % static_cast<int64_t>(loop.size()))];
}

// b lies on the walk from a: above it in its tree, or anywhere in the loop
// the walk ends in.
bool CRecordChains::RunsAfterIndex(int a, int b) const
{
    if (m_loop[b] >= 0)
        return m_loop[m_top[a]] == m_loop[b];
    return m_top[a] == m_top[b] && m_enter[b] <= m_enter[a] && m_leave[a] <= m_leave[b];
}

bool CRecordChains::IsBeforeIndex(int a, int b) const
{
    if (RunsAfterIndex(a, b))
        return false;
    if (RunsAfterIndex(b, a))
        return true;
    return m_timing[RootIndex(a)] < m_timing[RootIndex(b)];
}

bool CRecordChains::RunsAfter(const CRecording* a, const CRecording* b) const
{
    const int ia = IndexOf(a);
    const int ib = IndexOf(b);
    if (ia < 0 || ib < 0)
        return a == b;
    return RunsAfterIndex(ia, ib);
}

const CRecording* CRecordChains::FindRoot(const CRecording* record) const
{
    const int i = IndexOf(record);
    return i < 0 ? record : m_records[RootIndex(i)];
}

bool CRecordChains::IsBefore(const CRecording* a, const CRecording* b) const
{
    const int ia = IndexOf(a);
    const int ib = IndexOf(b);
    return ia >= 0 && ib >= 0 && IsBeforeIndex(ia, ib);
}

CRecording* CRecordChains::FindLoop() const
{
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (m_loop[i] >= 0)
            return m_records[i];
    }
    return nullptr;
}

// IsBefore is then the order of (root's timing, depth): no loops, no record
// followed twice, and roots of the same timing have no followers.
bool CRecordChains::OrderIsByKey() const
{
    if (!m_loops.empty())
        return false;
    std::map<std::string, int> rootsOfTiming;
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (m_followers[i] > 1)
            return false;
        if (m_next[i] < 0)
            ++rootsOfTiming[m_timing[i]];
    }
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (m_next[i] < 0 && m_followers[i] > 0 && rootsOfTiming[m_timing[i]] > 1)
            return false;
    }
    return true;
}

std::vector<CRecording*> CRecordChains::Sorted() const
{
    const int n = static_cast<int>(m_records.size());
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    if (OrderIsByKey()) {
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            const std::string& ta = m_timing[m_top[a]];
            const std::string& tb = m_timing[m_top[b]];
            return ta != tb ? ta < tb : m_depth[a] < m_depth[b];
        });
    } else {
        // Not a strict weak order (a hand-edited file): the bubble sort
        // itself decides, each comparison in constant time.
        for (int i = 0; i <= n - 2; ++i) {
            for (int j = 0; j <= n - 2 - i; ++j) {
                if (IsBeforeIndex(order[j + 1], order[j]))
                    std::swap(order[j], order[j + 1]);
            }
        }
    }
    std::vector<CRecording*> sorted(n);
    for (int i = 0; i < n; ++i)
        sorted[i] = m_records[order[i]];
    return sorted;
}
