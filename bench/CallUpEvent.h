/*
 * Gives the call-up benchmarks a ready event to time. The constructor makes the folder, points the
 * program's paths at it, then saves the configuration and a start list. SaveList then rewrites the
 * list, ForgetSpeech drops the spoken texts, and Create or Speak does the measured work.
 */
#pragma once
// An event with call-ups for 600 entries, 3 per start at 1-minute starts
// over 3 h 20 min, called up 3:00 before, in a data folder of its own that
// is removed at the end. Its configuration is saved with that schedule.
#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench/BenchData.h"
#include "core/Progress.h"
#include "engine/CallUps.h"
#include "engine/MakeOutput.h"
#include "model/CallUpRecording.h"
#include "speech/CallUpSpeech.h"
#include "startlist/StartListFile.h"

constexpr int kStarts = 200;
constexpr int kPerStart = 3;
// SaveList indexes both arrays modulo 8, so each needs eight entries; women's and men's names
// alternate to match its even and odd classes.
const char* const kNames[] = {"Anna", "Runar", "Kari", "Ola", "Eva", "Per", "Lena", "Jonas"};
const char* const kFamilies[] = {"Svensson", "Larsen", "Lie", "Berg", "Ek", "Virtanen", "Novak", "Rossi"};

class CallUpEvent {
public:
    CallUpEvent() : m_path(fs::current_path() / ("kestrune-bench-callups-" + std::to_string(getpid())))
    {
        fs::create_directories(m_path / "Custom");
        CAppPaths paths = MakeDefaultAppPaths(m_path.string());
        SetAppPaths(paths);
        SetCallUpPreparer(SpeakCallUps);
        m_collection.AddRecord(std::make_unique<CCallUpRecording>("Call-up", "03:00.0", "", "en", ""));
        m_collection.SetStartListFile(kStartListFileName);
        m_collection.SetStartTime("10:00");
        // 200 starts a minute apart from 10:00 put the last one 199 minutes later, at 13:19.
        m_collection.SetStopTime("13:19");
        m_collection.SetFileName((m_path / "out.wav").string());
        m_collection.Save(paths.configFile);
        SaveList(0);
    }
    ~CallUpEvent()
    {
        fs::remove_all(m_path);
    }

    // The list, with entry `moved` (when not 0) a minute later than planned.
    void SaveList(int moved)
    {
        std::vector<CStartEntry> entries;
        for (int i = 0; i < kStarts * kPerStart; ++i) {
            CStartEntry entry;
            entry.timed = true;
            // Integer division puts three entries on a minute: 3, 4 and 5 start at 10:01, and
            // moved = 4 sends the middle one to 10:02.
            const int minute = i / kPerStart + (i == moved ? 1 : 0);
            entry.start.SetTime(10 + minute / 60, minute % 60, 0);
            entry.bib = std::to_string(100 + i);
            entry.given = kNames[i % 8];
            // The family name changes every eight entries, so full names repeat from entry 64 on,
            // while bibs stay unique.
            entry.family = kFamilies[i / 8 % 8];
            entry.className = i % 2 ? "Men 21" : "Women 21";
            entries.push_back(entry);
        }
        CStoredStartList stored;
        stored.list.SetEntries(std::move(entries));
        std::string error;
        SaveStartList((m_path / kStartListFileName).string(), stored, error);
    }

    // Does nothing when the speech folder does not exist yet, so it may come before the first
    // Speak or Create.
    void ForgetSpeech() { fs::remove_all(m_path / kCallUpCacheFolderName); }

    bool Create()
    {
        return MakeOutput(m_collection, CScheduleRequest{"10:00:00", "13:19:00", "1:00", (m_path / "out.wav").string()},
                          nullptr)
            .has_value();
    }

    bool Speak()
    {
        std::vector<CHighTime> starts;
        for (int minute = 0; minute < kStarts; ++minute) {
            starts.emplace_back();
            starts.back().SetTime(10 + minute / 60, minute % 60, 0);
        }
        CProgressDriver progress;
        return PrepareCallUps(m_collection, starts, progress) == CallUpsPrepared::Done;
    }

private:
    QuietNotifier m_quiet;
    // Declared after the notifier it points to; both are in place before the constructor body runs
    // and until the destructor body has ended.
    const CNoticeScope m_quietScope{&m_quiet};
    fs::path m_path;
    CRecordCollection m_collection;
};
