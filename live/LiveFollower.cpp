/*
 * Carries a saved change through to the player. The watching thread waits on CFolderWatch and runs
 * TakeChange, which reads the configuration, plans it and remakes the output. If the output was
 * not replaced, the new plan is adopted at once; otherwise the player gets an offer, and the
 * session waits in m_offered until OnSwitch reports that offer's number. The threads share this
 * state under m_mutex, which is released before the display, the player or the teller is called.
 */
#include "live/LiveFollower.h"

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "live/DisplayFeed.h"
#include "live/FolderWatch.h"
#include "live/LiveChange.h"
#include "core/WallTime.h"
#include "model/RecordCollection.h"

namespace {

// Making an output is the background's work: the player comes first.
void LowerThisThreadsPriority() { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10); }

// A reason as a sentence that another can follow.
std::string Sentence(std::string text)
{
    // An empty reason stays empty, and a full stop already there is not doubled.
    if (!text.empty() && text.back() != '.')
        text += '.';
    return text;
}

} // namespace

CLiveFollower::CLiveFollower(CLivePlayer& player, std::shared_ptr<const CLiveSession> playing, Reader read,
                             Teller tell, ILiveObserver* next)
    : m_player(player), m_read(std::move(read)), m_tell(std::move(tell)), m_next(next), m_playing(std::move(playing))
{
}

CLiveFollower::~CLiveFollower()
{
    // Wake has to come before the join, since the thread may be in a wait without limit. A change
    // already being taken is finished first.
    if (m_watch)
        m_watch->Wake();
    if (m_thread.joinable())
        m_thread.join();
}

void CLiveFollower::Watch(const std::vector<std::string>& folders, std::chrono::milliseconds settle)
{
    // The remake writes a file of this name, so if its folder is watched, each remake would
    // otherwise count as a new change. The name can be fixed here because TakeChange keeps the
    // output's path.
    const std::string output = std::filesystem::path(Current()->path).filename().string();
    m_watch = std::make_unique<CFolderWatch>(
        folders, [output](size_t, const std::string& name) { return IsWorthAChange(name) && name != output; });
    m_thread = std::thread([this, settle] {
        // On Linux the nice value belongs to a single thread, so this must be called from inside
        // the new one.
        LowerThisThreadsPriority();
        while (m_watch->WaitForChange(settle))
            TakeChange();
    });
}

std::shared_ptr<const CLiveSession> CLiveFollower::Current() const
{
    // The copied pointer keeps its session alive for the caller even when a switch replaces
    // m_playing meanwhile.
    std::lock_guard lock(m_mutex);
    return m_playing;
}

void CLiveFollower::ShowOn(std::shared_ptr<CDisplayFeed> display)
{
    std::shared_ptr<const CLiveSession> playing;
    {
        // The display is stored and the session copied in one step, so a switch comes either
        // before, and is in the copy, or after, and finds the new display.
        std::lock_guard lock(m_mutex);
        m_display = display;
        playing = m_playing;
    }
    if (display)
        display->Play(*playing);
}

void CLiveFollower::PlayingEnded()
{
    std::shared_ptr<CDisplayFeed> display;
    {
        std::lock_guard lock(m_mutex);
        // Moving it out leaves m_display empty, so later switches no longer reach this display.
        display = std::move(m_display);
    }
    if (display)
        display->Stopped();
}

