// `skarvelo-sim track record|play`: recorded rides of the levels. `record` finds a ride that
// finishes a level (the riding bot, with riding styles tried out where the bot alone crashes) and
// writes it to content/levels/tracks/; `play` rides a track back and reports the result.
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "game/level/LevelFile.h"
#include "game/persistence/GameConstants.h"
#include "game/riding/tracks/Track.h"
#include "game/composition/TrackRide.h"
#include "sim/Subcommand.h"

namespace {

using game::RideOutcome;
using game::RidePlanStep;
using game::RideStyle;
using game::Track;
using game::TrackRide;

constexpr const char* kUsage =
    "record (--level N | --all) [--vehicle V] [--tries N] [--seed S] [--trace] | play (FILE | --all)";

// The longest ride worth simulating: the level's countdown plus one second, in frames. When the
// level cannot be loaded, 60 seconds are assumed, which makes 61 with the extra one.
long FramesFor(int level) {
    auto definition = game::LevelFile::LoadLevel(level);
    float countdown = definition ? definition->countdown : 60.0f;
    return static_cast<long>((countdown + 1.0f) / Track::kFrame);
}

// Draws one to three steps of 12 to 70 frames each, so a plan covers between 12 and 210 frames.
// The bounds are inclusive, and style 0 is never drawn.
std::vector<RidePlanStep> RandomPlan(std::mt19937& random) {
    std::uniform_int_distribution<int> steps(1, 3), style(1, game::kRideStyleCount - 1), frames(12, 70);
    std::vector<RidePlanStep> plan(steps(random));
    for (auto& step : plan) step = {static_cast<RideStyle>(style(random)), frames(random)};
    return plan;
}

// Greedy search: ride the bot until it crashes, then go back a little before the crash and try
// other riding styles there; keep whichever gets furthest, and go back further when nothing helps.
std::optional<Track> Record(int level, int vehicle, int tries, unsigned styleSeed) {
    Track seed;
    seed.level = level;
    seed.vehicle = vehicle;
    long maxFrames = FramesFor(level);
    // Another seed tries other riding styles where the search keeps failing at the same spot.
    std::mt19937 random(7919u * static_cast<unsigned>(level + 1) + styleSeed);
    RideOutcome best = TrackRide::Run(seed, 0, {}, true, maxFrames);
    long backoff = 45;
    for (int round = 0; round < tries && !best.victory; ++round) {
        long base = std::max(0L, best.frames - backoff);
        RideOutcome roundBest;
        for (int candidate = 0; candidate < 10 && !roundBest.victory; ++candidate) {
            RideOutcome r = TrackRide::Run(best.track, base, RandomPlan(random), true, maxFrames);
            if (r.victory || r.x > roundBest.x) roundBest = std::move(r);
        }
        std::fprintf(stderr, "level %d round %d: from frame %ld, best x %.1f (was %.1f)%s\n", level, round, base,
                     roundBest.x, best.x, roundBest.victory ? ", finished" : "");
        if (roundBest.victory || roundBest.x > best.x + 0.5f) {
            best = std::move(roundBest);
            backoff = 45;
        } else {
            backoff = std::min<long>(backoff * 2, 1200);
        }
    }
    if (!best.victory) return std::nullopt;
    return best.track;
}

int RecordCommand(const std::vector<std::string>& args) {
    std::vector<int> levels;
    int vehicle = 0, tries = 120;
    unsigned seed = 0;
    bool trace = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--all")
            for (int l = 0; l < game::GameConstants::MaxLevelCount; ++l) levels.push_back(l);
        else if (args[i] == "--level" && i + 1 < args.size()) levels.push_back(std::stoi(args[++i]));
        else if (args[i] == "--vehicle" && i + 1 < args.size()) vehicle = std::stoi(args[++i]);
        else if (args[i] == "--tries" && i + 1 < args.size()) tries = std::stoi(args[++i]);
        else if (args[i] == "--seed" && i + 1 < args.size()) seed = static_cast<unsigned>(std::stoul(args[++i]));
        else if (args[i] == "--trace") trace = true;
        else return sim::BadArguments("track", "unknown option " + args[i]);
    }
    if (levels.empty()) return sim::BadArguments("track", "record which level? --level N or --all");
    int failures = 0;
    for (int level : levels) {
        if (trace) {
            Track seed;
            seed.level = level;
            seed.vehicle = vehicle;
            TrackRide::Run(seed, 0, {}, true, FramesFor(level), true);
            continue;
        }
        std::optional<Track> track = Record(level, vehicle, tries, seed);
        std::string error;
        if (!track) {
            std::fprintf(stderr, "level %d: no finishing ride found; the old track is kept\n", level);
            ++failures;
        } else if (!track->Save(Track::PathFor(level), error)) {
            std::fprintf(stderr, "error: %s\n", error.c_str());
            ++failures;
        } else {
            std::printf("level %d: finished in %.2f s, written to %s\n", level, track->finishTime,
                        Track::PathFor(level).c_str());
        }
    }
    return failures ? 1 : 0;
}

