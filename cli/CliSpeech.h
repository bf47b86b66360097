#pragma once
#include "cli/CliOptions.h"

// say, voices and clock-voice: messages and clock voices by speech synthesis.
int RunSay(const CCliArgs& args);
int RunVoices(const CCliArgs& args);
int RunClockVoice(const CCliArgs& args);
