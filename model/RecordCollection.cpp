/*
 * Keeps the scheduled messages in a map by name, reads and writes them with the schedule settings
 * as tagged text, and refuses edits that would clash. Loading goes from the raw file through
 * checks of the whole text to single records, and what can't be used is gathered as problem lines
 * rather than ending the load. Methods that refuse something return false or null and leave the
 * reason in m_ErrorText. Questions about order and after-links go to a CRecordChains made on
 * demand and kept until a change count moves, so whatever alters the set of records must call
 * Changed().
 */
#include "model/RecordCollection.h"

#include "model/CallUpRecording.h"
#include "core/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileNames.h"
#include "core/ScheduleText.h"
#include "model/CustomRecording.h"
#include "model/RecordChains.h"
#include "model/TimeRecording.h"

namespace fs = std::filesystem;

// Defined here and not in the header, where CRecording and CRecordChains are only declared: the
// smart pointers holding them need the full types to destroy them.
CRecordCollection::CRecordCollection() = default;

CRecordCollection::~CRecordCollection() { RemoveAllRecords(); }

void CRecordCollection::RemoveAllRecords()
{
    // Frees the records, so pointers handed out earlier by Find, GetAt or the Add methods are no
    // longer valid. The settings and the counter of spoken times stay as they are.
    m_Records.clear();
    Changed();
}

std::string CRecordCollection::CheckName(const std::string& name)
{
    if (HasUnsafeNameCharacter(name))
        return "Record name " + name + " can't contain <, >, /, \\ or control characters.";
    return {};
}

