// The rider's contacts: finish and death through the body trigger, death zones, and checkpoints
// taking position, time and score. Contacts are delivered the way the physics world delivers
// them (OnTriggerEnter with the other collider), on a small scene with the level flow.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/GUIManager.h"
#include "game/level/CustomRewardRetry.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/infrastructure/UniqueId.h"
#include "game/level/GameManager.h"
#include "game/level/TimerController.h"
#include "game/persistence/GameData.h"
#include "game/riding/BodyTrigger.h"
#include "game/riding/Checkpoint.h"
#include "game/level/DeadTrigger.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/PlayerTriggerReporter.h"
#include "game/level/VehicleManager.h"
#include "tests/unit/level/LevelTestSupport.h"

namespace game {
namespace {

// Holds a rider, one checkpoint and one death zone, but no bike: the tests read the controller's
// static flags instead. Contacts are direct calls, so flags and records can be checked at once,
// while the result panels need simulated seconds to appear.
class RiderTriggersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetForTest();
        engine::Runtime::Get().BeginBuild();
        scene = FlowScene::Build();
        auto& rider = engine::SceneObject::Create("Torso");
        // This tag is what lets the rider's collider take a checkpoint; a part tagged PlayerAddon
        // does not.
        rider.SetTag("Player");
        riderCollider = &rider.AddComponent<engine::BoxCollider>();
        riderCollider->SetIsTrigger(true);
        body = &rider.AddComponent<BodyTrigger>();
        checkpoint = &MakeCheckpoint("Game_cp0", {40, 0, 0}, 1.5f);
        engine::SceneObject::Create("VehicleManager").AddComponent<VehicleManager>();
        auto& zone = engine::SceneObject::Create("Water");
        zone.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        // Reporter and DeadTrigger share one object. The tests hand a contact to the reporter
        // alone and look for the resulting death in the crash flag.
        reporter = &zone.AddComponent<PlayerTriggerReporter>();
        zone.AddComponent<DeadTrigger>();
        engine::Runtime::Get().EndBuild();
        Step();
        // Gives the tests a running countdown, so that a checkpoint has a remaining time to store.
        scene.timer->InitiateCountDownTimer(55.0f);
    }

    Checkpoint& MakeCheckpoint(const char* id, glm::vec3 at, float saveHeight) {
        auto& gate = engine::SceneObject::Create(id);
        gate.SetTag("Checkpoint");
        gate.transform().SetPosition(at);
        // The child's height above the gate supplies the y of the respawn point, independent of
        // how high the rider was at the contact.
        engine::SceneObject::Create("SavePoint", &gate.transform()).transform().SetLocalPosition({0, saveHeight, 0});
        gate.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        // The id doubles as the object's name and is the key under which the record remembers a
        // taken checkpoint.
        gate.AddComponent<UniqueId>(id);
        auto& flag = engine::SceneObject::Create("Flag", &gate.transform());
        auto& renderer = flag.AddComponent<engine::MeshRenderer>(
            std::make_shared<const engine::Mesh>(engine::MeshShapes::Box()), engine::Material::Lit("Flag", {1, 0.5f, 0, 1}));
        auto& c = gate.AddComponent<Checkpoint>();
        // The flag's renderer must be assigned before a contact, since taking the checkpoint
        // recolours it.
        c.objectToChangeColor.Reset(&renderer);
        return c;
    }

    // Makes a new scene object on each call and returns its collider, which stands for the other
    // side of a contact. The tag decides how the triggers treat it.
    engine::Collider& Thing(const char* name, const char* tag, glm::vec3 at = {}) {
        auto& object = engine::SceneObject::Create(name);
        object.SetTag(tag);
        object.transform().SetPosition(at);
        return object.AddComponent<engine::BoxCollider>();
    }

    FlowScene scene;
    engine::BoxCollider* riderCollider = nullptr;
    BodyTrigger* body = nullptr;
    Checkpoint* checkpoint = nullptr;
    PlayerTriggerReporter* reporter = nullptr;
};

TEST_F(RiderTriggersTest, TheFinishIsVictoryAndAnythingElseIsDeath) {
    body->OnTriggerEnter(Thing("Gate", "Finish"));
    // The finish takes control away from the rider and declares victory within the same call,
    // before any step.
    EXPECT_TRUE(BodyTrigger::finish);
    EXPECT_FALSE(Motorcycle_Controller::isControllable);
    EXPECT_TRUE(scene.manager->IsVicotory());
    // Touching the ground after the finish releases the rider and counts the death, but no failure.
    body->OnTriggerEnter(Thing("Ground", "Ground"));
    EXPECT_TRUE(Motorcycle_Controller::crash);
    EXPECT_EQ(GameData::GetTotalDeaths(), 1);
    // The panels open with a delay, so this waits past it. The death counted above must not have
    // replaced the victory panel with the failure one.
    StepSeconds(2.2f);
    EXPECT_TRUE(scene.victory->activeSelf());
    EXPECT_FALSE(scene.failed->activeSelf());
    EXPECT_FALSE(scene.manager->IsFail());
}

