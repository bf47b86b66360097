// Feeds arbitrary bytes to the three WAV readers as a file, then exercises
// whatever they accept and checks that the readers agree with each other
// and with what the appender writes back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "core/TextException.h"
#include "core/UserNotifier.h"
#include "sound/Wave.h"

namespace {

class SilentNotifier : public IUserNotifier {
public:
    void Show(const std::string&, NoticeIcon, const std::string&) override {}
};

// One in-memory file for the whole run, rewritten for every input.
struct MemoryFile {
    MemoryFile() : fd(memfd_create("wave", 0)), path("/proc/self/fd/" + std::to_string(fd)) {}
    void Fill(const uint8_t* data, size_t size)
    {
        if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
            abort();
    }
    int fd;
    std::string path;
};

void Check(bool condition)
{
    if (!condition)
        abort();
}

void ExerciseWave(CWave& wave)
{
    const WaveHeader header = wave.GetHeader();
    Check(wave.GetData().size() == header.dataSize);
    wave.GetDuration();
    wave.ApplyGain(1.2f);
    // Silence is measured in block-align units, which the readers take as
    // read; keep it short when the header says a block is huge.
    try {
        if (header.blockAlign == 2) {
            wave.AddSilence(0.05f);
            Check(wave.GetData().size() == header.dataSize + 2206u);
        } else {
            wave.AddSilence(0.001f);
        }
    } catch (const CTextException&) {
        // A sample count near the 32-bit limit refuses to grow.
        Check(wave.GetData().size() == header.dataSize);
    }
    wave.Append(wave);
}

void ExerciseAppender(const std::string& path, const CWave& wave)
{
    CWaveAppender appender(path);
    CWaveReader reader(path);
    Check(appender.IsValid() == reader.IsValid());
    if (!appender.IsValid())
        return;
    const uint32_t before = reader.GetDataSize();
    Check(reader.GetDataOffset() == 46 || reader.GetDataOffset() == 58);
    try {
        appender.AppendSilence(appender.GetHeader().blockAlign == 2 ? 0.01f : 0.0001f);
    } catch (const CTextException&) {
        Check(appender.GetHeader().dataSize == before);
    }
    const uint32_t added = appender.GetHeader().dataSize - before;
    if (appender.GetHeader().blockAlign == 2)
        Check(added == 440u || added == 0);
    const uint32_t waveBytes = wave.IsValid() && appender.AppendWave(wave) ? wave.GetHeader().dataSize : 0;
    Check(appender.GetHeader().dataSize == before + added + waveBytes);
    appender.WriteHeader();

    CWaveReader after(path);
    Check(after.IsValid());
    Check(after.GetDataSize() == before + added + waveBytes);
    Check(after.GetDataOffset() == reader.GetDataOffset());
    // A fact chunk carries the appender's own sample count.
    if (after.GetDataOffset() == 58)
        Check(after.GetDuration() == appender.GetDuration());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SilentNotifier notifier;
    static MemoryFile file;
    static const CNoticeScope quiet(&notifier);
    file.Fill(data, size);

    CWave wave(file.path);
    CWaveReader reader(file.path);
    if (wave.IsValid()) {
        // Both read an 18-byte format chunk the same way.
        if (wave.GetHeader().fmtSize == 18) {
            Check(reader.IsValid());
            Check(reader.GetDataSize() == wave.GetHeader().dataSize);
        }
        ExerciseWave(wave);
    } else {
        try {
            wave.GetDuration();
            abort();
        } catch (const CTextException& e) {
            Check(e.what() == wave.GetErrorText());
        }
    }
    CWave pristine(file.path);
    ExerciseAppender(file.path, pristine);
    return 0;
}
