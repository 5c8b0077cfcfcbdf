#pragma once
// A moving platform: a bike on it is carried along while its tagged parts are inside the
// platform's trigger.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerMovePlatform;
class PlayerTriggerReporter;

class MovePlatform : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<PlayerTriggerReporter> _trigger;   // covers the platform's surface
    engine::Ref<engine::SceneObject> _moveTarget;  // moves with the platform

    void OnStart() override;
    void OnDestroy() override;

private:
    void SetFollow();
    void StopFollow();

    // A bike has several tagged parts: it follows from the first part in to the last part out.
    engine::Ref<PlayerMovePlatform> _rider;
    int _partsInside = 0;
};

}  // namespace game
