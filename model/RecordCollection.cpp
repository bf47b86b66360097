#include "model/RecordCollection.h"

#include "core/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileNames.h"
#include "core/ScheduleText.h"
#include "model/CustomRecording.h"
#include "model/TimeRecording.h"

namespace fs = std::filesystem;

CRecordCollection::CRecordCollection() = default;

CRecordCollection::~CRecordCollection() { RemoveAllRecords(); }

void CRecordCollection::RemoveAllRecords() { m_Records.clear(); }

std::string CRecordCollection::CheckName(const std::string& name)
{
    if (HasUnsafeNameCharacter(name))
        return "Record name " + name + " can't contain <, >, /, \\ or control characters.";
    return {};
}

bool CRecordCollection::Load(const std::string& path)
{
    RemoveAllRecords();
    std::ifstream file(path, std::ios::binary);
    std::string line;
    if (!file || !std::getline(file, line)) {
        m_ErrorText = "Unable to open " + path + " to read from.";
        return false;
    }
    file.close();
    m_ErrorText.clear();
    RemoveAllRecords();

    m_Version = GetElementInt(line, "m_Version", 1);
    if (m_Version < 2) {
        m_Version = 2;
        m_ErrorText = path + " contains data from previous incompatible version of Kestrune.";
        return false;
    }
    m_TimeRecordsCreated = GetElementInt(line, "m_TimeRecordsCreated", 0);
    m_FileName = GetElement(line, "m_FileName", "");
    m_StartTime = GetElement(line, "m_StartTime", "");
    m_StopTime = GetElement(line, "m_StopTime", "");
    m_Frequency = GetElement(line, "m_Frequency", "1:00");

    const std::string records = GetElement(line, "Records", "");
    const std::string tag = "<Record>";
    for (size_t hit = records.find(tag); hit != std::string::npos; hit = records.find(tag, hit + 1)) {
        // The value of the element that opens at the hit: up to the first
        // closing tag after it, none when there is no closing tag.
        const size_t close = records.find("</Record>", hit);
        const std::string text =
            close == std::string::npos ? "" : records.substr(hit + tag.size(), close - hit - tag.size());
        std::unique_ptr<CRecording> record;
        if (GetElement(text, "Type", "") == "Timed")
            record = std::make_unique<CTimeRecording>(text);
        else
            record = std::make_unique<CCustomRecording>(text);
        // A hand-edited name must never lead outside the custom folder; the
        // load goes on and the caller may show what was left out.
        const std::string refusal = CheckName(record->GetName());
        if (!refusal.empty()) {
            m_ErrorText += (m_ErrorText.empty() ? "" : "\n") + refusal + " It was not loaded.";
            continue;
        }
        m_Records[record->GetName()] = std::move(record);
    }
    return true;
}

std::string CRecordCollection::BuildText() const
{
    std::string records;
    for (const CRecording* record : GetSortedRecords())
        records += MakeElement("Record", record->GetXml());
    std::string text = MakeElement("Records", records);
    text = MakeElement("m_Version", m_Version) + text;
    text = MakeElement("m_StartTime", m_StartTime) + text;
    text = MakeElement("m_StopTime", m_StopTime) + text;
    text = MakeElement("m_TimeRecordsCreated", m_TimeRecordsCreated) + text;
    text = MakeElement("m_FileName", m_FileName) + text;
    text = MakeElement("m_Frequency", m_Frequency) + text;
    return MakeElement("KestruneConfig", text);
}

bool CRecordCollection::Save(const std::string& path)
{
    return WriteFileAtomically(path, BuildText());
}

bool CRecordCollection::WriteFileAtomically(const std::string& path, const std::string& text)
{
    const CFileReplaceResult result = ReplaceFileAtomically(
        path, [&](int fd, std::string& error) { return WriteAllAt(fd, 0, text.data(), text.size(), error); }, true);
    if (result.ok)
        return true;
    m_ErrorText = result.failedAt == FileReplaceStep::Create
                      ? "Unable to open " + path + " to write to."
                      : "Unable to write " + path + ": " + result.error + ". The previous file is unchanged.";
    return false;
}

CRecording* CRecordCollection::Insert(std::unique_ptr<CRecording> record)
{
    CRecording* p = record.get();
    m_Records[p->GetName()] = std::move(record);
    return p;
}

bool CRecordCollection::RefuseName(const std::string& name)
{
    if (Exists(name)) {
        m_ErrorText = "Record " + name + " already exists in record collection.";
        return true;
    }
    m_ErrorText = CheckName(name);
    return !m_ErrorText.empty();
}

bool CRecordCollection::RefuseTiming(const std::string& timing)
{
    if (!OffsetExists(timing))
        return false;
    m_ErrorText = "Record with offset " + timing + " already exists in record collection.";
    return true;
}

CRecording* CRecordCollection::AddRecord(std::unique_ptr<CRecording> record)
{
    if (!record || RefuseName(record->GetName()))
        return nullptr;
    return Insert(std::move(record));
}

// A name taken by a recorded message is passed over: the new message must
// never replace one of the user's.
std::string CRecordCollection::NextTimeMessageName()
{
    std::string name;
    do
        name = "Time Message " + std::to_string(++m_TimeRecordsCreated);
    while (Exists(name));
    return name;
}

CCustomRecording* CRecordCollection::AddCustomAfter(const std::string& name, const std::string& afterName)
{
    if (RefuseName(name))
        return nullptr;
    auto record = std::make_unique<CCustomRecording>(name, afterName);
    return static_cast<CCustomRecording*>(Insert(std::move(record)));
}

