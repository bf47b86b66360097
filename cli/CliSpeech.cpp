// say, voices and clock-voice: typed text into recordings and a clock voice
// in another language, through the speech layer.
#include "cli/CliSpeech.h"

#include <cstdio>

#include "cli/CliCommands.h"
#include "capture/RecordingName.h"
#include "cli/TerminalUi.h"
#include "core/AppPaths.h"
#include "core/TextException.h"
#include "core/UserNotifier.h"
#include "platform/PlaySound.h"
#include "platform/SoundDevice.h"
#include "speech/ClockVoice.h"
#include "speech/SpeakText.h"

namespace {

// A missing option and one given an empty value both come back as an empty string, so flags such
// as --replace are tested with options.count instead.
std::string Option(const CCliArgs& args, const std::string& name)
{
    auto it = args.options.find(name);
    return it == args.options.end() ? std::string() : it->second;
}

// Picks the voice from the given language and --voice, and reports a failure itself, so a caller
// that gets false just returns its exit code.
bool Chosen(const CCliArgs& args, const std::string& language, CSpeechVoice& voice)
{
    std::string error;
    if (ChooseSpeechVoice(language, Option(args, "--voice"), voice, error))
        return true;
    ShowMessage(error + " 'kestrune-cli voices' lists them.", NoticeIcon::Error);
    return false;
}

// The separator goes in front of a word once there is text already, so "en" and "de" with "," give
// "en,de", and an empty list gives an empty string.
std::string Join(const std::vector<std::string>& words, const char* separator)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : separator) + word;
    return text;
}

} // namespace

int RunSay(const CCliArgs& args)
{
    if (args.arguments.size() != 2) {
        ShowMessage("say needs a name and a text. Try 'kestrune-cli say --help'.", NoticeIcon::Error);
        return kExitUsage;
    }
    CSpeechVoice voice;
    if (!Chosen(args, Option(args, "--language"), voice))
        return 1;
    // This is checked before any speech is made, so a refused name costs no synthesis and leaves
    // the old recording as it was.
    if (const std::string existing = FindRecordingFile(args.arguments[0]);
        !existing.empty() && !args.options.count("--replace")) {
        ShowMessage("The recording " + existing + " exists already; nothing was changed. Add --replace to replace it.");
        return 1;
    }
    std::string path, error;
    bool spoken = false;
    {
        // The inner block ends the progress object before anything is printed: its destructor
        // wipes the bar and gives the signals their earlier handling back, so Ctrl-C during a
        // later playback is no longer taken as Cancel.
        CTerminalProgress progress;
        progress.SetTitle("Speaking");
        spoken = SpeakIntoRecording(args.arguments[0], args.arguments[1], voice, path, error, [&progress](double done) {
            // done is a fraction and the bar's default range is 0 to 100, so 0.5 becomes position
            // 50 without a SetRange call. Returning false passes on a cancel.
            progress.SetPos(static_cast<int>(done * 100));
            return !progress.IsCancelled();
        });
    }
    if (!spoken) {
        ShowMessage(error, NoticeIcon::Error);
        return 1;
    }
    std::printf("Spoke %s with the voice %s\n", path.c_str(), voice.name.c_str());
    if (args.options.count("--play")) {
        if (!Option(args, "--device").empty())
            SetSoundDeviceName(Option(args, "--device"));
        // Playback comes after the recording was made, so a failure here gives exit code 1
        // although the recording stays.
        try {
            PlayWaveFile(path);
        } catch (const CTextException& e) {
            ShowMessage(e.what(), NoticeIcon::Error);
            return 1;
        }
    }
    return 0;
}

int RunVoices(const CCliArgs& args)
{
    if (!args.arguments.empty()) {
        ShowMessage("voices takes no arguments. Try 'kestrune-cli voices --help'.", NoticeIcon::Error);
        return kExitUsage;
    }
    // One voice per line with tabs between the fields; the languages share one field, joined by
    // commas, so a script can split on tabs.
    for (const CSpeechVoice& voice : ListSpeechVoices()) {
        std::printf("%s\t%s\t%s\t%s\n", voice.name.c_str(), Join(voice.languages, ",").c_str(),
                    voice.engine == SpeechEngine::Flite ? "flite" : "espeak-ng", voice.description.c_str());
    }
    return 0;
}

int RunClockVoice(const CCliArgs& args)
{
    // The phrases are loaded before the arguments are checked because the usage message below
    // lists the language codes found in them.
    const std::string file = FindClockPhrasesFile(GetAppPaths().programFolder);
    CClockPhrases phrases;
    std::string error;
    if (!phrases.Load(file, error)) {
        ShowMessage(error, NoticeIcon::Error);
        return 1;
    }
    const std::string code = Option(args, "--language");
    if (code.empty() || !args.arguments.empty()) {
        ShowMessage("clock-voice needs --language CODE, one of: " + phrases.Codes() + ".", NoticeIcon::Error);
        return kExitUsage;
    }
    const CClockLanguage* language = phrases.Find(code);
    if (!language) {
        ShowMessage("There are no clock-voice phrases for the language '" + code + "' in " + file +
                        "; there are: " + phrases.Codes() + ".",
                    NoticeIcon::Error);
        return 1;
    }
    CSpeechVoice voice;
    // A voice named with --voice wins; otherwise the language's own entry in the phrases names it.
    const std::string voiceName = Option(args, "--voice").empty() ? language->voice : Option(args, "--voice");
    std::string chooseError;
    if (!ChooseSpeechVoice(language->code, voiceName, voice, chooseError)) {
        ShowMessage(chooseError + " 'kestrune-cli voices' lists them.", NoticeIcon::Error);
        return 1;
    }
    const std::string& folder = GetAppPaths().customFolder;
    const bool replace = args.options.count("--replace") > 0;
    // Counted before any speech is made; without --replace a single existing file is enough to
    // stop, so an old and a new clock voice are not mixed.
    const size_t existing = ExistingClockVoiceFiles(folder).size();
    if (existing > 0 && !replace) {
        ShowMessage(folder + " already holds " + std::to_string(existing) +
                        " clock-voice files; nothing was changed. Add --replace to replace them.",
                    NoticeIcon::Error);
        return 1;
    }
    CTerminalProgress progress;
    // The range is the number of titles and each callback moves one step: with 40 titles, the
    // tenth call shows 25%.
    progress.SetRange(0, static_cast<int>(language->SpokenTitles().size()), 1);
    progress.SetTitle("Speaking the clock voice");
    const bool made = MakeClockVoice(*language, voice, folder, replace, error, [&progress] {
        progress.StepIt();
        return !progress.IsCancelled();
    });
    // The progress object lives until the return here, unlike in RunSay, so the bar has to be
    // wiped by hand or the printf below would share its line.
    CTerminalProgress::ClearLine();
    if (!made) {
        ShowMessage(error, NoticeIcon::Error);
        return 1;
    }
    std::printf("Spoke the %s clock voice (%s) into %s\n", language->name.c_str(), voice.name.c_str(),
                folder.c_str());
    return 0;
}
