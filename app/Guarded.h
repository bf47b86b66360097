#pragma once
#include <functional>

// The one place the desktop program says a failure nobody expected:
// "Unexpected error: <text>" as a warning. Runs `work`; false when it threw,
// once `beforeSaying` (hiding a progress window) has run.
bool RunGuarded(const std::function<void()>& work, const std::function<void()>& beforeSaying = {});
