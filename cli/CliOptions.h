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
    std::map<std::string, std::string> options; // "--output" -> value; a flag maps to ""
    std::vector<std::string> arguments;
    std::string error; // why the line could not be read; empty when it could
};

// One command: its name, the options that take a value, the options that
// stand alone, its help and the function that runs it (returning the exit
// code). Adding an entry to the table is all a new command needs.
struct CCliCommand {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> flags;
    const char* usage;
    const char* summary; // one line for the general help
    int (*run)(const CCliArgs& args);
};
const std::vector<CCliCommand>& GetCliCommands();
const CCliCommand* FindCliCommand(const std::string& name);

CCliArgs ParseCliArgs(int argc, char** argv);
std::string GetGeneralHelp();
std::string GetScheduleOptionsHelp();
