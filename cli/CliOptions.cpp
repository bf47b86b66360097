/*
 * Turns the words of the command line into a CCliArgs and supplies the help, both driven by one
 * static table of commands. ParseCliArgs looks up the command read so far for each word, and the
 * table row decides which options take a value, which stand alone and which are refused. It runs
 * nothing itself: the caller must look at the error first, then at help and version, and can then
 * find the row by name and call its run function. Values are kept as text and are checked by the
 * commands that use them.
 */
#include "cli/CliOptions.h"

#include <algorithm>

#include "cli/CliCommands.h"
#include "cli/CliDisplay.h"
#include "cli/CliSpeech.h"

namespace {

// Kept in one place because both the general help and GetScheduleOptionsHelp print it. The display
// command carries its own copy of the last three options in its usage text, so a change to their
// wording has to be made there as well. The line breaks and the column of the descriptions are
// part of the text, as nothing wraps it later.
const char* const kScheduleOptions =
    "  --output FILE     the output file (default: the configuration's): a name\n"
    "                    ending in .wav is written as WAV; a name ending in .mp3 is\n"
    "                    built as the WAV of the same name, then converted to MP3\n"
    "  --start HH:MM     first start (default: the configuration's)\n"
    "  --stop HH:MM      last possible start (default: the configuration's)\n"
    "  --interval M:SS   time between starts (default: the configuration's)\n";

// These options are recognised before and after the command, unlike a command's own options, which
// need the command to have been read. A name added here must also get a branch in ParseCliArgs, or
// its value lands in the options map instead of a field of its own.
bool IsGlobalValueOption(const std::string& name)
{
    return name == "--data-dir" || name == "--data" || name == "--sounds-dir";
}

} // namespace

