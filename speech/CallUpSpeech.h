#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/HighTime.h"
#include "startlist/Pronunciations.h"
#include "startlist/StartList.h"

#include "model/CallUpRecording.h"

// What call-ups read from the data folder for one Create: the start list the
// configuration names, the pronunciation list, and the folder where spoken
// texts are kept, one file per distinct text and voice.
struct CCallUpSources {
    CStartList list;
    CPronunciations pronunciations;
    std::string cacheFolder;
};

inline constexpr const char* kCallUpCacheFolderName = "CallUps";

// Reads them; false with the text to show when there is no start list.
bool LoadCallUpSources(const std::string& dataFolder, const std::string& startListFile, CCallUpSources& sources,
                       std::string& error);

// Works out what the call-up says at each start and gives it those sounds,
// speaking only texts that are not in the cache yet. `step` is called after
// each text spoken and may cancel by returning false. False with the text to
// show (a voice missing, a text that could not be spoken, Cancel: empty).
bool PrepareCallUp(CCallUpRecording& record, const std::vector<CHighTime>& starts, const CCallUpSources& sources,
                   std::string& error, const std::function<bool()>& step = {});

// Removes the spoken texts of `cacheFolder` that are not in `used` (whole
// paths as PrepareCallUp gives them), so a list edited all day does not
// leave a file for every text it ever said. Only files the cache named are
// touched.
void ForgetUnusedCallUps(const std::string& cacheFolder, const std::set<std::string>& used);

// The call-up's template, or its language's default when it has none.
std::string CallUpTemplateOf(const CCallUpRecording& record);

// What a call-up with this template and language says for one entry at its
// start, names through the pronunciation list (for hearing one in a window).
std::string CallUpTextFor(const std::string& templateText, const std::string& language, const CStartEntry& entry,
                          const CPronunciations& pronunciations);

// The texts the call-up speaks at one start, without speaking them.
std::vector<std::string> CallUpTexts(const CCallUpRecording& record, const CHighTime& start,
                                     const CCallUpSources& sources);

// The preparer the front ends install (SetCallUpPreparer): reads the start
// list the configuration names and the pronunciation list from the data
// folder, warns about entries never called, and prepares every call-up,
// with progress and Cancel; once all are ready, the texts no call-up says
// any more leave the cache. Refusals are said to the running operation.
CallUpsPrepared SpeakCallUps(const CRecordCollection& collection, const std::vector<CHighTime>& starts,
                             CProgressDriver& progress);

// Says how many entries of the list start at no start of the schedule (or
// outside its first and last) and so are never called, naming the first
// few; empty when every entry is called.
std::string UncalledEntriesWarning(const CStartList& list, const std::vector<CHighTime>& starts);
