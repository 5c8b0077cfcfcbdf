#pragma once
// A bike on a named test track with the stand-in driver and a monitor, stepped at the fixed step.
#include <memory>
#include <string>

#include "game/riding/vehicles/RideDriver.h"
#include "game/riding/vehicles/RideMonitor.h"
#include "game/riding/vehicles/TestTracks.h"
#include "game/riding/vehicles/VehicleTemplateFactory.h"
#include "tests/unit/physics/PhysicsFixture.h"

namespace physics_test {

class RideTest : public PhysicsTest {
protected:
    void Ride(int vehicle, const std::string& track, glm::vec3 start = {}) {
        auto* ground = game::TestTracks::Build(track);
        ASSERT_NE(ground, nullptr);
        terrain = ground->GetComponent<engine::TerrainStripCollider>();
        if (start == glm::vec3{}) start = game::TestTracks::StartPosition(track);
        auto bike = game::VehicleTemplateFactory::Create(vehicle, [this](game::VehicleParts& parts) {
            driver = &parts.root->AddComponent<game::RideDriver>();
            driver->Bind(parts);
        });
        bike.Instantiate(start, glm::quat(1, 0, 0, 0));
        parts = driver->parts();
        monitor = std::make_unique<game::RideMonitor>(parts, terrain);
    }
    // Steps `seconds` of rides, one physics step per frame, sampling every step.
    void RideFor(float seconds) {
        int steps = static_cast<int>(seconds / engine::Time::fixedDeltaTime + 0.5f);
        for (int i = 0; i < steps; ++i) {
            Step();
            monitor->Sample();
        }
    }
    float FrameAngle() const { return parts.body->transform().eulerAngles().z; }  // [0, 360)
    float FrameSpeed() const { return glm::length(parts.body->velocity()); }

    engine::TerrainStripCollider* terrain = nullptr;
    game::RideDriver* driver = nullptr;
    game::VehicleParts parts;
    std::unique_ptr<game::RideMonitor> monitor;
};

}  // namespace physics_test
