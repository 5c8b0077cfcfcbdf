#include "game/records/ReplayLibrary.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"
#include "engine/store/ResourceStore.h"
#include "game/records/ReplayFile.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".skr";

struct State {
    std::vector<Replay> inMemory;                // saved while no folder could take them
    // Shared with the ghost that rides them, so a level start copies no poses.
    std::map<int, std::shared_ptr<const Replay>> bestRuns;  // best runs of this process, by level
    std::map<int, std::shared_ptr<const Replay>> bundled;   // null: the level has no readable ride
    std::map<int, std::shared_ptr<const Replay>> bundledHeaders;  // the same, read as far as the header
    std::set<std::string> reported;              // unreadable files already logged
    bool unwritableReported = false;
};

State& Shared() {
    static State state;
    return state;
}

std::string LevelFileName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d%s", level, kExtension);
    return name;
}

std::string SavedName(const Replay& replay) {
    std::time_t when = static_cast<std::time_t>(replay.date);
    std::tm utc{};
    gmtime_r(&when, &utc);
    char name[64];
    std::snprintf(name, sizeof name, "%04d%02d%02d-%02d%02d%02d-level%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, replay.level + 1);
    return name;
}

bool MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return fs::is_directory(folder, error);
}

void ReportUnwritable(const std::string& why) {
    State& state = Shared();
    if (state.unwritableReported) return;
    state.unwritableReported = true;
    engine::Log::Error("replays: " + why + "; replays are kept in memory until the game closes");
}

}  // namespace

std::string ReplayLibrary::Folder() {
    const std::string& store = engine::PrefsStore::Shared().path();
    if (store.empty()) return {};
    return (fs::path(store).parent_path() / "replays").string();
}

bool ReplayLibrary::Save(const Replay& replay, std::string& message) {
    State& state = Shared();
    std::string folder = Folder();
    if (!folder.empty() && MakeFolder(folder)) {
        // One file per replay: a second save in the same second gets a number.
        fs::path path = fs::path(folder) / (SavedName(replay) + kExtension);
        for (int n = 2; fs::exists(path) && n < 1000; ++n)
            path = fs::path(folder) / (SavedName(replay) + "-" + std::to_string(n) + kExtension);
        std::string error;
        if (ReplayFile::Save(replay, path.string(), error)) {
            message = path.string();
            return true;
        }
        ReportUnwritable(error);
        message = error;
    } else if (!folder.empty()) {
        ReportUnwritable("cannot create " + folder);
        message = "cannot create " + folder;
    }
    state.inMemory.push_back(replay);
    return false;
}

std::vector<ReplayEntry> ReplayLibrary::List() {
    State& state = Shared();
    std::vector<ReplayEntry> entries;
    std::string folder = Folder();
    std::error_code error;
    if (!folder.empty() && fs::is_directory(folder, error)) {
        for (const auto& file : fs::directory_iterator(folder, error)) {
            if (!file.is_regular_file(error) || file.path().extension() != kExtension) continue;
            ReplayEntry entry;
            entry.path = file.path().string();
            std::string why;
            // A bounded read and a checksum over the whole file: cheap enough for a list.
            std::optional<Replay> whole = ReplayFile::Load(entry.path, why);
            if (whole) {
                whole->steps.clear();
                whole->poses.clear();
                entry.header = std::move(whole);
            } else {
                entry.error = why;
                if (state.reported.insert(entry.path).second)
                    engine::Log::Info("replays: " + entry.path + " is unreadable: " + why);
            }
            entries.push_back(std::move(entry));
        }
    }
    for (size_t i = 0; i < state.inMemory.size(); ++i) {
        ReplayEntry entry;
        entry.memoryIndex = static_cast<int>(i);
        Replay header = state.inMemory[i];
        header.steps.clear();
        header.poses.clear();
        entry.header = std::move(header);
        entries.push_back(std::move(entry));
    }
    // Newest first; unreadable files last, by name.
    std::stable_sort(entries.begin(), entries.end(), [](const ReplayEntry& a, const ReplayEntry& b) {
        if (a.header.has_value() != b.header.has_value()) return a.header.has_value();
        if (a.header && b.header && a.header->date != b.header->date) return a.header->date > b.header->date;
        return a.path > b.path;
    });
    return entries;
}

std::optional<Replay> ReplayLibrary::Open(const ReplayEntry& entry, std::string& error) {
    State& state = Shared();
    if (entry.memoryIndex >= 0) {
        if (entry.memoryIndex < static_cast<int>(state.inMemory.size())) return state.inMemory[entry.memoryIndex];
        error = "no longer kept";
        return std::nullopt;
    }
    return ReplayFile::Load(entry.path, error);
}