void CLiveFollower::TakeChange()
{
    // One snapshot serves the whole attempt: the path, the placing in time and the description all
    // refer to the same session.
    const auto playing = Current();
    const std::string keeps = " Still playing " + playing->path + " as it was.";
    // What the remake says stays on this thread, never reaching a window's
    // box; a refusal is told with the reason it gave.
    std::string problem;
    CLastProblem said(problem);
    const CNoticeScope scope(&said);
    const auto refused = [&] {
        m_tell("The change was not taken: " + Sentence(RefusalReason(problem)) + keeps, NoticeIcon::Warning);
    };
    // On the watching thread an exception that got out would end the program; here it becomes a
    // message and the watching goes on.
    try {
        CRecordCollection collection;
        CScheduleRequest request;
        std::string why;
        if (!m_read(collection, request, why)) {
            m_tell("The change was not taken: " + why + keeps, NoticeIcon::Warning);
            return;
        }
        // The file being played stays the one followed.
        request.output = playing->path;
        auto next = std::make_shared<CLiveSession>();
        std::string remade;
        if (!PlanLive(collection, request, *next)) {
            refused();
            return;
        }
        SampleRanges differences;
        {
            const auto made = RemakeOutput(collection, request, nullptr);
            if (!made) {
                refused();
                return;
            }
            if (!made->replaced) {
                // The sound is the same; who starts when may not be.
                PlaceLive(*next, playing->origin + (next->planOrigin - playing->planOrigin).GetValue() * 100);
                Adopt(next);
                return;
            }
            differences = made->differences;
        }
        next->source = OpenSampleSource(next->path);
        // The length is noted while `next` still has its source, which the offer takes over below.
        next->totalSamples = next->source->GetTotalSamples();
        // The new output lies as far from the playing one as their plans do. The difference is in
        // 100 ns units, hence the factor: a plan beginning 5 s later gives 50,000,000, which moves
        // the origin by 5,000,000,000 ns.
        PlaceLive(*next, playing->origin + (next->planOrigin - playing->planOrigin).GetValue() * 100);
        CLiveOffer offer;
        offer.source = std::move(next->source);
        offer.origin = next->origin;
        offer.marks = next->Marks();
        const std::string text = DescribeChange(*playing, *next, differences, CSystemClock().Now());
        {
            // Number, session and text are stored before the player gets the offer, because its
            // thread may call OnSwitch right after. Storing them also replaces an earlier offer
            // not yet reported as taken.
            std::lock_guard lock(m_mutex);
            offer.id = ++m_lastOffer;
            m_offered = next;
            m_offeredText = text;
        }
        m_player.Offer(std::move(offer));
    } catch (const std::exception& e) {
        m_tell(std::string("The change was not taken: ") + e.what() + keeps, NoticeIcon::Warning);
    }
}

// No offer is needed, as the player goes on with the samples it has; only the session and what the
// display shows are exchanged.
void CLiveFollower::Adopt(std::shared_ptr<const CLiveSession> same)
{
    std::shared_ptr<CDisplayFeed> display;
    {
        std::lock_guard lock(m_mutex);
        m_playing = same;
        display = m_display;
    }
    if (display)
        display->Play(*same);
}

void CLiveFollower::OnStatus(const CLiveStatus& status)
{
    // m_next may be null, and then the report ends here.
    if (m_next)
        m_next->OnStatus(status);
}

void CLiveFollower::OnOnset(const CLiveMark& mark, WallNs sounds, int64_t errorNs)
{
    if (m_next)
        m_next->OnOnset(mark, sounds, errorNs);
}

void CLiveFollower::OnSwitch(uint64_t offer, uint64_t sample, WallNs sounds)
{
    std::string text;
    std::shared_ptr<const CLiveSession> playing;
    std::shared_ptr<CDisplayFeed> display;
    {
        std::lock_guard lock(m_mutex);
        // A report is taken once: moving m_offered out below leaves it null, so a repeat of the
        // same number stops here.
        if (offer != m_lastOffer || !m_offered)
            return;
        m_playing = std::move(m_offered);
        text = std::move(m_offeredText);
        playing = m_playing;
        display = m_display;
    }
    if (display)
        display->Play(*playing);
    m_tell("Change taken at " + FormatWallTime(sounds, true) + ": " + text + ".", NoticeIcon::Information);
    // Passed on last, so an observer that asks for Current() already gets the new session.
    if (m_next)
        m_next->OnSwitch(offer, sample, sounds);
}
