#pragma once
// A trigger relay on level objects: reports when a collider tagged "PlayerAddon" (a part of the
// bike) enters or leaves, and remembers whose body it was.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerTriggerReporter : public engine::Component {
public:
    static constexpr const char* PlayerTag = "PlayerAddon";

    engine::Event<> OnEnter;
    engine::Event<> OnExit;

    // The scene object of the body that carried the last collider in; not cleared on exit.
    engine::SceneObject* Player() const { return _player.Get(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<engine::SceneObject> _player;
};

}  // namespace game