namespace {

// A configuration of 10,000 messages takes about 3 MB; anything far larger
// is not one, and reading it whole would only exhaust the memory.
constexpr off_t kMaxConfigurationSize = 64 * 1024 * 1024;

// Reads a regular file whole. A FIFO or a device would block or never end,
// so the file is opened without waiting and checked before it is read.
bool ReadConfigurationFile(const std::string& path, std::string& text, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "Unable to open " + path + " to read from.";
        return false;
    }
    struct stat info {};
    // The open descriptor is examined, not the path, so the file checked is the very one read
    // below.
    bool ok = ::fstat(fd, &info) == 0;
    if (ok && !S_ISREG(info.st_mode)) {
        error = "Unable to read " + path + ": it is not a regular file.";
        ok = false;
    } else if (ok && info.st_size > kMaxConfigurationSize) {
        error = "Unable to read " + path + ": at " + std::to_string(info.st_size / (1024 * 1024)) +
                " MB it is too large to be a configuration.";
        ok = false;
    }
    text.clear();
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came; the same read is simply tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = "Unable to read " + path + ": " + std::strerror(errno) + ".";
            ok = false;
        } else if (n == 0) {
            break;
        } else if (text.size() + static_cast<size_t>(n) > static_cast<size_t>(kMaxConfigurationSize)) {
            error = "Unable to read " + path + ": it is too large to be a configuration.";
            ok = false;
        } else {
            text.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    // A file of blanks alone holds no configuration and gets the same message as one that can't be
    // opened. Load then stops before it clears the records in memory.
    if (ok && text.find_first_not_of(" \t\r\n") == std::string::npos) {
        error = "Unable to open " + path + " to read from.";
        ok = false;
    }
    return ok;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A short, printable excerpt of text that could not be read.
std::string Excerpt(const std::string& text, size_t from)
{
    std::string excerpt;
    // Takes at most 40 characters and turns unprintable ones into blanks, which keeps each problem
    // on one line. The cast is needed because isprint is undefined for negative char values.
    for (size_t i = from; i < text.size() && excerpt.size() < 40; ++i)
        excerpt += std::isprint(static_cast<unsigned char>(text[i])) ? text[i] : ' ';
    // The dots appear only when something was cut: 41 characters left give 40 and the dots, 40
    // give none. `from` must not lie past the end, or the unsigned subtraction would wrap.
    return "\"" + excerpt + (text.size() - from > 40 ? "...\"" : "\"");
}

// The text of the Records element: up to its end, or to the end of the file
// when a torn file lost it (the whole records before the tear still count).
std::string RecordsText(const std::string& text, bool& complete)
{
    const std::string open = "<Records>";
    const size_t start = text.find(open);
    // A text without a Records element counts as complete and gives no records; only an opened
    // list that is never closed sets this to false.
    complete = true;
    if (start == std::string::npos)
        return {};
    const size_t from = start + open.size();
    const size_t end = text.find("</Records>", from);
    complete = end != std::string::npos;
    return text.substr(from, complete ? end - from : std::string::npos);
}

// Splits the records text into the values of its Record elements; what lies
// between them other than blanks is reported in `problems`.
std::vector<std::string> SplitRecords(const std::string& records, std::vector<std::string>& problems)
{
    const std::string open = "<Record>";
    const std::string close = "</Record>";
    std::vector<std::string> values;
    size_t pos = 0;
    // Each round starts at a blank, at an opening tag or at stray text, and moves `pos` forward in
    // every case or leaves the loop.
    while (pos < records.size()) {
        if (IsBlank(records[pos])) {
            ++pos;
            continue;
        }
        const size_t next = records.find(open, pos);
        // Stray text is reported once and skipped up to the next opening tag. In
        // "x<Record>a</Record>" the tag is found at 1, so "x" is reported and the value "a" is
        // still read.
        if (next != pos) {
            problems.push_back("Text that is not a record was left out: " + Excerpt(records, pos) + ".");
            pos = next;
            if (next == std::string::npos)
                break;
        }
        const size_t from = pos + open.size();
        const size_t end = records.find(close, from);
        const size_t inner = records.find(open, from);
        // With no closing tag left, nothing after this point can be a whole record either, so the
        // search ends here.
        if (end == std::string::npos) {
            problems.push_back("An unfinished record at the end was left out: " + Excerpt(records, pos) + ".");
            break;
        }
        // Another opening tag before the closing one means that this record lost its end. In
        // "<Record>a<Record>b</Record>" the inner tag is at 9 and the close at 18: the first is
        // reported, reading resumes at 9 and "b" is kept. Without this test both would merge into
        // one value.
        if (inner != std::string::npos && inner < end) {
            problems.push_back("An unfinished record was left out: " + Excerpt(records, pos) + ".");
            pos = inner;
            continue;
        }
        values.push_back(records.substr(from, end - from));
        pos = end + close.size();
    }
    return values;
}

// No value the program writes holds a tag character; one that does would
// not read back the same once saved.
bool HasTagCharacter(const std::string& value) { return value.find_first_of("<>") != std::string::npos; }

std::string GetSetting(const std::string& text, const std::string& name, const std::string& fallback,
                       std::vector<std::string>& problems)
{
    // An absent element gives the fallback silently, while a value with a tag character gives it
    // with a problem line.
    const std::string value = GetElement(text, name, fallback);
    if (!HasTagCharacter(value))
        return value;
    problems.push_back("The setting " + name + " holds < or > and was not read.");
    return fallback;
}

// The whole text must be one KestruneConfig element.
bool IsWholeConfiguration(const std::string& text)
{
    const std::string open = "<KestruneConfig>";
    const std::string close = "</KestruneConfig>";
    // Blanks around the element are allowed. For a text of blanks alone `first` is npos, and the
    // test below stops there before `last` is used.
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    // Only the two ends are compared, not what lies between. The length test comes before the
    // subtraction, which would otherwise wrap for a text shorter than the closing tag.
    return first != std::string::npos && text.compare(first, open.size(), open) == 0 &&
           last + 1 >= close.size() && text.compare(last + 1 - close.size(), close.size(), close) == 0;
}

// What of `text` (a sequence of elements) is not one of the `known`
// elements: other elements by name, and text between them.
std::vector<std::string> UnreadParts(const std::string& text, const std::vector<std::string>& known)
{
    // Looks at the outermost elements only: once an element's end is found, its whole content is
    // jumped over, so what is inside a record is checked by a separate call with the record's own
    // list.
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos < text.size()) {
        if (IsBlank(text[pos])) {
            ++pos;
            continue;
        }
        const size_t close = text[pos] == '<' ? text.find('>', pos) : std::string::npos;
        const std::string name = close == std::string::npos ? "" : text.substr(pos + 1, close - pos - 1);
        // An empty name or a closing tag can't start an element, so both are treated as loose
        // text, like an element whose end is missing.
        const size_t end = name.empty() || name[0] == '/' ? std::string::npos : text.find("</" + name + ">", close);
        if (end == std::string::npos) {
            parts.push_back("the text " + Excerpt(text, pos));
            // Searching from pos + 1 guarantees progress even when the text itself begins with
            // '<'. If there is no further tag, `pos` becomes npos and the loop ends.
            pos = text.find('<', pos + 1);
            continue;
        }
        if (std::find(known.begin(), known.end(), name) == known.end())
            parts.push_back("the element <" + name + ">");
        // The 3 stands for the "</" and ">" around the name: for Type the closing tag is 4 + 3 = 7
        // characters long.
        pos = end + name.size() + 3;
    }
    return parts;
}

