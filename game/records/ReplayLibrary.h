#pragma once
// Where replays live: saved replays in `replays/` beside the progress store (one file each), the
// best run of each level in `replays/best/`, and the levels' recorded finishing rides made with
// the game's content. While the store lives in memory (tests, scenarios without a data folder),
// or when the folder cannot be written, replays are kept in memory for the run instead.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/records/Replay.h"

namespace game {

struct ReplayEntry {
    std::string path;             // empty for a replay kept in memory
    int memoryIndex = -1;
    std::optional<Replay> header;  // no steps; nullopt when the file is unreadable
    std::string error;            // why it is unreadable
};

class ReplayLibrary {
public:
    // `<data folder>/replays`, or empty when the store lives in memory.
    static std::string Folder();
    // Saves a replay; false (and one log line) when it could only be kept in memory.
    static bool Save(const Replay& replay, std::string& message);
    // Newest first; unreadable files are listed with their reason (logged once each).
    static std::vector<ReplayEntry> List();
    static std::optional<Replay> Open(const ReplayEntry& entry, std::string& error);
    static bool Delete(const ReplayEntry& entry);

    static void SetBestRun(const Replay& run);
    static std::optional<Replay> BestRun(int level);
    // The level's recorded finishing ride, as a replay.
    static std::optional<Replay> BundledRun(int level);
    // The ghost to race: the best run, or until there is one the recorded finishing ride; null
    // when the level has neither. Kept by the library, so racing it copies nothing.
    static std::shared_ptr<const Replay> GhostRun(int level);
    // The same ghost where nothing draws it: a recorded ride is read only as far as its header
    // (outcome, times, splits; no steps or poses yet), a best run comes whole. Null also for a
    // run without steps. WholeRun gives its steps and poses when something asks where it is.
    static std::shared_ptr<const Replay> GhostRunHeader(int level);
    // `run` itself when it came whole, else the recorded ride it heads, decoded once and kept;
    // null when its steps do not read.
    static std::shared_ptr<const Replay> WholeRun(const std::shared_ptr<const Replay>& run);

    static void Reset();
};

}  // namespace game
