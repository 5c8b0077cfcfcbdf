#pragma once
// Input patterns for scripted rides (the ride command, the feel tests and the soak): they set the
// stand-in driver's four switches once per physics step.
//   none                hands off (coasting, or dropped onto the track)
//   throttle            full throttle
//   throttle+lean-back  full throttle, leaning back all the way
//   random              a fresh random combination every half second, from a seed (a ride replays);
//                       a bike that has hardly moved for five seconds is set upright a little higher,
//                       as the player's unstick button would
//   backflip, frontflip throttle to the take-off, then in the air lean back (forward) until the
//                       bike has turned most of the way round, and let it finish the turn
#include <random>
#include <string>
#include <vector>

#include "game/riding/vehicles/RideDriver.h"
#include "game/riding/vehicles/RideMonitor.h"

namespace game {

class RideInput {
public:
    static const std::vector<std::string>& Patterns();
    static bool IsPattern(const std::string& name);

    // `terrain` (optional) is where an unstuck bike is set back down.
    RideInput(std::string pattern, unsigned seed, const engine::TerrainStripCollider* terrain = nullptr)
        : _pattern(std::move(pattern)), _random(seed), _terrain(terrain) {}
    // Sets the switches for physics step `step` of the ride.
    void Apply(int step, RideDriver& driver, const RideMonitor& monitor);

private:
    void Flip(RideDriver& driver, const RideMonitor& monitor, bool back);
    void UnstickWhenStuck(int step, RideDriver& driver);

    std::string _pattern;
    std::mt19937 _random;
    const engine::TerrainStripCollider* _terrain;
    bool _touchedGround = false;
    bool _leftGround = false;
    float _turnAtTakeOff = 0.0f;
    glm::vec3 _lastCheckedPosition{0.0f};
};

}  // namespace game