// Must hold each name that BuildText writes at the top level; one left out would be reported as
// unread on every load, though it is saved. The order here has no effect.
const std::vector<std::string> kConfigurationElements = {
    "m_Frequency", "m_FileName", "m_TimeRecordsCreated", "m_StopTime", "m_StartTime", "m_Version", "Records", "m_StartListFile"};
const std::vector<std::string> kRecordElements = {
    "Type", "m_Name", "m_FollowMsgName", "m_TimingTime", "m_FinishAtTime", "m_AfterMsg", "m_OffsetTime",
    "m_Template", "m_Language", "m_Voice"};

// Says what of an element's content this version does not read, and so
// would drop when it saves.
void ReportUnreadParts(const std::string& content, const std::vector<std::string>& known, const std::string& owner,
                       std::vector<std::string>& problems)
{
    for (const std::string& part : UnreadParts(content, known))
        problems.push_back(owner + " holds " + part + ", which this version does not read; it is left out when saved.");
}

// The content of the KestruneConfig element of a whole configuration.
std::string ConfigurationContent(const std::string& text)
{
    // Needs a text that IsWholeConfiguration accepted, since neither search result is checked. The
    // last closing tag is taken, in keeping with that test, which looks at the very end.
    const std::string open = "<KestruneConfig>";
    const size_t from = text.find(open) + open.size();
    return text.substr(from, text.rfind("</KestruneConfig>") - from);
}

} // namespace

bool CRecordCollection::Load(const std::string& path)
{
    std::string text;
    std::string error;
    // Reading comes before anything is cleared, so a file that can't be read leaves the present
    // records and settings untouched.
    if (!ReadConfigurationFile(path, text, error)) {
        m_ErrorText = error;
        return false;
    }
    m_ErrorText.clear();
    RemoveAllRecords();

    // A missing version counts as 1 and is refused. By then the old records are gone, and
    // m_Version is put back to 2 so that a later save writes the current number.
    m_Version = GetElementInt(text, "m_Version", 1);
    if (m_Version < 2) {
        m_Version = 2;
        m_ErrorText = path + " contains data from previous incompatible version of Kestrune.";
        return false;
    }
    // A negative count is raised to 0, so that the next spoken time is numbered 1 or higher.
    m_TimeRecordsCreated = std::max(0, GetElementInt(text, "m_TimeRecordsCreated", 0));
    std::vector<std::string> problems;
    m_FileName = GetSetting(text, "m_FileName", "", problems);
    m_StartTime = GetSetting(text, "m_StartTime", "", problems);
    m_StopTime = GetSetting(text, "m_StopTime", "", problems);
    m_Frequency = GetSetting(text, "m_Frequency", "1:00", problems);
    m_StartListFile = GetSetting(text, "m_StartListFile", "", problems);
    // A hand-edited name must never lead outside the data folder.
    if (m_StartListFile.find('/') != std::string::npos || m_StartListFile == "." || m_StartListFile == "..") {
        problems.push_back("The start list's file " + m_StartListFile + " is not a name in the data folder and was not read.");
        m_StartListFile.clear();
    }
    if (!IsWholeConfiguration(text))
        problems.push_back(path + " is incomplete or holds text outside its configuration.");
    else
        ReportUnreadParts(ConfigurationContent(text), kConfigurationElements, "The configuration", problems);
    bool complete = true;
    const std::string records = RecordsText(text, complete);
    if (!complete)
        problems.push_back("Its list of records is not closed: the file may have been cut short.");
    for (const std::string& value : SplitRecords(records, problems))
        LoadRecord(value, problems);
    // Problems don't make the load fail: they are joined one to a line, and the caller gets true
    // with a text in GetErrorText that is worth showing.
    for (const std::string& problem : problems)
        m_ErrorText += (m_ErrorText.empty() ? "" : "\n") + problem;
    return true;
}

