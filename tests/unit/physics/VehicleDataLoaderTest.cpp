// The bike data files: every shipped bike loads, its tuning rises along the garage, and a file with
// a bad or missing value is refused naming the file and the field.
#include <gtest/gtest.h>

#include "engine/store/ResourceStore.h"
#include "game/composition/ProcessState.h"
#include "game/riding/vehicles/VehicleDataLoader.h"

namespace physics_test {
namespace {

// Loading goes through shared process state, so the reset before a test keeps one test's leftovers
// out of the next.
class VehicleDataTest : public ::testing::Test {
protected:
    void SetUp() override { game::ResetProcessState(); }
    static std::string ShippedBike(int index) {
        return engine::ResourceStore::LoadText(game::VehicleDataLoader::ResourceName(index)).value_or("");
    }
};

TEST_F(VehicleDataTest, EveryShippedBikeLoadsAndRisesAlongTheGarage) {
    game::VehicleData previous;
    for (int i = 0; i < game::VehicleDataLoader::kVehicleCount; ++i) {
        auto bike = game::VehicleDataLoader::Load(i);
        ASSERT_TRUE(bike.has_value()) << "bike " << i;
        EXPECT_EQ(bike->look.trim, i);
        // Bike 0 has no predecessor; previous still holds default values then. Equal tuning is
        // accepted, only a drop from one bike to the next fails.
        if (i > 0) {
            EXPECT_GE(bike->tuning.speed, previous.tuning.speed) << i;
            EXPECT_GE(bike->tuning.groundedWeightFactor, previous.tuning.groundedWeightFactor) << i;
            EXPECT_GE(bike->tuning.inAirRotationSpeed, previous.tuning.inAirRotationSpeed) << i;
            EXPECT_GE(bike->tuning.wheelieStrength, previous.tuning.wheelieStrength) << i;
            EXPECT_GE(bike->tuning.leanSpeed, previous.tuning.leanSpeed) << i;
        }
        previous = *bike;
    }
}

TEST_F(VehicleDataTest, ABadValueIsRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* from;
        const char* to;
        const char* field;
    };
    const Case cases[] = {
        {"\"trim\": 3", "\"trim\": 3.5", "look.trim"},
        {"\"trim\": 3", "\"trim\": 12", "trim"},
        {",\n    \"trim\": 3", "", "trim"},
        {"\"frameShape\": \"enduro\"", "\"frameShape\": \"boat\"", "frameShape"},
        {"\"wheelRadius\": 0.327", "\"wheelRadius\": 0.6", "wheelRadius"},
        {"\"frameSize\": [1.0, 0.28, 0.26]", "\"frameSize\": [1.0, 0.0, 0.26]", "geometry.frameSize"},
        {"\"frameSize\": [1.0, 0.28, 0.26]", "\"frameSize\": [1e30, 0.28, 0.26]", "geometry.frameSize"},
        {"\"back\": [-0.173, -0.04, 0]", "\"back\": [-3.5e38, -0.04, 0]", "lean.back"},
        {"\"forward\": [0.13, 0.0, 0]", "\"forward\": [0.13, 9, 0]", "lean.forward"},
    };
    const std::string good = ShippedBike(3);
    for (const Case& c : cases) {
        std::string text = good;
        size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        std::string error;
        EXPECT_FALSE(game::VehicleDataLoader::Parse(text, "bike_3.json", error).has_value()) << c.to;
        EXPECT_NE(error.find("bike_3.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace physics_test
