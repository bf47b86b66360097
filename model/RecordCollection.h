#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/HighTime.h"

class CRecording;
class CCustomRecording;
class CTimeRecording;
class CRecordChains;

// The whole configuration as the configuration file holds it: the schedule
// settings (start, stop, interval, output file) and every scheduled message,
// keyed by name. It loads, saves and edits them and answers questions about
// the after-links; the output is made from it by the engine (MakeOutput).
class CRecordCollection {
public:
    CRecordCollection();
    virtual ~CRecordCollection();
    CRecordCollection(const CRecordCollection&) = delete;
    CRecordCollection& operator=(const CRecordCollection&) = delete;

    bool Load(const std::string& path);
    bool Save(const std::string& path);
    void RemoveAllRecords();

    CCustomRecording* AddCustomAfter(const std::string& name, const std::string& afterName);
    CCustomRecording* AddCustomOffset(const std::string& name, bool finishAtTime, const std::string& timing);
    CTimeRecording* AddTimeOffset(bool finishAtTime, const std::string& timing, const std::string& offset);
    CTimeRecording* AddTimeAfter(const std::string& afterName, const std::string& offset);
    // Enters a record made elsewhere (a message kind of its own, a test
    // double); refuses a name already used or unsafe as a file name.
    CRecording* AddRecord(std::unique_ptr<CRecording> record);
    bool ModifyRecord(const std::string& name, bool isCustom, bool after, const std::string& timing,
                      bool finishAtTime, const std::string& afterName, const std::string& offset);
    bool DeleteRecord(const std::string& name);

    bool Exists(const std::string& name) const;
    bool OffsetExists(const std::string& timing) const;
    // The message at that offset text, or null.
    const CRecording* FindByOffset(const std::string& timing) const;
    bool HasFollower(const std::string& name) const;
    // A message is followed by one message only: why a new after-message
    // may not follow `name` (empty when it may), and the names one may
    // follow, in the order of their names.
    std::string RefuseToFollow(const std::string& name) const;
    std::vector<std::string> GetFollowableNames() const;
    CRecording* Find(const std::string& name) const;
    CRecording* GetAt(int index) const;
    int GetCount() const { return static_cast<int>(m_Records.size()); }
    std::vector<CRecording*> GetSortedRecords() const;
    bool IsBefore(const CRecording* a, const CRecording* b) const;
    bool RunsAfter(const CRecording* a, const CRecording* b) const;
    // The first record whose after-links come back to it, or null.
    CRecording* FindLoop() const;
    // The first record (by name) that runs after a message that does not
    // exist, or null: its start is not known.
    CRecording* FindBrokenLink() const;

    std::string GetErrorText() const { return m_ErrorText; }
    std::string GetFileName() const { return m_FileName; }
    void SetFileName(const std::string& name) { m_FileName = name; }
    std::string GetStartTime() const { return m_StartTime; }
    void SetStartTime(const std::string& time) { m_StartTime = time; }
    std::string GetStopTime() const { return m_StopTime; }
    void SetStopTime(const std::string& time) { m_StopTime = time; }
    std::string GetFrequency() const { return m_Frequency; }
    void SetFrequency(const std::string& frequency) { m_Frequency = frequency; }
    int GetTimeRecordsCreated() const { return m_TimeRecordsCreated; }
    // The start list's file in the data folder; empty when none was imported.
    std::string GetStartListFile() const { return m_StartListFile; }
    void SetStartListFile(const std::string& name) { m_StartListFile = name; }

    // Every record in the order of their names.
    std::vector<CRecording*> GetRecordsByName() const;

    // The text a name would be refused with, or empty when it is safe to use.
    static std::string CheckName(const std::string& name);

private:
    CRecording* Insert(std::unique_ptr<CRecording> record);
    void LoadRecord(const std::string& text, std::vector<std::string>& problems);
    const CRecording* FindRoot(const CRecording* record) const;
    // The after-links worked out once, until the records change.
    std::shared_ptr<const CRecordChains> GetChains() const;
    void Changed() { ++m_Changes; }
    bool RefuseTiming(const std::string& timing);
    bool RefuseName(const std::string& name);
    std::string NextTimeMessageName();
    std::string BuildText() const;
    bool WriteFileAtomically(const std::string& path, const std::string& text);

    std::string m_ErrorText;
    int m_Version = 2;
    int m_TimeRecordsCreated = 0;
    std::map<std::string, std::unique_ptr<CRecording>> m_Records;
    std::string m_FileName;
    std::string m_StartTime;
    std::string m_StopTime;
    std::string m_Frequency = "1:00";
    std::string m_StartListFile;

    uint64_t m_Changes = 0; // of the set of records
    mutable std::mutex m_ChainsLock;
    mutable std::shared_ptr<const CRecordChains> m_Chains;
    mutable uint64_t m_ChainsChanges = 0;
    mutable uint64_t m_ChainsRecordChanges = 0;
};
