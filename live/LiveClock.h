#pragma once
#include <cstdint>
#include <string>

#include "core/WallTime.h"


// The clock the player keeps time by. The system's is CLOCK_REALTIME; tests
// give a simulated one that moves only when the player waits.
class ILiveClock {
public:
    virtual ~ILiveClock() = default;
    virtual WallNs Now() = 0;
    // Returns at `when` or soon after (at once when it has passed).
    virtual void SleepUntil(WallNs when) = 0;
};

class CSystemClock : public ILiveClock {
public:
    WallNs Now() override;
    void SleepUntil(WallNs when) override;
};

// Whether the system clock is kept in step with a time server, as the
// kernel reports it, and its own estimate of the error.
struct CClockSync {
    bool known = false;        // the kernel answered
    bool synchronised = false;
    int64_t estErrorUs = 0;
    int64_t maxErrorUs = 0;
};
CClockSync ReadClockSync();
// One line for the user: "synchronised (estimated error 0.3 ms)", ...
std::string DescribeClockSync(const CClockSync& sync);
