#pragma once
// On the rider's body: a touch of the finish is victory, a touch of anything else but a
// checkpoint is death. TouchDead() is the single way to die, also used by death zones.
#include "engine/core/Component.h"

namespace game {

class TempLevelDataManager;

class BodyTrigger : public engine::Component {
public:
    static bool finish;

    void TouchDead();
    // What TouchDead does; it needs only class-wide state and the level record, so a death zone
    // can still kill after the bike it was handed has been replaced.
    static void KillRider();

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void ResetStatics() { finish = false; }

private:
    TempLevelDataManager* _tempLevelData = nullptr;
};

}  // namespace game
