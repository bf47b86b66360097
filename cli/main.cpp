// kestrune-cli: the program's main job, headless, over the same core as the
// desktop program.
#include <cstdio>
#include <filesystem>

#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include "cli/TerminalUi.h"
#include "core/AppPaths.h"
#include "core/UserNotifier.h"
#include "speech/CallUpSpeech.h"

namespace {

int Fail(const std::string& text, int code = 1)
{
    std::fprintf(stderr, "error: %s\n", text.c_str());
    return code;
}

void SetPaths(const CCliArgs& args)
{
    CAppPaths paths = MakeDefaultAppPaths(args.dataDir.empty() ? DefaultDataFolder()
                                                               : std::filesystem::absolute(args.dataDir).string());
    if (!args.soundsDir.empty())
        paths.soundsFolder = std::filesystem::absolute(args.soundsDir).string();
    SetAppPaths(paths);
}

} // namespace

int main(int argc, char** argv)
{
    CStderrNotifier notifier;
    const CNoticeScope notices(&notifier);
    SetCallUpPreparer(SpeakCallUps);
    const CCliArgs args = ParseCliArgs(argc, argv);
    if (!args.error.empty())
        return Fail(args.error + " Try 'kestrune-cli --help'.", kExitUsage);
    if (args.version) {
        std::printf("kestrune-cli %s\n", KESTRUNE_VERSION);
        return 0;
    }
    const CCliCommand* command = FindCliCommand(args.command);
    if (args.help || !command) {
        if (!command && !args.help)
            return Fail("No command given. Try 'kestrune-cli --help'.", kExitUsage);
        std::string help = command ? command->usage : GetGeneralHelp();
        if (command && !command->options.empty() && command->options.front() == "--output")
            help += "\nOptions:\n" + GetScheduleOptionsHelp();
        std::fputs(help.c_str(), stdout);
        return 0;
    }

    SetPaths(args);
    // The one place a failure nobody expected is said; every command's
    // unwinding has cleaned up (a progress bar, a lock) by then.
    try {
        return command->run(args);
    } catch (const std::exception& e) {
        ShowMessage(std::string("Unexpected error: ") + e.what());
        return 1;
    }
}