bool ReplayLibrary::Delete(const ReplayEntry& entry) {
    State& state = Shared();
    if (entry.memoryIndex >= 0) {
        if (entry.memoryIndex >= static_cast<int>(state.inMemory.size())) return false;
        state.inMemory.erase(state.inMemory.begin() + entry.memoryIndex);
        return true;
    }
    std::error_code error;
    bool removed = fs::remove(entry.path, error);
    if (!removed) engine::Log::Error("replays: cannot delete " + entry.path + (error ? ": " + error.message() : ""));
    return removed;
}

void ReplayLibrary::SetBestRun(const Replay& run) {
    Shared().bestRuns[run.level] = std::make_shared<const Replay>(run);
    std::string folder = Folder();
    if (folder.empty()) return;
    fs::path best = fs::path(folder) / "best";
    std::string error;
    if (!MakeFolder(best)) ReportUnwritable("cannot create " + best.string());
    else if (!ReplayFile::Save(run, (best / LevelFileName(run.level)).string(), error)) ReportUnwritable(error);
}

namespace {

std::shared_ptr<const Replay> SharedBestRun(int level) {
    State& state = Shared();
    if (auto found = state.bestRuns.find(level); found != state.bestRuns.end()) return found->second;
    std::string folder = ReplayLibrary::Folder();
    if (folder.empty()) return nullptr;
    fs::path path = fs::path(folder) / "best" / LevelFileName(level);
    std::error_code exists;
    if (!fs::exists(path, exists)) return nullptr;
    std::string error;
    std::optional<Replay> run = ReplayFile::Load(path.string(), error);
    if (!run || run->level != level) {
        if (state.reported.insert(path.string()).second)
            engine::Log::Info("replays: the best run " + path.string() + " is unreadable: " +
                                 (run ? "made for another level" : error));
        return nullptr;
    }
    return state.bestRuns[level] = std::make_shared<const Replay>(std::move(*run));
}

void ReportUnreadableRide(int level, const std::optional<Replay>& run, const std::string& error) {
    engine::Log::Info("replays: the recorded ride of level " + std::to_string(level + 1) +
                      " is unreadable: " + (run ? "made for another level" : error));
}

// The level's bundled ride read with `decode` (the whole ride or its header), or nullptr when it
// is missing or unreadable.
std::shared_ptr<const Replay> ReadBundled(int level,
                                          std::optional<Replay> (*decode)(const std::vector<uint8_t>&, std::string&)) {
    auto bytes = engine::ResourceStore::LoadBytes("ghosts/" + LevelFileName(level));
    if (!bytes) return nullptr;
    std::string error;
    std::optional<Replay> run = decode(*bytes, error);
    if (!run || run->level != level) {
        ReportUnreadableRide(level, run, error);
        return nullptr;
    }
    return std::make_shared<const Replay>(std::move(*run));
}

std::shared_ptr<const Replay> SharedBundledRun(int level) {
    State& state = Shared();
    if (auto found = state.bundled.find(level); found != state.bundled.end()) return found->second;
    return state.bundled[level] = ReadBundled(level, &ReplayFile::Decode);
}

std::shared_ptr<const Replay> SharedBundledHeader(int level) {
    State& state = Shared();
    if (auto whole = state.bundled.find(level); whole != state.bundled.end()) return whole->second;
    if (auto found = state.bundledHeaders.find(level); found != state.bundledHeaders.end()) return found->second;
    return state.bundledHeaders[level] = ReadBundled(level, &ReplayFile::DecodeHeader);
}

std::optional<Replay> Copy(const std::shared_ptr<const Replay>& run) {
    if (!run) return std::nullopt;
    return *run;
}

}  // namespace

std::optional<Replay> ReplayLibrary::BestRun(int level) { return Copy(SharedBestRun(level)); }

std::optional<Replay> ReplayLibrary::BundledRun(int level) { return Copy(SharedBundledRun(level)); }

std::shared_ptr<const Replay> ReplayLibrary::GhostRun(int level) {
    if (auto best = SharedBestRun(level)) return best;
    return SharedBundledRun(level);
}

std::shared_ptr<const Replay> ReplayLibrary::GhostRunHeader(int level) {
    if (auto best = SharedBestRun(level)) return best->stepCount() > 0 ? best : nullptr;
    // A header says the ride has steps: it reads only with at least one.
    return SharedBundledHeader(level);
}

std::shared_ptr<const Replay> ReplayLibrary::WholeRun(const std::shared_ptr<const Replay>& run) {
    if (!run || run->stepCount() > 0) return run;
    return SharedBundledRun(run->level);
}

void ReplayLibrary::Reset() { Shared() = State(); }

}  // namespace game
