#pragma once
#include <string>

#include "cli/CliCommands.h"

class CDisplayServer;

// Starts the start clock for `schedule` on `listen` (ADDR:PORT) and prints
// its address; says why when it cannot. The server runs until stopped or
// destroyed, so a command that plays may serve it alongside.
bool StartDisplay(CDisplayServer& server, const CRecordCollection& collection, const CScheduleRequest& schedule,
                  const std::string& listen);

int RunDisplay(CRecordCollection& collection, const CCliArgs& args);
