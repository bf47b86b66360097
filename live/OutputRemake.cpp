/*
 * Makes an output afresh in a temporary file beside the real one, compares the two and puts the
 * new one in place only if they differ. RemakeOutput drives this and reports through CRemade what
 * it found and did. The comparison is of decoded samples, so files with different bytes but equal
 * sound count as the same.
 */
#include "live/OutputRemake.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "core/TextException.h"
#include "engine/MakeOutput.h"
#include "live/SampleSource.h"

namespace fs = std::filesystem;

namespace {

// Ranges closer than this are told as one change.
constexpr uint64_t kJoinGap = 22050;

std::unique_ptr<ISampleSource> TryOpen(const std::string& path)
{
    try {
        return OpenSampleSource(path);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void AddRange(SampleRanges& ranges, uint64_t begin, uint64_t end)
{
    // Ranges must be added in ascending order, as only the last one is looked at. After a range
    // ending at 1,000, one beginning at 23,050 is joined to it and one at 23,051 starts a new
    // range.
    if (!ranges.empty() && begin <= ranges.back().second + kJoinGap)
        ranges.back().second = std::max(ranges.back().second, end);
    else
        ranges.emplace_back(begin, end);
}

// A fresh hidden file beside `output`, ending as it does.
std::string MakeTempBeside(const std::string& output)
{
    const fs::path path(output);
    const std::string suffix = path.extension().string();
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    // The same folder keeps the later rename within one file system. `night.mp3` gives
    // `.night.new-XXXXXX.mp3`; mkstemps needs the suffix length to find the X's it fills in.
    std::string pattern = (folder / ("." + path.stem().string() + ".new-XXXXXX" + suffix)).string();
    const int fd = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        throw CTextException("Unable to make a file in " + folder.string() + ": " + std::strerror(errno));
    ::close(fd);
    return pattern;
}

} // namespace

SampleRanges CompareOutputs(const std::string& a, const std::string& b)
{
    auto first = TryOpen(a), second = TryOpen(b);
    if (!first || !second) {
        const uint64_t length = std::max(first ? first->GetTotalSamples() : 0, second ? second->GetTotalSamples() : 0);
        // At least one sample long, even when neither file opens, because an empty result means
        // the outputs are equal.
        return {{0, std::max<uint64_t>(length, 1)}};
    }
    SampleRanges ranges;
    constexpr size_t kChunk = 1 << 16;
    std::vector<int16_t> x(kChunk), y(kChunk);
    for (uint64_t at = 0;;) {
        const size_t got = first->Read(x.data(), kChunk);
        const size_t other = second->Read(y.data(), kChunk);
        const size_t common = std::min(got, other);
        // Equal blocks are passed over at once; only a differing one is searched sample by sample.
        if (std::memcmp(x.data(), y.data(), common * sizeof(int16_t)) != 0) {
            for (size_t i = 0; i < common; ++i) {
                if (x[i] != y[i])
                    AddRange(ranges, at + i, at + i + 1);
            }
        }
        // One output ended first, and the rest of the longer one is a difference. With 100,000 and
        // 70,000 samples the second round reads 34,464 and 4,464, giving a range from 70,000 to
        // 100,000.
        if (got != other) {
            AddRange(ranges, at + common, std::max(first->GetTotalSamples(), second->GetTotalSamples()));
            break;
        }
        if (got == 0)
            break;
        at += got;
    }
    return ranges;
}

std::optional<CRemade> RemakeOutput(const CRecordCollection& collection, const CScheduleRequest& request,
                                    IProgressWnd* progress, const RemakeQuestion& mayReplace)
{
    const std::string temp = MakeTempBeside(request.output);
    // Removes the temporary file on every way out, exceptions included. After a successful rename
    // the name is gone and the unlink does nothing.
    struct CRemoveTemp {
        const std::string& path;
        ~CRemoveTemp() { ::unlink(path.c_str()); }
    } removeTemp{temp};

    CScheduleRequest beside = request;
    beside.output = temp;
    if (!MakeOutput(collection, beside, progress))
        return std::nullopt;
    CRemade remade;
    struct stat st {};
    // stat follows links, so a link to nothing counts as missing.
    remade.wasMissing = ::stat(request.output.c_str(), &st) != 0;
    remade.differences = CompareOutputs(request.output, temp);
    if (remade.differences.empty())
        return remade;
    // Without a question the file is replaced unasked. The question sees the differences while
    // `replaced` is still false.
    if (mayReplace && !mayReplace(remade)) {
        remade.declined = true;
        return remade;
    }
    // The old file goes first, as Create does it (see MakeOutput).
    if (::lstat(request.output.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
        ::unlink(request.output.c_str());
    // A folder of that name is not unlinked above; renaming onto it fails and throws here.
    if (::rename(temp.c_str(), request.output.c_str()) != 0)
        throw CTextException("Unable to write " + request.output + ": " + std::strerror(errno));
    remade.replaced = true;
    return remade;
}
