/*
 * Chooses between two sources for the start clock: the session being played, or the saved
 * configuration when there is none. Play and Stopped set and clear the playing schedule, and
 * ShowSaved gives way while one is set. A background thread calls ShowSaved after each relevant
 * folder change. The free functions at the end build the schedules, from a session or from a
 * planned request.
 */
#include "live/DisplayFeed.h"

#include "core/ScheduleRequest.h"
#include "core/UserNotifier.h"
#include "display/DisplayServer.h"
#include "engine/OutputPlan.h"
#include "live/FolderWatch.h"
#include "live/LiveSession.h"
#include "core/WallTime.h"

CDisplayFeed::CDisplayFeed(std::shared_ptr<CDisplayServer> server, Reader readSaved, std::string place)
    : m_server(std::move(server)), m_read(std::move(readSaved)), m_place(std::move(place))
{
}

CDisplayFeed::~CDisplayFeed()
{
    // The thread may be blocked waiting for a change, so it is woken first; otherwise the join
    // could wait forever.
    if (m_watch)
        m_watch->Wake();
    if (m_thread.joinable())
        m_thread.join();
}

void CDisplayFeed::Watch(const std::vector<std::string>& folders, std::chrono::milliseconds settle,
                         std::function<void(const std::string& why)> tell)
{
    // The watch must exist before the thread starts, which uses it at once.
    m_watch = std::make_unique<CFolderWatch>(folders, [](size_t, const std::string& name) { return IsWorthAChange(name); });
    m_thread = std::thread([this, settle, tell = std::move(tell)] {
        while (m_watch->WaitForChange(settle)) {
            std::string why; // the clock keeps what it showed
            if (!ShowSaved(why) && tell)
                tell(why);
        }
    });
}

void CDisplayFeed::Play(const CLiveSession& session)
{
    CDisplaySchedule schedule = DisplayOfSession(session, m_place);
    std::lock_guard lock(m_mutex);
    m_playing = schedule;
    m_server->SetSchedule(std::move(schedule));
}

std::optional<CDisplaySchedule> CDisplayFeed::Playing() const
{
    std::lock_guard lock(m_mutex);
    return m_playing;
}

void CDisplayFeed::Stopped()
{
    {
        // This lock ends before ShowSaved, which takes the same non-recursive mutex.
        std::lock_guard lock(m_mutex);
        m_playing.reset();
    }
    std::string why;
    ShowSaved(why);
}

bool CDisplayFeed::ShowSaved(std::string& why)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_playing)
            return true;
    }
    // Reading happens without the lock, so a slow read does not hold up Play.
    auto schedule = m_read(why);
    if (!schedule)
        return false;
    std::lock_guard lock(m_mutex);
    // A playing may have begun during the read, so this is checked again and the saved schedule
    // dropped if so.
    if (!m_playing)
        m_server->SetSchedule(std::move(*schedule));
    return true;
}

CDisplaySchedule DisplayOfSession(const CLiveSession& session, const std::string& place)
{
    CDisplaySchedule schedule = MakeDisplaySchedule(session.planStarts, session.entries);
    if (session.startList)
        AddStartList(schedule, *session.startList, place);
    // Where the first sample sounds against where its schedule puts it that day.
    const CHighTime planned = TimeOfDay(session.planOrigin);
    // A first sample planned for 10:00:00 that sounds at 10:00:05 gives 5,000,000,000 ns, which
    // moves everything by 5000 ms. An origin of 0 leaves the planned times as they are.
    const WallNs shift = session.origin - LocalWallTime(planned, session.origin, 0);
    if (session.origin != 0 && shift != 0)
        ShiftDisplaySchedule(schedule, CHighTimeSpan(0, 0, 0, 0, static_cast<int>(shift / 1'000'000)));
    return schedule;
}

bool PlanDisplay(const CRecordCollection& collection, const CScheduleRequest& request, const std::string& place,
                 CDisplaySchedule& schedule, std::string* why)
{
    COutputPlan plan;
    std::string problem;
    CLastProblem held(problem);
    // The notifier is handed over only when the caller wants the reason back.
    if (!PlanOutput(collection, request.start, request.stop, request.frequency, plan, nullptr, why ? &held : nullptr)) {
        if (why)
            *why = RefusalReason(problem);
        return false;
    }
    schedule = MakeDisplaySchedule(plan);
    AddStartList(schedule, *ReadStoredStartList(collection), place);
    return true;
}
