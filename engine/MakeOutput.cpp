#include "engine/MakeOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "core/AppPaths.h"
#include "core/Progress.h"
#include "core/OutputName.h"
#include "core/SoundFormat.h"
#include "core/TextException.h"
#include "core/UserNotifier.h"
#include "engine/ScheduleAssembler.h"
#include "sound/Mp3Converter.h"

namespace fs = std::filesystem;

namespace {

const char* const kRemoved = "\nThe unfinished output was removed.";

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat x {}, y {};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

std::string FolderOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

// The output name is refused before any work: one that is neither WAV nor
// MP3, one in a missing folder, or one of the program's own files (a
// recording, the clock voice, a stock sound or the configuration), compared
// as files, not as texts.
std::optional<std::string> RefuseOutput(const std::string& output)
{
    if (!IsWavOutputName(output) && !IsMp3OutputName(output))
        return std::string("File must have mp3 suffix");
    const std::string folder = FolderOf(output);
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return "The folder " + folder + " of the output " + output + " does not exist.";
    const CAppPaths& paths = GetAppPaths();
    if (SameFile(output, paths.configFile) || SameFile(folder, paths.customFolder) ||
        SameFile(folder, paths.soundsFolder))
        return "The output " + output +
               " would replace one of the program's own files (recordings, clock voice, stock sounds or the "
               "configuration). Choose another file or folder.";
    return std::nullopt;
}

// A file beside the output that nobody else has, named so that it is hidden
// and ends as the kind it holds.
class CTempOutput {
public:
    CTempOutput(const std::string& output, const char* suffix)
    {
        std::string pattern = FolderOf(output) + "/." + fs::path(output).filename().string() + ".XXXXXX" + suffix;
        const int fd = ::mkstemps(pattern.data(), static_cast<int>(std::strlen(suffix)));
        if (fd < 0)
            throw CTextException("Unable to make a file in " + FolderOf(output) + ": " + std::strerror(errno));
        ::close(fd);
        m_path = pattern;
    }
    ~CTempOutput()
    {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    CTempOutput(const CTempOutput&) = delete;
    CTempOutput& operator=(const CTempOutput&) = delete;

    const std::string& Path() const { return m_path; }
    // The engine writes into the file it is handed; empty, nothing was written.
    bool HasContent() const
    {
        struct stat st {};
        return ::stat(m_path.c_str(), &st) == 0 && st.st_size > 0;
    }
    // The old file goes first: renaming over it would make the file system
    // flush the new one at once (its guard for replaced files), which costs
    // seconds for a long output.
    void MoveTo(const std::string& target)
    {
        struct stat st {};
        if (::lstat(target.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            ::unlink(target.c_str());
        if (::rename(m_path.c_str(), target.c_str()) != 0)
            throw CTextException("Unable to write " + target + ": " + std::strerror(errno));
        m_path.clear();
    }

private:
    std::string m_path;
};

// What is said of the hidden files names the file the user asked for.
std::string NamingTheOutput(std::string text, const std::vector<std::string>& temporaries, const std::string& output)
{
    for (const std::string& temporary : temporaries) {
        if (temporary.empty())
            continue;
        for (size_t at = text.find(temporary); at != std::string::npos; at = text.find(temporary, at + output.size()))
            text.replace(at, temporary.size(), output);
    }
    return text;
}

// Writes the WAV, then the MP3 from it; false after a refusal or Cancel
// (shown). Throws what the writing throws, naming the output.
bool Write(CScheduleAssembler& assembler, const CScheduleRequest& request, IProgressWnd* progress,
           COutputPlan& plan)
{
    CTempOutput wav(request.output, ".wav");
    std::optional<CTempOutput> mp3;
    try {
        const auto outcome = assembler.Create(request.start, request.stop, request.frequency, wav.Path(), plan);
        const bool begun = assembler.Begun();
        if (outcome == CScheduleAssembler::Outcome::Cancelled)
            SayNotice(std::string("Create Cancelled") + (begun ? kRemoved : ""));
        else if (outcome == CScheduleAssembler::Outcome::Refused && begun && wav.HasContent())
            SayNotice(std::string("Nothing was created.") + kRemoved, NoticeIcon::Information);
        if (outcome != CScheduleAssembler::Outcome::Done)
            return false;
        if (!wav.HasContent()) {
            SayNotice("There is no message to sound at the starts: nothing was created.");
            return false;
        }
        if (IsWavOutputName(request.output)) {
            wav.MoveTo(request.output);
            return true;
        }
        mp3.emplace(request.output, ".mp3");
        std::string errorText;
        if (!ConvertWaveToMp3(wav.Path(), mp3->Path(), progress, errorText)) {
            SayNotice(errorText);
            return false;
        }
        mp3->MoveTo(request.output);
        return true;
    } catch (const std::exception& e) {
        throw CTextException(NamingTheOutput(e.what(), {wav.Path(), mp3 ? mp3->Path() : ""}, request.output));
    }
}

} // namespace

std::optional<COutputResult> MakeOutput(const CRecordCollection& collection, const CScheduleRequest& request,
                                        IProgressWnd* progress, IUserNotifier* notices)
{
    const CNoticeScope scope(notices);
    if (auto refusal = RefuseOutput(request.output)) {
        SayNotice(*refusal);
        return std::nullopt;
    }
    CScheduleAssembler assembler(collection, progress);
    COutputPlan plan;
    try {
        if (!Write(assembler, request, progress, plan))
            return std::nullopt;
    } catch (const std::exception& e) {
        // Cancel during the conversion arrives as a thrown text.
        if (progress && progress->IsCancelled()) {
            SayNotice(std::string("Create Cancelled") + kRemoved);
            return std::nullopt;
        }
        // The temporary files are gone by now; say so with the reason.
        if (!assembler.Begun())
            throw;
        throw CTextException(e.what() + std::string(kRemoved));
    }
    return COutputResult{request.output, plan.totalSamples, plan.origin};
}

std::string DescribeOutput(const COutputResult& result)
{
    const uint64_t seconds = (result.samples + kSampleRate / 2) / kSampleRate;
    char length[64];
    std::snprintf(length, sizeof length, "%llu:%02llu:%02llu", static_cast<unsigned long long>(seconds / 3600),
                  static_cast<unsigned long long>(seconds / 60 % 60), static_cast<unsigned long long>(seconds % 60));
    const bool wholeSecond = result.firstSample.GetMillisecond() == 0;
    return "Length " + std::string(length) + ". Start playing at " +
           result.firstSample.Format(wholeSecond ? "%H:%M:%S" : "%H:%M:%S.%s") + ".";
}
