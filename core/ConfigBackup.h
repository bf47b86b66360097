#pragma once
#include <string>

// Keeps the configuration file as it is beside itself, as <file>.bak, before
// a program that could not read all of it saves over it. Returns the sentence
// that tells the user where it is, or why it could not be kept (then false).
bool KeepConfigurationCopy(const std::string& configFile, std::string& sentence);
