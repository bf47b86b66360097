#pragma once
#include <map>
#include <string>
#include <vector>

// The command line as read: global options (anywhere on the line), the
// command, its options and its plain arguments.
struct CCliArgs {
    std::string dataDir;
    std::string soundsDir;
    bool help = false;
    bool version = false;
    std::string command;
    std::map<std::string, std::string> options; // "--output" -> value
    std::vector<std::string> arguments;
    std::string error; // why the line could not be read; empty when it could
};

// The commands and the options each one takes (all of them take a value).
struct CCliCommand {
    const char* name;
    std::vector<std::string> options;
    const char* usage;
    const char* summary; // one line for the general help
};
const std::vector<CCliCommand>& GetCliCommands();
const CCliCommand* FindCliCommand(const std::string& name);

CCliArgs ParseCliArgs(int argc, char** argv);
std::string GetGeneralHelp();
std::string GetScheduleOptionsHelp();
