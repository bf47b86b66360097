// record and play: the sound input and output, through the same capture
// threads and playback as the desktop program.
#include <cstdio>
#include <filesystem>
#include <poll.h>
#include <unistd.h>

#include "core/RecordingName.h"
#include "capture/RecordingSession.h"
#include "cli/CliCommands.h"
#include "core/AppPaths.h"
#include "core/FileNames.h"
#include "core/TextException.h"
#include "core/UserNotifier.h"
#include "platform/PlaySound.h"
#include "platform/SoundDevice.h"

namespace {

// Has to run before recording or playing begins, as both take the device from this setting.
// Without --device the setting is left alone.
void ChooseDevice(const CCliArgs& args)
{
    auto device = args.options.find("--device");
    if (device != args.options.end())
        SetSoundDeviceName(device->second);
}

// True when a line (or the end) arrived on standard input within `ms`.
bool EnterPressed(int ms)
{
    // A timeout and a failed poll both count as no input. On a terminal, input normally becomes
    // ready once a whole line has been entered.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (::poll(&input, 1, ms) <= 0)
        return false;
    char buffer[256];
    // Reading takes the line away so that it does not count again. A result of 0, the end of
    // input, also counts as pressed.
    return ::read(STDIN_FILENO, buffer, sizeof buffer) >= 0;
}

} // namespace

// Shared check for commands with exactly one argument; it reports the error itself, so callers
// just return kExitUsage.
bool OneArgument(const CCliArgs& args, const char* what)
{
    if (args.arguments.size() == 1)
        return true;
    ShowMessage(args.command + " needs one " + what + ". Try 'kestrune-cli " + args.command + " --help'.",
                NoticeIcon::Error);
    return false;
}

int RunRecord(const CCliArgs& args)
{
    if (!OneArgument(args, "name"))
        return kExitUsage;
    std::string fileName, refusal;
    if (!MakeRecordingFileName(args.arguments[0], fileName, refusal)) {
        ShowMessage(refusal);
        return 1;
    }
    // Zero stands for no limit, here and in the tests below.
    double seconds = 0;
    auto limit = args.options.find("--seconds");
    if (limit != args.options.end()) {
        char* end = nullptr;
        seconds = std::strtod(limit->second.c_str(), &end);
        // Rejects text without a number and text left over after it, such as 12x. The range is
        // written as a negated test so that NaN, which fails every comparison, is refused too.
        if (end == limit->second.c_str() || *end != '\0' || !(seconds > 0 && seconds <= 3600)) {
            ShowMessage("--seconds needs a number of seconds above 0 and at most 3600.", NoticeIcon::Error);
            return kExitUsage;
        }
    }
    ChooseDevice(args);
    std::error_code ec;
    std::filesystem::create_directories(GetAppPaths().customFolder, ec);
    const std::string path = GetAppPaths().customFolder + "/" + fileName;

    CRecordingSession session;
    session.Start(path, seconds);
    std::fprintf(stderr, seconds > 0 ? "Recording %s for %.1f seconds; Enter stops sooner.\n"
                                     : "Recording %s; press Enter to stop.\n",
                 path.c_str(), seconds);
    // Without a limit, Enter or the end of input stops; with one, input that
    // has ended (a script's </dev/null) must not cut the recording short.
    bool watchInput = true;
    // Waiting up to 100 ms for input paces this loop. Once input is no longer watched, the wait at
    // its end takes over, so the loop does not spin.
    while (!session.WaitForEnd(std::chrono::milliseconds(0))) {
        if (watchInput && EnterPressed(100)) {
            if (seconds > 0 && ::isatty(STDIN_FILENO) == 0) {
                watchInput = false;
                continue;
            }
            session.Stop();
            break;
        }
        if (!watchInput)
            session.WaitForEnd(std::chrono::milliseconds(100));
    }
    // Gives a stopped session up to ten seconds to finish before its outcome is read.
    session.WaitForEnd(std::chrono::seconds(10));
    if (!session.Succeeded()) {
        ShowMessage(session.GetErrorText());
        return 1;
    }
    std::printf("Recorded %s\n", path.c_str());
    return 0;
}

int RunPlay(const CCliArgs& args)
{
    if (!OneArgument(args, "name"))
        return kExitUsage;
    ChooseDevice(args);
    const std::string& name = args.arguments[0];
    std::string path;
    // The custom folder comes first, so a recording wins over a stock sound of the same name.
    // Within a folder the name as typed is tried before the name with .wav, and the first match is
    // kept. A name with a slash is not looked up, so only files directly in these folders are
    // found.
    for (const std::string& folder : {GetAppPaths().customFolder, GetAppPaths().soundsFolder}) {
        for (const std::string& candidate : {name, name + ".wav"}) {
            if (path.empty() && candidate.find('/') == std::string::npos)
                path = FindFileNoCase(folder, candidate);
        }
    }
    if (path.empty()) {
        ShowMessage("There is no recording " + name + " in " + GetAppPaths().customFolder + " or " +
                    GetAppPaths().soundsFolder + ".");
        return 1;
    }
    try {
        PlayWaveFile(path);
    } catch (const CTextException& e) {
        ShowMessage(e.what());
        return 1;
    }
    return 0;
}
