// `skarvelo-sim replay verify FILE`: rides a replay again from its inputs and prints one JSON
// line (finished, level time, largest pose difference). `replay record`: rides recorded tracks
// and writes them as replays (the game's bundled finishing rides are made this way).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/persistence/GameConstants.h"
#include "game/composition/ReplayCheck.h"
#include "game/records/ReplayFile.h"
#include "game/records/RunRecorder.h"
#include "game/records/RunRecords.h"
#include "game/riding/tracks/Track.h"
#include "game/composition/TrackRide.h"
#include "sim/Subcommand.h"

namespace {

using game::Replay;
using game::ReplayFile;

constexpr const char* kUsage = "verify FILE [--fps N] | record (TRACK.json ... | --all) --out DIR | info FILE";

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out;
}

int Verify(const std::vector<std::string>& args) {
    std::string file;
    float fps = 60.0f;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--fps" && i + 1 < args.size()) fps = std::stof(args[++i]);
        else if (file.empty()) file = args[i];
        else return sim::BadArguments("replay", "unexpected " + args[i]);
    }
    if (file.empty()) return sim::BadArguments("replay", "verify which replay? FILE");
    if (!(fps >= 10.0f && fps <= 1000.0f)) return sim::BadArguments("replay", "--fps must be 10 to 1000");
    std::string error;
    std::optional<Replay> replay = ReplayFile::Load(file, error);
    if (!replay) {
        std::printf("{\"file\":\"%s\",\"readable\":false,\"error\":\"%s\"}\n", Escaped(file).c_str(), Escaped(error).c_str());
        return 1;
    }
    if (replay->physicsVersion != game::kPhysicsVersion) {
        std::printf("{\"file\":\"%s\",\"readable\":true,\"physicsVersion\":%u,\"gamePhysicsVersion\":%u,"
                    "\"error\":\"recorded with other physics: it can be watched from its poses, not ridden again\"}\n",
                    Escaped(file).c_str(), replay->physicsVersion, game::kPhysicsVersion);
        return 1;
    }
    auto started = std::chrono::steady_clock::now();
    game::ReplayCheckResult result = game::ReplayCheck::Ride(*replay, 1.0f / fps);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    bool recordedFinish = replay->outcome == game::ReplayOutcome::Finished;
    bool same = result.stepsRidden == replay->stepCount() && result.finished == recordedFinish &&
                result.timeSteps == replay->timeSteps && result.firstStray < 0;
    std::printf("{\"file\":\"%s\",\"level\":%d,\"finished\":%s,\"time\":\"%s\",\"timeSteps\":%u,"
                "\"recordedTimeSteps\":%u,\"steps\":%zu,\"largestPoseDifference\":%.6f,\"firstStrayStep\":%ld,"
                "\"replayed\":%s,"
                "\"wallSeconds\":%.3f}\n",
                Escaped(file).c_str(), replay->level, result.finished ? "true" : "false",
                game::RunRecords::FormatTime(result.timeSteps).c_str(), result.timeSteps, replay->timeSteps,
                result.stepsRidden, result.largestDifference, result.firstStray, same ? "true" : "false", wall);
    return same ? 0 : 1;
}

int Record(const std::vector<std::string>& args) {
    std::vector<std::string> tracks;
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--all")
            for (int l = 0; l < game::GameConstants::MaxLevelCount; ++l) tracks.push_back(game::Track::PathFor(l));
        else if (args[i] == "--out" && i + 1 < args.size()) out = args[++i];
        else tracks.push_back(args[i]);
    }
    if (tracks.empty() || out.empty()) return sim::BadArguments("replay", "record which tracks, and --out where?");
    std::error_code made;
    std::filesystem::create_directories(out, made);
    int failures = 0;
    for (const std::string& path : tracks) {
        std::string error;
        std::optional<game::Track> track = game::Track::Load(path, error);
        if (!track) {
            std::fprintf(stderr, "error: %s\n", error.c_str());
            ++failures;
            continue;
        }
        long frames = static_cast<long>(track->frames.size());
        game::TrackRide::Run(*track, frames, {}, false, frames, false, [] {
            if (game::RunRecorder* recorder = game::RunRecorder::Agent.Get()) recorder->CompleteNow();
        });
        const std::optional<Replay>& run = game::RunRecords::LastRun();
        char name[32];
        std::snprintf(name, sizeof name, "level_%02d.skr", track->level);
        std::string target = (std::filesystem::path(out) / name).string();
        if (!run || run->outcome != game::ReplayOutcome::Finished) {
            std::fprintf(stderr, "level %d: the track does not finish; no replay written\n", track->level);
            ++failures;
        } else if (!ReplayFile::Save(*run, target, error)) {
            std::fprintf(stderr, "error: %s\n", error.c_str());
            ++failures;
        } else {
            std::printf("{\"level\":%d,\"timeSteps\":%u,\"time\":\"%s\",\"steps\":%zu,\"bytes\":%zu,\"file\":\"%s\"}\n",
                        track->level, run->timeSteps, game::RunRecords::FormatTime(run->timeSteps).c_str(),
                        run->stepCount(), ReplayFile::Encode(*run).size(), Escaped(target).c_str());
        }
    }
    return failures ? 1 : 0;
}

int Info(const std::vector<std::string>& args) {
    if (args.size() != 1) return sim::BadArguments("replay", "info FILE");
    std::string error;
    std::optional<Replay> replay = ReplayFile::Load(args[0], error);
    if (!replay) {
        std::printf("{\"file\":\"%s\",\"readable\":false,\"error\":\"%s\"}\n", Escaped(args[0]).c_str(),
                    Escaped(error).c_str());
        return 1;
    }
    std::string splits;
    for (auto& [index, steps] : replay->splits)
        splits += (splits.empty() ? "" : ",") + std::string("[") + std::to_string(index) + "," + std::to_string(steps) + "]";
    std::printf("{\"file\":\"%s\",\"readable\":true,\"level\":%d,\"vehicle\":%d,\"physicsVersion\":%u,"
                "\"date\":%lld,\"outcome\":%d,\"steps\":%zu,\"startSteps\":%u,\"timeSteps\":%u,\"splits\":[%s]}\n",
                Escaped(args[0]).c_str(), replay->level, replay->vehicle, replay->physicsVersion,
                static_cast<long long>(replay->date), static_cast<int>(replay->outcome), replay->stepCount(),
                replay->startSteps, replay->timeSteps, splits.c_str());
    return 0;
}

int RunReplay(const std::vector<std::string>& args) {
    if (args.empty()) return sim::BadArguments("replay", "verify or record?");
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "verify") return Verify(rest);
    if (args[0] == "record") return Record(rest);
    if (args[0] == "info") return Info(rest);
    return sim::BadArguments("replay", "unknown action " + args[0]);
}

const sim::Subcommand kReplay{"replay", kUsage, "rides a replay again and checks it, or records tracks as replays",
                             RunReplay};

}  // namespace
