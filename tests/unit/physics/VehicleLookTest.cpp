// Every part of every bike is drawn, and the garage's later bikes carry more of the extras.
#include "engine/render/MeshRenderer.h"
#include "tests/unit/physics/RideFixture.h"

namespace physics_test {
namespace {

int DrawnShapesUnder(const engine::Transform& t) {
    int count = t.gameObject().GetComponent<engine::MeshRenderer>() ? 1 : 0;
    for (int i = 0; i < t.childCount(); ++i) count += DrawnShapesUnder(*t.GetChild(i));
    return count;
}

TEST_F(RideTest, EveryPartIsDrawnAndBetterBikesCarryMoreExtras) {
    int previous = 0;
    for (int vehicle = 0; vehicle < game::VehicleTemplateFactory::kVehicleCount; ++vehicle) {
        game::ResetProcessState();
        Ride(vehicle, "flat");
        std::vector<engine::Ref<engine::SceneObject>> drawn = parts.rider.Limbs();
        drawn.push_back(parts.rider.head);
        for (auto& body : parts.AllBodies())
            if (body) drawn.emplace_back(&body->gameObject());
        for (auto& part : drawn)
            EXPECT_GT(DrawnShapesUnder(part->transform()), 0) << "bike " << vehicle << ", " << part->name();
        int total = DrawnShapesUnder(parts.root->transform());
        EXPECT_GE(total, previous) << "bike " << vehicle;
        previous = total;
    }
}

}  // namespace
}  // namespace physics_test