// Enters one record read from the file, or says why it was left out.
void CRecordCollection::LoadRecord(const std::string& text, std::vector<std::string>& problems)
{
    std::unique_ptr<CRecording> record;
    // A missing or unknown type is read as a custom message, not refused.
    const std::string type = GetElement(text, "Type", "");
    if (type == "Timed")
        record = std::make_unique<CTimeRecording>(text);
    else if (type == "CallUp")
        record = std::make_unique<CCallUpRecording>(text);
    else
        record = std::make_unique<CCustomRecording>(text);
    const std::string name = record->GetName();
    if (name.empty()) {
        problems.push_back("A record without a name was not loaded.");
        return;
    }
    // A hand-edited name must never lead outside the custom folder.
    const std::string refusal = CheckName(name);
    if (!refusal.empty()) {
        problems.push_back(refusal + " It was not loaded.");
        return;
    }
    const auto* timed = dynamic_cast<const CTimeRecording*>(record.get());
    // The timing texts are joined only to test them all at once; the spoken time's offset exists
    // in CTimeRecording alone, hence the cast.
    if (HasTagCharacter(record->GetFollowMsgName() + record->GetTimingTime() + (timed ? timed->GetOffsetTime() : ""))) {
        problems.push_back("Record " + name + " holds < or > in its timing and was not loaded.");
        return;
    }
    // An after-message's timing is its delay: it must read as well.
    if (!IsReadableTiming(record->GetTimingTime())) {
        problems.push_back("Record " + name + " has the timing " + record->GetTimingTime() +
                           ", which is not a time of up to 24 hours. It was not loaded.");
        return;
    }
    // Comes after all the refusals, so a later duplicate that is itself refused doesn't displace
    // the good earlier one.
    if (Exists(name))
        problems.push_back("Record " + name + " appears twice; only the later one was loaded.");
    ReportUnreadParts(text, kRecordElements, "Record " + name, problems);
    // Assigning to an existing key destroys the record that was there, which is how the later of
    // two duplicates wins.
    m_Records[name] = std::move(record);
    Changed();
}

std::string CRecordCollection::BuildText() const
{
    // Records are written in schedule order, not by name. The settings are then put in front one
    // by one, so the file holds them in reverse of the lines below: m_Frequency comes first and
    // Records last.
    std::string records;
    for (const CRecording* record : GetSortedRecords())
        records += MakeElement("Record", record->GetTaggedText());
    std::string text = MakeElement("Records", records);
    // Only a configuration with a start list names one: the others stay as they were.
    if (!m_StartListFile.empty())
        text = MakeElement("m_StartListFile", m_StartListFile) + text;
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
    // A failure to create the new file is told as a failure to open; at any later step the message
    // adds the cause and that the old file still stands.
    m_ErrorText = result.failedAt == FileReplaceStep::Create
                      ? "Unable to open " + path + " to write to."
                      : "Unable to write " + path + ": " + result.error + ". The previous file is unchanged.";
    return false;
}