// The table is built on the first call and stays unchanged until the program ends, so references
// to it and the pointers FindCliCommand returns remain valid throughout. Its order is the order in
// which the general help lists the commands.
const std::vector<CCliCommand>& GetCliCommands()
{
    // The fields of a row are filled by position: name, options with a value, flags, usage,
    // summary, function. The two lists have the same type, so swapping them still compiles but
    // changes how words are parsed: a flag would swallow the word after it. An option that a
    // command reads has to be listed in its row, or the parser refuses it as unknown.
    // WithConfiguration and WithEditedConfiguration adapt functions that also take a record
    // collection to the one-argument form of run; functions that need only the arguments stand
    // there directly.
    static const std::vector<CCliCommand> commands = {
        {"create", {"--output", "--start", "--stop", "--interval"}, {},
         "Usage: kestrune-cli [--data-dir DIR] create [options]\n"
         "Builds the schedule's sound file from the configuration in the data folder.\n"
         "The configuration file itself is not changed.\n",
         "build the schedule's WAV or MP3 file", WithConfiguration<RunCreate>},
        {"list", {}, {},
         "Usage: kestrune-cli [--data-dir DIR] list\n"
         "One line per message in schedule order, tab-separated: name, type (Custom or\n"
         "Timed), mode (Starting, Finishing or After), timing, followed message, minutes,\n"
         "length in seconds.\n",
         "list the messages in schedule order", WithConfiguration<RunList>},
        {"timeline", {"--output", "--start", "--stop", "--interval", "--format"}, {},
         "Usage: kestrune-cli [--data-dir DIR] timeline [--format csv|labels] [options]\n"
         "Makes the checks of create, then prints every moment of the schedule in time\n"
         "order, tab-separated: HH:MM:SS.mmm, the start it belongs to (HH:MM), the message.\n"
         "--format csv: a header line, then moment,start,message,begin,end with begin and\n"
         "end in seconds from the output's first sample. --format labels: a label track\n"
         "for a sound editor, begin<TAB>end<TAB>message, in seconds from the first sample.\n",
         "print every moment of the schedule", WithConfiguration<RunTimeline>},
        {"add", {"--recording", "--time", "--starting", "--finishing", "--after", "--before", "--template", "--language", "--voice"},
         {"--call-up"},
         "Usage: kestrune-cli [--data-dir DIR] add (--recording NAME | --time MINUTES)\n"
         "                    (--starting MM:SS.t | --finishing MM:SS.t | --after MESSAGE)\n"
         "       kestrune-cli [--data-dir DIR] add --call-up --before M:SS [--template TEXT]\n"
         "                    [--language CODE] [--voice NAME]\n"
         "Adds a recorded message (Custom/NAME.wav) or a spoken time (the start plus\n"
         "MINUTES), placed at an offset from each start or after another message, and\n"
         "saves the configuration.\n"
         "--call-up adds a call-up: M:SS before each start it speaks the start list's\n"
         "entries that start then, one after another, from TEXT (default in English:\n"
         "\"{time}. {bib}, {name}, {class}.\"; also {club} and {course}; a part an entry\n"
         "lacks is left out). {time} is the start's clock time in the language. A start\n"
         "with no entry is silent. The pronunciation list (pronunciations.txt in the\n"
         "data folder, one written<TAB>spoken line each) is applied to names first.\n"
         "Spoken texts are kept in the CallUps folder, so create speaks only new ones.\n",
         "add a recorded message or a spoken time", WithEditedConfiguration<RunAdd, true>},
        {"delete", {}, {},
         "Usage: kestrune-cli [--data-dir DIR] delete MESSAGE\n"
         "Removes a message and saves the configuration.\n",
         "remove a message", WithEditedConfiguration<RunDelete>},
        {"shift", {"--minutes"}, {},
         "Usage: kestrune-cli [--data-dir DIR] shift --minutes N\n"
         "Delays every start of the schedule by N minutes (earlier when N is negative)\n"
         "and saves the configuration; every message moves with its start, and the\n"
         "start list's times move with them. A playing live takes the change over at\n"
         "the next silence.\n",
         "delay every start", WithEditedConfiguration<RunShift>},
        {"startlist", {"--start-name", "--race"}, {"--keep-clock-time"},
         "Usage: kestrune-cli [--data-dir DIR] startlist import FILE [--start-name NAME] [--race N] [--keep-clock-time]\n"
         "       kestrune-cli [--data-dir DIR] startlist show\n"
         "       kestrune-cli [--data-dir DIR] startlist remove\n"
         "import reads a start list into the data folder, replacing the one there: an\n"
         "IOF XML 3.0 StartList, the semicolon CSV start list of orienteering programs,\n"
         "or a table with a header row (comma, semicolon or tab) with a start time and a\n"
         "name column. The format is told from the content; files that are not UTF-8 are\n"
         "read as Windows-1252. Times with a zone are converted to this machine's clock;\n"
         "--keep-clock-time takes them as written. --start-name keeps one start place,\n"
         "--race picks one race of a list of several (default: the first). On an error\n"
         "the start list in the data folder stays as it was.\n"
         "show prints one line per entry in start order, tab-separated: start time\n"
         "(HH:MM:SS), bib, name (vacant for a vacant place), class, club, start place;\n"
         "entries without a start time come last. remove forgets the start list.\n",
         "import, show or remove the start list", RunStartList},
        {"record", {"--seconds", "--device"}, {},
         "Usage: kestrune-cli [--data-dir DIR] record NAME [--seconds S] [--device PCM]\n"
         "Records the sound input into the Custom folder as NAME (lower case, .wav),\n"
         "until S seconds of sound are recorded or Enter is pressed. --device names the\n"
         "ALSA device (default: \"default\").\n",
         "record a message from the sound input", RunRecord},
        {"play", {"--device"}, {},
         "Usage: kestrune-cli [--data-dir DIR] play NAME [--device PCM]\n"
         "Plays a recording of the Custom folder, or a stock sound, and returns when it\n"
         "has ended.\n",
         "play a recording", RunPlay},
        {"live", {"--output", "--start", "--stop", "--interval", "--at", "--device", "--display", "--start-name", "--follow"}, {},
         "Usage: kestrune-cli [--data-dir DIR] live [--at HH:MM[:SS]] [--device PCM] [--display ADDR:PORT]\n"
         "                                         [--follow FILE] [options]\n"
         "Plays the output file so that each sample sounds at its moment by the system\n"
         "clock: waits for the file's start, or joins at the sample due when started late.\n"
         "The device's drift is made up inside silences, never inside a message. The\n"
         "file's first sample is at the schedule's first moment (or the minute before\n"
         "it, with the lead-in); --at gives the time of the first sample instead. A file\n"
         "that does not hold what the configuration makes is made again first. While it\n"
         "plays, a saved change of the configuration or a recording is made in the\n"
         "background and taken at the next silence. On a terminal one status line\n"
         "shows the clock, the countdown, the error, the message sounding and the next;\n"
         "otherwise each message's onset is printed: time, name, measured error. --device\n"
         "names the ALSA device (default: \"default\"). --display serves the start clock\n"
         "page (see display) of what plays, at the times it sounds; --start-name shows\n"
         "the entries of one start place only. --follow FILE re-reads the start list\n"
         "FILE (rewritten by the timing software) after every change, once it has\n"
         "settled, with the options of its last import; a file that does not read is\n"
         "not taken. Ctrl-C stops (exit status 130).\n",
         "play the output in step with the clock", WithConfiguration<RunLive>},
        {"export", {}, {"--replace"},
         "Usage: kestrune-cli [--data-dir DIR] export FOLDER [--replace]\n"
         "Writes the configuration and every sound it needs (the stock sounds, the\n"
         "re-recorded clock voice in their place, the recordings its messages use) into\n"
         "FOLDER, laid out like the data folder. Sounds already there are kept; the\n"
         "copies get \"Copy of\" names. A configuration already in FOLDER is refused;\n"
         "--replace replaces it.\n",
         "write the configuration and its sounds to a folder", WithConfiguration<RunExport>},
        {"import", {}, {},
         "Usage: kestrune-cli [--data-dir DIR] import FOLDER\n"
         "Takes an exported FOLDER into the data folder: the WAV files of its Custom\n"
         "folder replace those of the same names in ours and its configuration replaces\n"
         "ours. Links and other files are left out.\n",
         "take an exported folder into the data folder", RunImport},
        {"display", {"--listen", "--start", "--stop", "--interval", "--start-name"}, {},
         "Usage: kestrune-cli [--data-dir DIR] display [--listen ADDR:PORT] [--start-name NAME] [options]\n"
         "Serves the start clock, a page for any browser showing the time of day, the\n"
         "countdown to the next start, the next message and who starts, until Ctrl-C,\n"
         "and prints its address. It listens on 127.0.0.1:8080 (this machine only) unless\n"
         "--listen says otherwise: 0.0.0.0:8080 opens it to the network; port 0 takes a\n"
         "free one. A change saved to the configuration or the start list is shown at\n"
         "the page's next poll. --start-name shows the entries of one start place only.\n"
         "  --start HH:MM     first start (default: the configuration's)\n"
         "  --stop HH:MM      last possible start (default: the configuration's)\n"
         "  --interval M:SS   time between starts (default: the configuration's)\n",
         "serve the start clock page for the start area", WithConfiguration<RunDisplay>},
        {"say", {"--language", "--voice", "--device"}, {"--play", "--replace"},
         "Usage: kestrune-cli [--data-dir DIR] say NAME TEXT [--language CODE] [--voice NAME] [--play] [--replace]\n"
         "Speaks TEXT into the Custom folder as the recording NAME (lower case, .wav), as\n"
         "a microphone recording would be: silence trimmed, as loud as the clock voice.\n"
         "A recording of that name already there is only replaced with --replace.\n"
         "--language picks the language's usual voice (default: en, the clock's voice);\n"
         "--voice names one ('kestrune-cli voices' lists them). --play plays it after,\n"
         "on the ALSA device --device (default: \"default\").\n",
         "speak a text into a recording", RunSay},
        {"voices", {}, {},
         "Usage: kestrune-cli voices\n"
         "One line per speech voice, tab-separated: name, the languages it speaks,\n"
         "the synthesizer, a description.\n",
         "list the speech voices", RunVoices},
        {"clock-voice", {"--language", "--voice"}, {"--replace"},
         "Usage: kestrune-cli [--data-dir DIR] clock-voice --language CODE [--voice NAME] [--replace]\n"
         "Speaks the 93 clock-voice words of a language (the full hours, the hour and\n"
         "minute numbers) into the Custom folder, where create uses them instead of the\n"
         "stock clock voice. Clock-voice files already there are only replaced with\n"
         "--replace. The words come from the clock-phrases.txt file installed with the\n"
         "program, which a translator can extend.\n",
         "speak a clock voice in another language", RunClockVoice},
    };
    return commands;
}

