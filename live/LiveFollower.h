#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/ScheduleRequest.h"
#include "core/UserNotifier.h"
#include "live/LivePlayer.h"
#include "live/LiveSession.h"

class CDisplayFeed;
class CFolderWatch;
class CRecordCollection;

// Keeps what a player plays in step with the saved configuration: after a
// change in the watched folders (the configuration, a recording) it makes
// the output again in the background, in place, as Create does, and offers
// it to the player, which takes it at the next silence of both. A change
// that is refused (a configuration that does not read, an overlap, a
// missing recording) leaves the playing as it was; the next good one is
// taken. It is the player's observer and passes everything on.
class CLiveFollower : public ILiveObserver {
public:
    // Reads the configuration as saved now into the schedule to play; false
    // with the reason in `why`.
    using Reader = std::function<bool(CRecordCollection&, CScheduleRequest&, std::string& why)>;
    // Says what became of a change; called on the follower's or the
    // player's thread.
    using Teller = std::function<void(const std::string& text, NoticeIcon icon)>;

    CLiveFollower(CLivePlayer& player, std::shared_ptr<const CLiveSession> playing, Reader read, Teller tell,
                  ILiveObserver* next);
    ~CLiveFollower() override;

    // Watches the folders in the background until destroyed; a change is
    // taken once nothing more changed for `settle`.
    void Watch(const std::vector<std::string>& folders, std::chrono::milliseconds settle);
    // Takes the configuration as saved now; on the caller's thread.
    void TakeChange();
    // Shows what plays on the start clock, now and after every switch.
    void ShowOn(std::shared_ptr<CDisplayFeed> display);
    // The player has stopped: the start clock shows the saved configuration again.
    void PlayingEnded();
    // What plays now (or waits to); any thread.
    std::shared_ptr<const CLiveSession> Current() const;

    void OnStatus(const CLiveStatus& status) override;
    void OnOnset(const CLiveMark& mark, WallNs sounds, int64_t errorNs) override;
    void OnSwitch(uint64_t offer, uint64_t sample, WallNs sounds) override;

private:
    // Takes a plan whose output is the one playing (the start list changed,
    // not the sound) as what plays.
    void Adopt(std::shared_ptr<const CLiveSession> same);

    CLivePlayer& m_player;
    Reader m_read;
    Teller m_tell;
    ILiveObserver* m_next;

    mutable std::mutex m_mutex; // guards the five below
    std::shared_ptr<const CLiveSession> m_playing;
    std::shared_ptr<const CLiveSession> m_offered;
    std::string m_offeredText;
    uint64_t m_lastOffer = 0;
    std::shared_ptr<CDisplayFeed> m_display;

    std::unique_ptr<CFolderWatch> m_watch;
    std::thread m_thread;
};
