// Feeds arbitrary bytes to the configuration reader as a file, walks what it
// accepted the way the list and the window do, and checks that a saved
// configuration reads back whole and saves to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/AppPaths.h"
#include "core/ScheduleText.h"
#include "core/UserNotifier.h"
#include "model/RecordCollection.h"
#include "model/Recording.h"

namespace {

class SilentNotifier : public IUserNotifier {
public:
    void Show(const std::string&, NoticeIcon, const std::string&) override {}
};

void Check(bool condition)
{
    if (!condition)
        abort();
}

std::string ReadAll(const std::string& path)
{
    FILE* file = fopen(path.c_str(), "rb");
    Check(file != nullptr);
    std::string text;
    char buffer[65536];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    fclose(file);
    return text;
}

// One private folder for the whole run.
struct Scratch {
    Scratch()
    {
        // Memory-backed, so the save's flush to disk costs nothing.
        char pattern[] = "/dev/shm/fuzz-config-reader-XXXXXX";
        Check(mkdtemp(pattern) != nullptr);
        folder = pattern;
        input = folder + "/input.xml";
        saved = folder + "/saved.xml";
        again = folder + "/again.xml";
        SetAppPaths(MakeDefaultAppPaths(folder));
    }
    ~Scratch() { std::filesystem::remove_all(folder); }
    std::string folder, input, saved, again;
};

void Walk(CRecordCollection& collection)
{
    const std::vector<CRecording*> sorted = collection.GetSortedRecords();
    Check(static_cast<int>(sorted.size()) == collection.GetCount());
    collection.FindLoop();
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
        collection.IsBefore(sorted[i], sorted[i + 1]);
        collection.RunsAfter(sorted[i + 1], sorted[i]);
        TextToSpan(sorted[i]->GetTimingTime());
    }
    if (!sorted.empty())
        collection.AddTimeAfter(sorted.back()->GetName(), "1");
    collection.AddTimeOffset(false, "00:00.5", "1");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SilentNotifier notifier;
    static Scratch scratch;
    static const CNoticeScope quiet(&notifier);

    FILE* file = fopen(scratch.input.c_str(), "wb");
    Check(file != nullptr && fwrite(data, 1, size, file) == size);
    fclose(file);

    CRecordCollection collection;
    if (!collection.Load(scratch.input))
        return 0;
    Walk(collection);
    Check(collection.Save(scratch.saved));

    CRecordCollection reread;
    Check(reread.Load(scratch.saved));
    Check(reread.GetErrorText().empty());
    Check(reread.GetCount() == collection.GetCount());
    Check(reread.Save(scratch.again));
    Check(ReadAll(scratch.saved) == ReadAll(scratch.again));
    return 0;
}
