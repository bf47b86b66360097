#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "display/DisplaySchedule.h"
#include "display/HttpRequest.h"

// An answer ready to send in one write: the status line, the header fields
// and any small body in `head`, a large body shared by many answers in `body`.
struct CHttpAnswer {
    std::string head;
    std::shared_ptr<const std::string> body;
    bool close = false; // the connection ends after it
};

// What the start clock answers: GET (or HEAD) of / is the page, of
// /schedule.json the schedule and the server's time; anything else 404, any
// other method 405. Nothing on the disk is ever served, nothing is changed.
// The schedule may be replaced at any time from any thread; the next answer
// carries it.
class CDisplayAnswers {
public:
    explicit CDisplayAnswers(CDisplaySchedule schedule = {});

    void SetSchedule(CDisplaySchedule schedule);
    std::shared_ptr<const CDisplaySchedule> GetSchedule() const;

    // Called by the server's one thread only.
    CHttpAnswer Answer(const CHttpRequest& request, int64_t nowMs);

    // The answer to a request that could not be read (400, 431, 505...).
    static CHttpAnswer Refusal(int status);

private:
    std::shared_ptr<const std::string> ScheduleTimes(const std::string& place, int64_t nowMs);

    mutable std::mutex m_lock; // guards m_schedule only
    std::shared_ptr<const CDisplaySchedule> m_schedule;

    // The schedule's times laid on a day, per start place asked for; they
    // change only with the schedule or the day.
    std::shared_ptr<const CDisplaySchedule> m_timesOf;
    int64_t m_timesDay = INT64_MIN;
    std::map<std::string, std::shared_ptr<const std::string>> m_times;
};