CCustomRecording* CRecordCollection::AddCustomOffset(const std::string& name, bool finishAtTime,
                                                     const std::string& timing)
{
    if (RefuseName(name) || RefuseTiming(timing))
        return nullptr;
    auto record = std::make_unique<CCustomRecording>(name, finishAtTime, timing);
    return static_cast<CCustomRecording*>(Insert(std::move(record)));
}

CTimeRecording* CRecordCollection::AddTimeOffset(bool finishAtTime, const std::string& timing,
                                                 const std::string& offset)
{
    if (RefuseTiming(timing))
        return nullptr;
    const std::string name = NextTimeMessageName();
    auto record = std::make_unique<CTimeRecording>(name, finishAtTime, timing, offset);
    return static_cast<CTimeRecording*>(Insert(std::move(record)));
}

CTimeRecording* CRecordCollection::AddTimeAfter(const std::string& afterName, const std::string& offset)
{
    const std::string name = NextTimeMessageName();
    auto record = std::make_unique<CTimeRecording>(name, afterName, offset);
    return static_cast<CTimeRecording*>(Insert(std::move(record)));
}

bool CRecordCollection::ModifyRecord(const std::string& name, bool isCustom, bool after, const std::string& timing,
                                     bool finishAtTime, const std::string& afterName, const std::string& offset)
{
    CRecording* record = Find(name);
    if (!record) {
        m_ErrorText = "record " + name + " doesn't exist";
        return false;
    }
    // A loop of after-links has no start in time: refuse to close one.
    const CRecording* predecessor = Find(afterName);
    if (after && (afterName == name || (predecessor && RunsAfter(predecessor, record)))) {
        m_ErrorText = "Record " + name + " can't run after " + afterName +
                      ": the records running after each other would form a loop.";
        return false;
    }
    record->SetAfterMsg(after);
    if (!after) {
        record->SetTimingTime(timing);
        record->SetFinishAtTime(finishAtTime);
    } else {
        record->SetFollowMsgName(afterName);
    }
    if (!isCustom) {
        if (auto* timed = dynamic_cast<CTimeRecording*>(record))
            timed->SetOffsetTime(offset);
    }
    return true;
}

bool CRecordCollection::DeleteRecord(const std::string& name)
{
    auto it = m_Records.find(name);
    if (it == m_Records.end()) {
        m_ErrorText = "record " + name + " doesn't exist";
        return false;
    }
    if (HasFollower(name)) {
        m_ErrorText = "record " + name + " has records that run after on it";
        return false;
    }
    m_Records.erase(it);
    for (const auto& [key, record] : m_Records) {
        if (!record->IsAfterMsg())
            return true;
    }
    m_TimeRecordsCreated = 0;
    return true;
}

bool CRecordCollection::Exists(const std::string& name) const { return m_Records.count(name) != 0; }

bool CRecordCollection::OffsetExists(const std::string& timing) const
{
    for (const auto& [name, record] : m_Records) {
        if (record->GetTimingTime() == timing)
            return true;
    }
    return false;
}

bool CRecordCollection::HasFollower(const std::string& name) const
{
    for (const auto& [key, record] : m_Records) {
        if (record->IsAfterMsg() && record->GetFollowMsgName() == name)
            return true;
    }
    return false;
}

CRecording* CRecordCollection::Find(const std::string& name) const
{
    auto it = m_Records.find(name);
    return it == m_Records.end() ? nullptr : it->second.get();
}

CRecording* CRecordCollection::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return std::next(m_Records.begin(), index)->second.get();
}

std::vector<CRecording*> CRecordCollection::GetRecordsByName() const
{
    std::vector<CRecording*> records;
    records.reserve(m_Records.size());
    for (const auto& [name, record] : m_Records)
        records.push_back(record.get());
    return records;
}

std::vector<CRecording*> CRecordCollection::GetSortedRecords() const
{
    std::vector<CRecording*> sorted;
    for (const auto& [name, record] : m_Records)
        sorted.push_back(record.get());
    const int n = static_cast<int>(sorted.size());
    for (int i = 0; i <= n - 2; ++i) {
        for (int j = 0; j <= n - 2 - i; ++j) {
            if (IsBefore(sorted[j + 1], sorted[j]))
                std::swap(sorted[j], sorted[j + 1]);
        }
    }
    return sorted;
}

// Every walk along after-links takes at most as many steps as there are
// records, so a loop in a hand-edited file ends the walk instead of hanging.
const CRecording* CRecordCollection::FindRoot(const CRecording* record) const
{
    for (int steps = 0; record && record->IsAfterMsg() && steps < GetCount(); ++steps) {
        const CRecording* next = Find(record->GetFollowMsgName());
        if (!next)
            break;
        record = next;
    }
    return record;
}

bool CRecordCollection::RunsAfter(const CRecording* a, const CRecording* b) const
{
    const CRecording* p = a;
    for (int steps = 0; p != b && p && p->IsAfterMsg(); ++steps) {
        if (steps >= GetCount())
            return false;
        p = Find(p->GetFollowMsgName());
    }
    return p == b;
}

bool CRecordCollection::IsBefore(const CRecording* a, const CRecording* b) const
{
    if (RunsAfter(a, b))
        return false;
    if (RunsAfter(b, a))
        return true;
    return FindRoot(a)->GetTimingTime() < FindRoot(b)->GetTimingTime();
}

CRecording* CRecordCollection::FindLoop() const
{
    for (const auto& [name, record] : m_Records) {
        const CRecording* next = record->IsAfterMsg() ? Find(record->GetFollowMsgName()) : nullptr;
        if (next && RunsAfter(next, record.get()))
            return record.get();
    }
    return nullptr;
}
