/*
 * Compares two sessions from a given moment on and puts the difference into words. DescribeChange
 * first gathers changes of the start list and of the messages' places; only when neither gives
 * anything does it name the messages whose samples differ. The helpers keep no state and leave
 * both sessions as they are. The parts are joined with semicolons, and a general phrase stands in
 * when none was found.
 */
#include "live/LiveChange.h"

#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "live/LiveSession.h"
#include "core/WallTime.h"

namespace {

// A message's first moment still to come, and where it lies from its start.
struct CNext {
    WallNs at = 0;
    int64_t fromStart = 0; // 100 ns units
};

// The first entry at or after `from` wins for each name, so this relies on the entries being in
// playing order. A message with nothing left to play has no place in the map.
std::map<std::string, CNext> NextOfEach(const CLiveSession& session, WallNs from)
{
    std::map<std::string, CNext> next;
    for (const CLiveEntry& entry : session.entries) {
        const WallNs at = session.WallOf(entry.sample);
        if (at >= from && !next.count(entry.name))
            next[entry.name] = {at, (entry.moment - entry.start).GetValue()};
    }
    return next;
}

std::vector<WallNs> StartsFrom(const CLiveSession& session, WallNs from)
{
    std::vector<WallNs> starts;
    for (WallNs start : session.starts) {
        if (start >= from)
            starts.push_back(start);
    }
    return starts;
}

std::string Minutes(int64_t ns)
{
    char text[48];
    // The sign becomes a word and %g drops needless zeros: -90,000,000,000 ns gives "1.5 min
    // earlier".
    const double minutes = static_cast<double>(ns) / 60e9;
    std::snprintf(text, sizeof text, "%g min %s", minutes < 0 ? -minutes : minutes, minutes < 0 ? "earlier" : "later");
    return text;
}

std::string DescribeStarts(const CLiveSession& before, const CLiveSession& after, WallNs from)
{
    const auto& was = before.starts;
    const auto& now = after.starts;
    if (was == now)
        return {};
    // One common shift is told as such: 10:00 and 11:00 becoming 10:15 and 11:15 gives "every
    // start 15 min later". If the second became 11:20 instead, the differences would be 15 and 20
    // minutes, and the range below is told. Equal sizes with `now` not empty also make both
    // front() calls valid.
    if (was.size() == now.size() && !now.empty()) {
        const WallNs by = now.front() - was.front();
        bool same = true;
        for (size_t i = 0; i < now.size(); ++i)
            same = same && now[i] - was[i] == by;
        if (same)
            return "every start " + Minutes(by);
    }
    // Starts already past are left out here, and a start exactly at `from` still counts. The empty
    // case must return first, as front() and back() below need an element.
    const auto left = StartsFrom(after, from);
    if (left.empty())
        return "no start left";
    return "starts now " + FormatWallTime(left.front()) + " to " + FormatWallTime(left.back()) + " (" +
           std::to_string(left.size()) + " left, were " + std::to_string(StartsFrom(before, from).size()) + ")";
}

// Messages are compared by their distance from their own start, not by wall time, so one that
// merely follows its start to a new time is not called moved. A message already over in both
// sessions is in neither map and goes unmentioned.
std::vector<std::string> DescribeMessages(const CLiveSession& before, const CLiveSession& after, WallNs from)
{
    const auto was = NextOfEach(before, from), now = NextOfEach(after, from);
    std::vector<std::string> parts;
    for (const auto& [name, next] : now) {
        const auto old = was.find(name);
        if (old == was.end()) {
            parts.push_back(name + " added (next at " + FormatWallTime(next.at) + ")");
        } else if (old->second.fromStart != next.fromStart) {
            char by[32];
            // The distances are in 100 ns units, 1e7 to the second: a difference of 50,000,000 is
            // written as "+5.0 s".
            std::snprintf(by, sizeof by, "%+.1f s", static_cast<double>(next.fromStart - old->second.fromStart) / 1e7);
            parts.push_back(name + " moved by " + by + " (next at " + FormatWallTime(next.at) + ")");
        }
    }
    for (const auto& [name, next] : was) {
        if (!now.count(name))
            parts.push_back(name + " removed");
    }
    return parts;
}

// The messages whose samples changed, in the order they sound.
std::vector<std::string> ChangedSounds(const CLiveSession& after, const SampleRanges& differences, WallNs from)
{
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const CLiveEntry& entry : after.entries) {
        // The end is tested, not the beginning, so a message still sounding at `from` is included.
        if (after.WallOf(entry.endSample) < from)
            continue;
        for (const auto& [begin, end] : differences) {
            // Ranges that only touch do not overlap: a difference of 100 to 200 meets an entry of
            // 150 to 300 but not one of 200 to 300. The insert comes last, so a name is marked as
            // seen only when it is really listed, and listed once.
            if (begin < entry.endSample && entry.sample < end && seen.insert(entry.name).second)
                names.push_back(entry.name);
        }
    }
    return names;
}

} // namespace

std::string DescribeChange(const CLiveSession& before, const CLiveSession& after, const SampleRanges& differences,
                           WallNs from)
{
    std::vector<std::string> parts;
    if (std::string starts = DescribeStarts(before, after, from); !starts.empty())
        parts.push_back(starts);
    for (std::string& part : DescribeMessages(before, after, from))
        parts.push_back(std::move(part));
    // Moved starts or messages change samples as well, so the sounds are named only when nothing
    // above explains the difference.
    if (parts.empty()) {
        for (const std::string& name : ChangedSounds(after, differences, from))
            parts.push_back("the sound of " + name + " changed");
    }
    if (parts.empty())
        return "the output changed";
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    return text;
}