CRecording* CRecordCollection::Insert(std::unique_ptr<CRecording> record)
{
    // The plain pointer is taken first because `record` is empty after the move. It stays valid
    // while the map holds the record. Callers must have made sure that the name is free, since an
    // existing record would be replaced and destroyed.
    CRecording* p = record.get();
    m_Records[p->GetName()] = std::move(record);
    Changed();
    return p;
}

bool CRecordCollection::RefuseName(const std::string& name)
{
    if (Exists(name)) {
        m_ErrorText = "Record " + name + " already exists in record collection.";
        return true;
    }
    // Also empties m_ErrorText when the name is accepted, so an older message doesn't linger after
    // a successful check.
    m_ErrorText = CheckName(name);
    return !m_ErrorText.empty();
}

bool CRecordCollection::RefuseTiming(const std::string& timing)
{
    const CRecording* holder = FindByOffset(timing);
    if (!holder)
        return false;
    m_ErrorText = "\"" + holder->GetName() + "\" already has the offset " + timing +
                  "; two messages cannot share an offset.";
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
// Empty, with the reason, when the counter has no number left.
std::string CRecordCollection::NextTimeMessageName()
{
    std::string name;
    do {
        // Tested before the increment, because going past INT_MAX would be undefined for a signed
        // int.
        if (m_TimeRecordsCreated == INT_MAX) {
            m_ErrorText = "No more spoken times can be numbered: the count of those made (m_TimeRecordsCreated) "
                          "has reached " + std::to_string(INT_MAX) + ".";
            return {};
        }
        // The counter keeps the numbers it passes over: at 2, with "Time Message 3" already taken,
        // the result is "Time Message 4" and the counter stands at 4.
        name = "Time Message " + std::to_string(++m_TimeRecordsCreated);
    } while (Exists(name));
    return name;
}

CCustomRecording* CRecordCollection::AddCustomAfter(const std::string& name, const std::string& afterName)
{
    if (RefuseName(name))
        return nullptr;
    // The name to follow is stored as given, without looking it up; FindBrokenLink finds a link
    // that leads to no record.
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
    // The timing is checked before a name is drawn, so a refused message uses up no number.
    if (RefuseTiming(timing))
        return nullptr;
    const std::string name = NextTimeMessageName();
    if (name.empty())
        return nullptr;
    auto record = std::make_unique<CTimeRecording>(name, finishAtTime, timing, offset);
    return static_cast<CTimeRecording*>(Insert(std::move(record)));
}

CTimeRecording* CRecordCollection::AddTimeAfter(const std::string& afterName, const std::string& offset)
{
    const std::string name = NextTimeMessageName();
    if (name.empty())
        return nullptr;
    auto record = std::make_unique<CTimeRecording>(name, afterName, offset);
    return static_cast<CTimeRecording*>(Insert(std::move(record)));
}

bool CRecordCollection::ModifyRecord(const std::string& name, bool isCustom, bool after, const std::string& timing,
                                     bool finishAtTime, const std::string& afterName, const std::string& offset)
{
    // All refusals come before the first setter, so a failed call leaves the record unchanged. The
    // name is never altered here, as it is also the key in the map.
    CRecording* record = Find(name);
    if (!record) {
        m_ErrorText = "record " + name + " doesn't exist";
        return false;
    }
    // A loop of after-links has no start in time: refuse to close one.
    const CRecording* predecessor = Find(afterName);
    // If B already runs after A, asking A to run after B makes RunsAfter(B, A) true and is
    // refused. A name that isn't in the collection can't close a loop at this moment and passes.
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
    // The offset is set only on a record that really is a spoken time; for others the argument is
    // ignored.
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
    // Removing a followed record would leave its followers without a known start, so they have to
    // be deleted or moved first.
    if (HasFollower(name)) {
        m_ErrorText = "record " + name + " has records that run after on it";
        return false;
    }
    m_Records.erase(it);
    Changed();
    // Numbering starts again once no record with a time of its own is left, which includes an
    // empty collection. Spoken times that remain keep their names, as NextTimeMessageName skips
    // those in use.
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
    return FindByOffset(timing) != nullptr;
}

const CRecording* CRecordCollection::FindByOffset(const std::string& timing) const
{
    for (const auto& [name, record] : m_Records) {
        if (record->GetTimingTime() == timing)
            return record.get();
    }
    return nullptr;
}

bool CRecordCollection::HasFollower(const std::string& name) const
{
    for (const auto& [key, record] : m_Records) {
        if (record->IsAfterMsg() && record->GetFollowMsgName() == name)
            return true;
    }
    return false;
}

std::string CRecordCollection::RefuseToFollow(const std::string& name) const
{
    return HasFollower(name) ? name + " already has a message running after it." : std::string();
}

std::vector<std::string> CRecordCollection::GetFollowableNames() const
{
    // The followed names are collected once and then looked up, which spares a full HasFollower
    // scan for each record. With B after A and C on its own, A drops out and B and C are returned.
    std::set<std::string> followed;
    for (const auto& [name, record] : m_Records) {
        if (record->IsAfterMsg())
            followed.insert(record->GetFollowMsgName());
    }
    std::vector<std::string> names;
    for (const auto& [name, record] : m_Records) {
        if (!followed.count(name))
            names.push_back(name);
    }
    return names;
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
    // The index counts in name order, not schedule order, and the map has to be stepped through to
    // reach it, so a loop over GetRecordsByName is cheaper than repeated calls.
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

std::shared_ptr<const CRecordChains> CRecordCollection::GetChains() const
{
    // Const methods may rebuild the cache, so the lock keeps two callers from doing it at once.
    // The shared pointer lets a caller finish with its chains even if another call replaces them
    // meanwhile.
    std::lock_guard<std::mutex> lock(m_ChainsLock);
    // Read before the chains are built: a record changed during the build then makes the counts
    // differ, and the next call builds anew. The count belongs to the CRecording class, so changes
    // to records of another collection also cause a rebuild.
    const uint64_t recordChanges = CRecording::GetChangeCount();
    if (!m_Chains || m_ChainsChanges != m_Changes || m_ChainsRecordChanges != recordChanges) {
        // The lookup is used only inside the constructor, so holding `this` in it is harmless. It
        // must return records from the same list, since the constructor finds their index with
        // at(), which throws for a stranger. Null ends the walk, for a message with its own time
        // as for a missing target.
        m_Chains = std::make_shared<const CRecordChains>(GetRecordsByName(), [this](const CRecording* record) {
            return record->IsAfterMsg() ? Find(record->GetFollowMsgName()) : nullptr;
        });
        m_ChainsChanges = m_Changes;
        m_ChainsRecordChanges = recordChanges;
    }
    return m_Chains;
}

// The vector is the caller's own, but the records in it still belong to the collection.
std::vector<CRecording*> CRecordCollection::GetSortedRecords() const { return GetChains()->Sorted(); }

const CRecording* CRecordCollection::FindRoot(const CRecording* record) const
{
    return GetChains()->FindRoot(record);
}

bool CRecordCollection::RunsAfter(const CRecording* a, const CRecording* b) const
{
    return GetChains()->RunsAfter(a, b);
}

bool CRecordCollection::IsBefore(const CRecording* a, const CRecording* b) const
{
    return GetChains()->IsBefore(a, b);
}

CRecording* CRecordCollection::FindLoop() const { return GetChains()->FindLoop(); }

CRecording* CRecordCollection::FindBrokenLink() const
{
    // Checks only the direct link of each record: one further down the chain has an existing
    // predecessor and isn't returned, though its start is just as unknown.
    for (const auto& [name, record] : m_Records) {
        if (record->IsAfterMsg() && !Exists(record->GetFollowMsgName()))
            return record.get();
    }
    return nullptr;
}
