/*
 * Pairs a signed 64-bit count of units with a status, once for moments and once for lengths.
 * Subtracting two moments gives a length, while adding a length to a moment or taking one away
 * gives another moment, so the span class has to be declared ahead of the moment class. The
 * ordering operators compare the counts alone and ignore the status, so code that may hold an
 * invalid or null value has to ask GetStatus first.
 */
#pragma once
#include <cstdint>
#include <string>

// Moments and lengths in 100-nanosecond units, so that sample counts, tenths
// of a second and whole minutes add up without loss. Times count from
// 1601-01-01 00:00:00; a time of day is that time on 1 January 1601.

class CHighTimeSpan;

class CHighTime {
public:
    enum DateTimeStatus : int32_t { valid = 0, invalid = 1, null = 2 };

    CHighTime() = default;

    bool SetDateTime(int year, int month, int day, int hour, int minute, int second,
                     int millisecond = 0, int microsecond = 0, int nanosecond = 0);
    bool SetTime(int hour, int minute, int second);

    DateTimeStatus GetStatus() const { return m_status; }
    int64_t GetValue() const { return m_value; }

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetMillisecond() const;

    std::string Format(const std::string& format) const;

    CHighTime operator+(const CHighTimeSpan& span) const;
    CHighTime operator-(const CHighTimeSpan& span) const;
    CHighTimeSpan operator-(const CHighTime& other) const;

    bool operator==(const CHighTime& other) const;
    bool operator!=(const CHighTime& other) const { return !(*this == other); }
    bool operator<(const CHighTime& other) const { return m_value < other.m_value; }
    bool operator>(const CHighTime& other) const { return m_value > other.m_value; }
    bool operator<=(const CHighTime& other) const { return m_value <= other.m_value; }
    bool operator>=(const CHighTime& other) const { return m_value >= other.m_value; }

    // Takes a count that is already in units, where 10,000,000 is one second.
    static CHighTime FromValue(int64_t value, DateTimeStatus status = valid);

private:
    // A default moment is therefore valid and stands at the very start of the count, not null.
    DateTimeStatus m_status = valid;
    int64_t m_value = 0;
};

class CHighTimeSpan {
public:
    using SpanStatus = CHighTime::DateTimeStatus;

    CHighTimeSpan() = default;
    CHighTimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0,
                  int microseconds = 0, int nanoseconds = 0);

    void SetSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0,
                 int microseconds = 0, int nanoseconds = 0);

    SpanStatus GetStatus() const { return m_status; }
    int64_t GetValue() const { return m_value; }

    // SpanToSeconds weights days, hours and minutes and adds them up, so each getter has to return
    // its own part; a total would be counted twice.
    int GetDays() const;
    int GetHours() const;
    int GetMinutes() const;
    int GetSeconds() const;
    int GetMilliseconds() const;

    std::string Format(const std::string& format) const;

    CHighTimeSpan operator+(const CHighTimeSpan& other) const;
    CHighTimeSpan operator-(const CHighTimeSpan& other) const;
    bool operator==(const CHighTimeSpan& other) const;
    bool operator<(const CHighTimeSpan& other) const { return m_value < other.m_value; }

    static CHighTimeSpan FromValue(int64_t value, SpanStatus status = CHighTime::valid);

private:
    // A default span is a valid length of zero.
    SpanStatus m_status = CHighTime::valid;
    int64_t m_value = 0;
};
