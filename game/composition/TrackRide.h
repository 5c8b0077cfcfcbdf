#pragma once
// One headless ride of a level from a fresh game: the first frames come from a track, the rest
// (when recording) from the riding bot, with its throttle shaped by the level's hazards and by a
// plan of riding styles the recorder is trying out. Every frame's input is written down, so a
// successful ride becomes a track.
#include <functional>
#include <vector>

#include "game/riding/tracks/Track.h"

namespace game {

// How the ride goes on after the track's frames. Bot: the riding bot as it is; the others
// replace its throttle or lean.
enum class RideStyle { Bot, Cruise4, Cruise7, Cruise10, Cruise14, Full, Coast, Brake, LeanBack, LeanForward, NoLean };
inline constexpr int kRideStyleCount = 11;

struct RidePlanStep {
    RideStyle style = RideStyle::Bot;
    long frames = 0;
};

struct RideOutcome {
    bool victory = false;
    bool ended = false;      // crashed, failed or timed out
    long frames = 0;         // frames run
    float x = 0.0f;          // furthest the bike's frame reached
    float gameTime = 0.0f;   // at the end
    float remaining = 0.0f;  // countdown left at the end
    double wallSeconds = 0.0;  // the whole ride, scene load included
    double loadSeconds = 0.0;  // the level scene's load and first frame
    Track track;             // every frame's input, up to the end (recording or traced rides only)
};

class TrackRide {
public:
    // Plays `prefix` frames of `track`, then (if `record`) the bot with `plan`, until victory,
    // the end of the attempt or `maxFrames`. `atEnd` runs while the level scene still stands.
    static RideOutcome Run(const Track& track, long prefix, const std::vector<RidePlanStep>& plan, bool record,
                           long maxFrames, bool trace = false, const std::function<void()>& atEnd = {});
};

}  // namespace game
