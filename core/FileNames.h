#pragma once
#include <string>

// The user's files come from a platform where letter case did not matter:
// the path of `name` in `folder`, matched exactly first, then without regard
// to case; empty when neither exists.
std::string FindFileNoCase(const std::string& folder, const std::string& name);