TEST_F(RiderTriggersTest, NoVictoryAfterACrashAndNoSecondDeath) {
    body->OnTriggerEnter(Thing("Rock", "Untagged"));
    EXPECT_TRUE(scene.manager->IsFail());
    // This counter moves only for a crash after a checkpoint; the checkpoint test further down
    // gets 1 from a similar contact.
    EXPECT_EQ(Record().TotalCrashes(), 0);  // no checkpoint: a plain failure
    // The first crash settles the outcome. The finish is then ignored, and TouchDead, a second way
    // to die, leaves the death count at 1.
    body->OnTriggerEnter(Thing("Gate", "Finish"));
    body->TouchDead();
    EXPECT_FALSE(BodyTrigger::finish);
    EXPECT_FALSE(scene.manager->IsVicotory());
    EXPECT_EQ(GameData::GetTotalDeaths(), 1);
}

TEST_F(RiderTriggersTest, ACheckpointIsNoObstacle) {
    body->OnTriggerEnter(Thing("Another gate", "Checkpoint"));
    EXPECT_FALSE(Motorcycle_Controller::crash);
}

TEST_F(RiderTriggersTest, ACheckpointRecordsWhereWhenAndTheScoreOnce) {
    Record().IncrementScore(250);
    StepSeconds(1.0f);
    // Read just before the contact with no step in between, so the stored time has to match it.
    float timeLeft = scene.timer->MTimer();
    // Every coordinate differs from the gate's own: x is 40.7 against 40, z is 0.3 against 0, and
    // y is 1.1 against the marker's 1.5. The result therefore shows where each one was taken from.
    riderCollider->transform().SetPosition({40.7f, 1.1f, 0.3f});
    checkpoint->OnTriggerEnter(*riderCollider);
    EXPECT_TRUE(Record().HasCheckpointBeenSet());
    // x and z where the rider touched it, y on the marker's child plus 0.2.
    EXPECT_EQ(Record().CurrentCheckpoint(), glm::vec3(40.7f, 1.7f, 0.3f));
    EXPECT_FLOAT_EQ(Record().CurrentCheckpointTimer(), timeLeft);
    EXPECT_TRUE(Record().IdPresent("Game_cp0"));
    EXPECT_EQ(Checkpoint::lastPoint.Get(), checkpoint);
    EXPECT_TRUE(checkpoint->IsColoured());

    // Again (also after a reload, which a taken id stands for): nothing changes.
    StepSeconds(1.0f);
    // Time has passed and the rider has moved, so a second recording would show up in both the
    // timer and x.
    riderCollider->transform().SetPosition({41.5f, 1.0f, 0.0f});
    checkpoint->OnTriggerEnter(*riderCollider);
    EXPECT_FLOAT_EQ(Record().CurrentCheckpointTimer(), timeLeft);
    EXPECT_EQ(Record().CurrentCheckpoint().x, 40.7f);
}

TEST_F(RiderTriggersTest, OnlyTheRiderTakesACheckpoint) {
    // The same tag does count in a death zone, so the two kinds of trigger accept different parts
    // of the bike.
    checkpoint->OnTriggerEnter(Thing("Wheel", "PlayerAddon"));
    EXPECT_FALSE(Record().HasCheckpointBeenSet());
    EXPECT_FALSE(Checkpoint::lastPoint);
}

TEST_F(RiderTriggersTest, ACrashPastACheckpointOffersTheCheckpoint) {
    // Taken first, because a stored checkpoint turns the following crash from a failure into a
    // counted crash with an offer.
    checkpoint->OnTriggerEnter(*riderCollider);
    body->OnTriggerEnter(Thing("Spikes", "Untagged"));
    EXPECT_EQ(Record().TotalCrashes(), 1);
    EXPECT_EQ(scene.hud->CrashText->text(), "1");
    // The failure panel opens below all the same, so a visible panel does not mean that IsFail is
    // true.
    EXPECT_FALSE(scene.manager->IsFail());
    StepSeconds(2.1f);
    EXPECT_TRUE(scene.failed->activeSelf());
    EXPECT_TRUE(scene.manager->NextButtonCheckpoint->gameObject().activeSelf());
    // activeInHierarchy also requires active parents, so the offer has to be really on show, not
    // merely switched on itself.
    EXPECT_TRUE(scene.offer->gameObject().activeInHierarchy());
}

TEST_F(RiderTriggersTest, ADeathZoneKillsOnceAndOnlyForBikeParts) {
    reporter->OnTriggerEnter(Thing("Log", "Untagged"));
    EXPECT_FALSE(Motorcycle_Controller::crash);
    // Kept in a variable because the same collider enters the zone twice.
    engine::Collider& wheel = Thing("Wheel", "PlayerAddon");
    reporter->OnTriggerEnter(wheel);
    EXPECT_TRUE(Motorcycle_Controller::crash);
    EXPECT_EQ(reporter->Player(), &wheel.gameObject());
    EXPECT_EQ(GameData::GetTotalDeaths(), 1);
    // A fresh bike (an in-place respawn) entering the same zone again: nothing.
    Motorcycle_Controller::ResetStatics();
    reporter->OnTriggerEnter(wheel);
    EXPECT_FALSE(Motorcycle_Controller::crash);
}

}  // namespace
}  // namespace game
