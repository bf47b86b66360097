/*
 * Reads the wall clock in nanoseconds, sleeps until an absolute time on it, and asks the kernel
 * how well it is synchronised. ReadClockSync gathers the kernel's answer and DescribeClockSync
 * puts it into words.
 */
#include "live/LiveClock.h"

#include <sys/timex.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

WallNs CSystemClock::Now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<WallNs>(now.tv_sec) * kNsPerSecond + now.tv_nsec;
}

void CSystemClock::SleepUntil(WallNs when)
{
    timespec until{};
    until.tv_sec = static_cast<time_t>(when / kNsPerSecond);
    // The rest stays below one second, as timespec requires: 1,500,000,000 becomes 1 s and
    // 500,000,000 ns.
    until.tv_nsec = static_cast<long>(when % kNsPerSecond);
    // An absolute wait on the wall clock also follows the clock when it is set.
    while (clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

CClockSync ReadClockSync()
{
    // Zeroed, it has no mode bits set, so the call below only reads and adjusts nothing.
    timex tx{};
    const int state = ntp_adjtime(&tx);
    CClockSync sync;
    if (state < 0)
        return sync;
    sync.known = true;
    // Either sign of trouble is enough: the returned state or the status bit.
    sync.synchronised = state != TIME_ERROR && !(tx.status & STA_UNSYNC);
    sync.estErrorUs = tx.esterror;
    sync.maxErrorUs = tx.maxerror;
    return sync;
}

std::string DescribeClockSync(const CClockSync& sync)
{
    if (!sync.known)
        return "clock synchronisation unknown";
    char text[96];
    if (sync.synchronised)
        std::snprintf(text, sizeof text, "clock synchronised (estimated error %.1f ms)", sync.estErrorUs / 1000.0);
    else
        std::snprintf(text, sizeof text, "clock NOT synchronised (maximum error %.0f ms)", sync.maxErrorUs / 1000.0);
    return text;
}
