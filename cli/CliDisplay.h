#pragma once
#include <memory>
#include <string>

#include "cli/CliCommands.h"

class CDisplayFeed;
class CDisplayServer;
struct CLiveSession;

// The start clock of a command: its server and what keeps it showing what
// plays or the configuration as saved now.
struct CCliDisplay {
    std::shared_ptr<CDisplayServer> server;
    std::shared_ptr<CDisplayFeed> feed;

    CCliDisplay();
    ~CCliDisplay();
};

// Starts the start clock on `listen` (ADDR:PORT), showing what `session`
// plays, or the configuration as saved now when it is null, and prints its
// address; says why when it cannot. --start-name picks one start place.
bool StartDisplay(CCliDisplay& display, const CCliArgs& args, const std::string& listen,
                  const CLiveSession* session);

int RunDisplay(CRecordCollection& collection, const CCliArgs& args);
