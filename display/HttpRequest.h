#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// One HTTP/1.x request head as the start clock reads it: strictly, since no
// browser sends anything else and anything else is a client to be wary of.
struct CHttpRequest {
    std::string method;
    std::string path;  // the target up to '?'
    std::string query; // after '?', undecoded
    bool http10 = false;
    bool keepAlive = true;
    bool hasBody = false; // a Content-Length above 0 or a Transfer-Encoding
};

// What a head holds at most: a browser's is well under 2 KB.
inline constexpr size_t kMaxHeadBytes = 16 * 1024;
inline constexpr int kMaxHeaderLines = 64;

// Finds where a request head ends (just after its empty line) in `buffer`,
// searching from `from`; 0 while the head is incomplete.
size_t FindHeadEnd(std::string_view buffer, size_t from);

// Reads a whole head (up to and including its empty line). 0 when it reads,
// else the status to refuse it with: 400 malformed, 431 too many header
// lines, 505 another HTTP version.
int ParseRequestHead(std::string_view head, CHttpRequest& request);

// The value of `name` in a query ("start=A%20B&x=1"), percent and '+'
// decoded; empty when it is absent.
std::string QueryValue(std::string_view query, std::string_view name);
