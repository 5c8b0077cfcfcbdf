#pragma once
// A rider for automated runs: reads the bike's state (frame angle, spin, ground contact) and the
// course ahead, and drives through the same input path a player uses (the raw axes), so a run
// exercises exactly what a player's would. Deterministic: it reads nothing but the simulation.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Motorcycle_Controller;

class RidingBot : public engine::Component {
public:
    // The ground's top edges, each a polyline running left to right.
    void SetCourse(std::vector<std::vector<glm::vec2>> strips) { _strips = std::move(strips); }

    // Frame angles the bot keeps the bike within, degrees (positive: nose up).
    float tolerance = 6.0f;
    // How far ahead (seconds of motion) the bot judges the spin.
    float lookAhead = 0.25f;
    // Speed (m/s) the bot keeps through a row of bumps.
    float calmSpeed = 10.0f;

    // The wanted frame angle at x: the slope of the ground under and ahead of the bike.
    float GroundAngleAt(float x) const;
    bool HasGroundAt(float x) const;
    // How many times the ground's slope turns over in the `distance` metres after x.
    int BumpsAhead(float x, float distance) const;

    void OnFrame() override;
    void OnDisable() override;

private:
    Motorcycle_Controller* Bike();
    float HeightAt(float x, bool& found) const;

    std::vector<std::vector<glm::vec2>> _strips;
    engine::Ref<Motorcycle_Controller> _bike;
};

}  // namespace game