// Returns null for an unknown name. The empty name is unknown too, which ParseCliArgs relies on
// while no command has been read. The match is exact, with regard to case and without
// abbreviations.
const CCliCommand* FindCliCommand(const std::string& name)
{
    const auto& commands = GetCliCommands();
    auto it = std::find_if(commands.begin(), commands.end(), [&](const CCliCommand& c) { return name == c.name; });
    // Turns the iterator into a plain pointer into the static table; the caller does not own it.
    return it == commands.end() ? nullptr : &*it;
}

// Reads the words from left to right; the first plain word is the command and later ones are its
// arguments. For "--data-dir /d shift --minutes 5", /d goes to dataDir, shift becomes the command,
// and options gets "--minutes" with "5". An option given twice keeps its last value. How many
// arguments a command needs is not checked here. With no words at all, the result has an empty
// command and no error.
CCliArgs ParseCliArgs(int argc, char** argv)
{
    CCliArgs args;
    // Starts after the program's own name and stops at the first error, so the message tells of
    // the earliest mistake and later words do not overwrite it.
    for (int i = 1; i < argc && args.error.empty(); ++i) {
        std::string word = argv[i];
        std::string value;
        bool hasValue = false;
        // Splits at the first equals sign only, so --template=a=b gives the value a=b. Only words
        // that begin with two dashes are split; a plain argument such as a=b stays whole. hasValue
        // tells "--output=", an empty value, from "--output", which still has to take the next
        // word.
        if (word.rfind("--", 0) == 0 && word.find('=') != std::string::npos) {
            value = word.substr(word.find('=') + 1);
            word = word.substr(0, word.find('='));
            hasValue = true;
        }
        // Looked up again for each word, because the command may have been set by the word before.
        // Until then it is null and both tests below are false, so "--start 09:00 create" is
        // refused at --start, while "create --start 09:00" is accepted.
        const CCliCommand* command = FindCliCommand(args.command);
        const bool commandOption =
            command && std::find(command->options.begin(), command->options.end(), word) != command->options.end();
        const bool commandFlag =
            command && std::find(command->flags.begin(), command->flags.end(), word) != command->flags.end();
        // The order of these branches matters. Help and version come first, so they work with or
        // without a command and no table row can redefine them; reading goes on after them, so a
        // later error is still found. A flag is stored under its name with an empty value, so its
        // presence has to be tested with count. A flag written with a value, such as
        // --replace=yes, matches neither this branch nor the next and ends as an unknown option.
        if (word == "-h" || word == "--help")
            args.help = true;
        else if (word == "--version" || word == "-V")
            args.version = true;
        else if (commandFlag && !hasValue)
            args.options[word] = "";
        else if (IsGlobalValueOption(word) || commandOption) {
            // The option is the last word and has no equals sign, so there is nothing to take as
            // its value.
            if (!hasValue && i + 1 >= argc) {
                args.error = "Option " + word + " needs a value.";
                break;
            }
            // Takes the next word whatever it looks like and steps over it. That is what lets
            // "--minutes -5" pass a negative number, but it also means that in "--output --start"
            // the second word becomes the file name.
            if (!hasValue)
                value = argv[++i];
            // Global options end up in their own fields and all others in the map under the name
            // as typed, which is the key the commands look up. Both spellings of the data folder
            // option fill the same field.
            if (word == "--sounds-dir")
                args.soundsDir = value;
            else if (word == "--data-dir" || word == "--data")
                args.dataDir = value;
            else
                args.options[word] = value;
        } else if (word.size() > 1 && word[0] == '-')
            args.error = "Unknown option '" + word + "'" + (args.command.empty() ? "" : " for " + args.command) + ".";
        else if (args.command.empty()) {
            // The name is stored before it is checked, because the options that follow are judged
            // by it. An unknown command sets the error, which ends the loop before those options
            // could be reported instead.
            args.command = word;
            if (!FindCliCommand(word))
                args.error = "Unknown command '" + word + "'.";
        } else
            args.arguments.push_back(word);
    }
    // After an error the fields hold whatever was read up to that point, so they should not be
    // acted on.
    return args;
}

