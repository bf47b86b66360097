#pragma once
#include <cstdint>
#include <string>

#include "core/HighTime.h"

// A scheduled message: a unique name, a timing (offset from the start,
// starting or finishing there, or after another message) and a content that
// the concrete kinds supply.
class CRecording {
public:
    virtual ~CRecording() = default;

    // The message as the configuration file stores it: tagged text, not XML.
    virtual std::string GetTaggedText() const;
    virtual CHighTimeSpan GetDurationAt(const CHighTime& moment);
    // The length of the sound made for a start, in samples: where a message
    // running after this one begins.
    virtual uint64_t GetSamplesAt(const CHighTime& start);
    virtual int GetImageIndex() const = 0;
    virtual float GetDuration() = 0;
    virtual bool CreateSound(const CHighTime& moment, const std::string& file) = 0;
    virtual bool IsTimeMessage() const = 0;

    std::string GetName() const { return m_Name; }
    std::string GetFollowMsgName() const { return m_FollowMsgName; }
    std::string GetTimingTime() const { return m_TimingTime; }
    bool IsAfterMsg() const { return m_AfterMsg; }
    // Only meaningful while the message is placed by its offset.
    bool GetFinishAtTime() const { return m_FinishAtTime; }

    bool SetAfterMsg(bool after)
    {
        Changed();
        return m_AfterMsg = after;
    }
    std::string SetFollowMsgName(const std::string& name)
    {
        Changed();
        return m_FollowMsgName = name;
    }
    std::string SetTimingTime(const std::string& timing)
    {
        Changed();
        return m_TimingTime = timing;
    }
    bool SetFinishAtTime(bool finish) { return m_FinishAtTime = finish; }

    // Counts every change to any record's timing or after-link, so that
    // what was worked out from them is known to be out of date.
    static uint64_t GetChangeCount();

protected:
    static void Changed();
    // Appends the source's sound to `file` (or copies it when there is no
    // file yet). A sound that cannot join (another format) is said to the
    // running operation as a warning and gives false.
    static bool AppendSound(const std::string& source, const std::string& file);

    // An after-message: follows `followMsgName` with no gap.
    CRecording(const std::string& name, const std::string& followMsgName);
    // An offset message: starts (or finishes) `timing` after the schedule moment.
    CRecording(const std::string& name, bool finishAtTime, const std::string& timing);
    // From the saved text of one message element.
    explicit CRecording(const std::string& xml);

    std::string m_Name;
    std::string m_FollowMsgName;
    std::string m_TimingTime;
    bool m_FinishAtTime = false;
    bool m_AfterMsg = false;
};