int PlayCommand(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a == "--all")
            for (int l = 0; l < game::GameConstants::MaxLevelCount; ++l) files.push_back(Track::PathFor(l));
        else files.push_back(a);
    }
    if (files.empty()) return sim::BadArguments("track", "play which track? FILE or --all");
    int failures = 0;
    double totalWall = 0.0, totalLoads = 0.0, totalGame = 0.0, slowest = 1e9;
    for (const std::string& file : files) {
        std::string error;
        std::optional<Track> track = Track::Load(file, error);
        if (!track) {
            std::fprintf(stderr, "error: %s\n", error.c_str());
            ++failures;
            continue;
        }
        RideOutcome r = TrackRide::Run(*track, static_cast<long>(track->frames.size()), {}, false,
                                       static_cast<long>(track->frames.size()));
        bool ok = r.victory && r.remaining > 0.0f;
        // Simulation speed: game time over the wall time of the ride itself, the scene load aside.
        double riding = r.wallSeconds - r.loadSeconds;
        double speedup = riding > 0.0 ? r.gameTime / riding : 0.0;
        totalWall += r.wallSeconds;
        totalLoads += r.loadSeconds;
        totalGame += r.gameTime;
        slowest = std::min(slowest, speedup);
        std::printf("{\"level\":%d,\"victory\":%s,\"finishTime\":%.2f,\"remaining\":%.2f,\"frames\":%ld,"
                    "\"wallSeconds\":%.3f,\"loadSeconds\":%.3f,\"speedup\":%.0f}\n",
                    track->level, r.victory ? "true" : "false", r.gameTime, r.remaining, r.frames, r.wallSeconds,
                    r.loadSeconds, speedup);
        if (!ok) {
            std::fprintf(stderr, "level %d: the track does not finish the level inside its countdown%s\n",
                         track->level, r.victory ? "" : " (no victory; re-record with skarvelo-sim track record)");
            ++failures;
        }
    }
    // The whole set's speed, as a multiple of real time: with the scene loads, and riding only.
    auto times = [totalGame](double wall) { return wall > 0.0 ? totalGame / wall : 0.0; };
    if (files.size() > 1)
        std::printf("{\"tracks\":%zu,\"failed\":%d,\"totalWallSeconds\":%.3f,\"loadSeconds\":%.3f,"
                    "\"gameSeconds\":%.1f,\"speedupWithLoads\":%.0f,\"speedupRiding\":%.0f,\"slowestSpeedup\":%.0f}\n",
                    files.size(), failures, totalWall, totalLoads, totalGame, times(totalWall),
                    times(totalWall - totalLoads), slowest);
    return failures ? 1 : 0;
}

// The first word picks the mode, and the mode sees only the arguments after it.
int RunTrack(const std::vector<std::string>& args) {
    if (args.empty()) return sim::BadArguments("track", "record or play?");
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "record") return RecordCommand(rest);
    if (args[0] == "play") return PlayCommand(rest);
    return sim::BadArguments("track", "record or play?, got " + args[0]);
}

const sim::Subcommand kTrack{"track", kUsage, "records a finishing ride of a level, or plays tracks back", RunTrack};

}  // namespace
