#include "game/riding/BodyTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/hud/GUIManager.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/persistence/GameData.h"
#include "game/riding/Checkpoint.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/RideLevel.h"
#include "game/riding/SmoothFollow.h"

namespace game {

void BodyTrigger::OnStart() {
    finish = false;
    if (ManagersContainer* container = ManagersContainer::Instance())
        _tempLevelData = &container->TempLevelDataManager();
    // The trigger sits on a body part; it must not report its own part.
    engine::Collider* own = GetComponent<engine::Collider>();
    engine::Transform* parent = transform().parent();
    engine::Collider* parentCollider = parent ? parent->gameObject().GetComponent<engine::Collider>() : nullptr;
    if (own && parentCollider) engine::Physics::IgnoreCollision(*own, *parentCollider);
}

void BodyTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Finish") && !Motorcycle_Controller::crash) {
        finish = true;
        Motorcycle_Controller::isControllable = false;
        auto* bike = transform().root()->gameObject().GetComponent<Motorcycle_Controller>();
        if (bike && bike->rearWheel) bike->rearWheel->SetFreezeRotation(true);
        RideLevel::Current().FinishReached();
        return;
    }
    if (!other.gameObject().CompareTag("Checkpoint")) TouchDead();
}

void BodyTrigger::TouchDead() { KillRider(); }

void BodyTrigger::KillRider() {
    if (Motorcycle_Controller::crash) return;
    Motorcycle_Controller::crash = true;
    if (SmoothFollow* camera = SmoothFollow::Agent.Get()) camera->DeathCameraSetup();
    GameData::SetTotalDeaths(GameData::GetTotalDeaths() + 1);
    RideLevel& level = RideLevel::Current();
    level.PlayRiderDeathSound();
    if (finish) return;
    ManagersContainer* container = ManagersContainer::Instance();
    bool recorded = container && container->TempLevelDataManager().HasCheckpointBeenSet();
    bool checkpointHeld = Checkpoint::lastPoint || recorded;
    if (!checkpointHeld) {
        level.RunFailed();
        return;
    }
    if (GUIManager* hud = GUIManager::Agent.Get()) hud->AddTotalCrashes();
    level.OfferTryAgain();
}

}  // namespace game
