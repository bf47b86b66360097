/*
 * Turns a parsed request into an answer ready to send for the start clock. Answer checks method
 * and body first, then chooses by path: the page is one string shared by its answers, while the
 * schedule's JSON is a short per-request beginning followed by a text kept by ScheduleTimes. The
 * schedule sits unchanging behind a shared pointer, so SetSchedule can swap it under the lock
 * while an answer still reads the old one. The kept texts have no lock, which is why Answer must
 * stay on one thread.
 */
#include "display/DisplayAnswers.h"

#include <algorithm>

#include "display/DisplayServer.h"

namespace {

const char* Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 431: return "Request Header Fields Too Large";
    case 505: return "HTTP Version Not Supported";
    default: return "Error";
    }
}

// The status line and the header fields every answer has. Range requests
// are ignored (no Accept-Ranges): every answer is whole, so no client can
// ask for one body many times over.
std::string Head(int status, const std::string& type, size_t length, bool close, const std::string& extra = "")
{
    return "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(length) +
           "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nReferrer-Policy: no-referrer\r\n" + extra +
           (close ? "Connection: close\r\n" : "Connection: keep-alive\r\n") + "\r\n";
}

// The header gives the text's length even when `withBody` is false, since a HEAD answer states the
// length GET would have. The text travels in `head`, so `body` stays null.
CHttpAnswer TextAnswer(int status, const std::string& text, bool close, bool withBody, const std::string& extra = "")
{
    CHttpAnswer answer{Head(status, "text/plain; charset=utf-8", text.size(), close, extra), nullptr, close};
    if (withBody)
        answer.head += text;
    return answer;
}

const std::shared_ptr<const std::string>& PageBody()
{
    // Built on the first call and shared from then on; an answer holds a pointer to the text, not
    // a copy.
    static const auto page = std::make_shared<const std::string>(StartClockPage());
    return page;
}

// Head pastes `extra` in as it stands, so this must end in CRLF or it would run into the
// Connection field.
constexpr const char* kPagePolicy =
    "Content-Security-Policy: default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; "
    "img-src data:; connect-src 'self'\r\n";

} // namespace

CDisplayAnswers::CDisplayAnswers(CDisplaySchedule schedule)
    : m_schedule(std::make_shared<const CDisplaySchedule>(std::move(schedule)))
{
}

void CDisplayAnswers::SetSchedule(CDisplaySchedule schedule)
{
    // Copied to the heap before the lock is taken, so GetSchedule does not wait for the
    // allocation.
    auto shared = std::make_shared<const CDisplaySchedule>(std::move(schedule));
    std::lock_guard lock(m_lock);
    m_schedule = std::move(shared);
}

std::shared_ptr<const CDisplaySchedule> CDisplayAnswers::GetSchedule() const
{
    std::lock_guard lock(m_lock);
    return m_schedule;
}

CHttpAnswer CDisplayAnswers::Refusal(int status)
{
    // Closes the connection: after a request that could not be read, nobody can tell where the
    // next one begins.
    return TextAnswer(status, std::string(Reason(status)) + "\n", true, true);
}

CHttpAnswer CDisplayAnswers::Answer(const CHttpRequest& request, int64_t nowMs)
{
    const bool head = request.method == "HEAD";
    // This comes before the body check, so it must close too: a POST's unread body would otherwise
    // stay on the connection.
    if (request.method != "GET" && !head)
        return TextAnswer(405, "Method not allowed\n", true, true, "Allow: GET, HEAD\r\n");
    // A body is never read; one that came along would be taken for the next request.
    if (request.hasBody)
        return Refusal(400);
    const bool close = !request.keepAlive;
    if (request.path == "/") {
        const auto& page = PageBody();
        return {Head(200, "text/html; charset=utf-8", page->size(), close, kPagePolicy), head ? nullptr : page, close};
    }
    if (request.path == "/schedule.json") {
        const std::string place = QueryValue(request.query, "start");
        const std::string json = ScheduleJsonHead(nowMs, place);
        const auto times = ScheduleTimes(place, nowMs);
        // The body is sent as two pieces, `json` in `head` and `times` in `body`, so the length is
        // their sum. HEAD reports the same sum and leaves both out.
        CHttpAnswer answer{Head(200, "application/json; charset=utf-8", json.size() + times->size(), close), nullptr, close};
        if (!head) {
            answer.head += json;
            answer.body = times;
        }
        return answer;
    }
    return TextAnswer(404, "Not found\n", close, !head);
}

std::shared_ptr<const std::string> CDisplayAnswers::ScheduleTimes(const std::string& place, int64_t nowMs)
{
    const auto schedule = GetSchedule();
    const int64_t day = ScheduleDayMs(*schedule, nowMs);
    // Comparing pointers is enough because m_timesOf keeps the old schedule alive, so a new one
    // cannot turn up at the same address. On the first call m_timesOf is null, which differs from
    // the schedule held.
    if (schedule != m_timesOf || day != m_timesDay) {
        m_times.clear();
        m_timesOf = schedule;
        m_timesDay = day;
    }
    // Only the schedule's own places are kept, so a client cannot grow the
    // store by asking for names; any other name has no entry.
    const auto places = schedule->Places();
    const bool known = place.empty() || std::find(places.begin(), places.end(), place) != places.end();
    // Unknown names share this one key, so they cost one kept text between them. It still has the
    // starts, moments and places, but no entries as long as no entry's place is this control
    // character.
    const std::string key = known ? place : std::string("\x01");
    auto& times = m_times[key];
    if (!times)
        times = std::make_shared<const std::string>(ScheduleJsonTimes(*schedule, day, key));
    return times;
}
