#pragma once
#include <cstddef>
#include <cstdint>

#include "live/LiveClock.h"

// Where the player's samples go: 16-bit mono at 22,050 Hz.
class ILiveSink {
public:
    virtual ~ILiveSink() = default;
    // Queues the samples; may wait for room. Throws CTextException on failure.
    virtual void Write(const int16_t* samples, size_t count) = 0;
    // The samples written but not yet sounding, and the clock time at which
    // that was so. False when the device cannot tell (not running).
    virtual bool GetDelay(int64_t& frames, WallNs& at) = 0;
    // Waits until everything written has sounded.
    virtual void Drain() = 0;
};