std::string GetGeneralHelp()
{
    // Only the fixed parts are written out here; the command list comes from the table, so a new
    // row shows up without a change to this function.
    std::string help =
        "Usage: kestrune-cli [--data-dir DIR] [--sounds-dir DIR] COMMAND [options]\n"
        "Builds the sound file of an interval-start schedule, headless.\n\n"
        "Global options:\n"
        "  --data-dir DIR    the data folder: the configuration file and its Custom folder\n"
        "                    (also --data; default: the desktop program's data folder)\n"
        "  --sounds-dir DIR  the stock sounds (default: the sounds beside the program)\n"
        "  -h, --help        this help, or a command's help after the command\n"
        "  --version         the program's version\n\nCommands:\n";
    // A first pass finds the longest name and adds two spaces, so the summaries line up. With
    // clock-voice, 11 letters, the column is 13 wide.
    size_t width = 0;
    for (const CCliCommand& command : GetCliCommands())
        width = std::max(width, std::string(command.name).size() + 2);
    for (const CCliCommand& command : GetCliCommands()) {
        std::string name = command.name;
        // Pads with spaces up to the common width. It cannot cut a name short, since the width
        // exceeds the longest by two: "list" gets nine spaces and "clock-voice" two.
        name.resize(width, ' ');
        help += "  " + name + command.summary + "\n";
    }
    help += "\nOptions of create and timeline:\n";
    help += kScheduleOptions;
    // These are the general codes; the 130 that live returns on Ctrl-C is told in its own usage
    // text.
    help += "\nExit status: 0 on success, 1 on a refusal or failure, 2 on wrong usage.\n"
            "Messages go to stderr, one line each: error:, warning: or info:.\n";
    return help;
}

std::string GetScheduleOptionsHelp() { return kScheduleOptions; }
