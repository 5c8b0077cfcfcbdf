#pragma once
// The camera of flat 2D set-ups: copies the target's x and y every frame, keeps its own depth.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CameraFollow2D : public engine::Component {
public:
    // Written by the bike; followed while its object lives.
    void SetTarget(engine::Transform* target);
    engine::Transform* target() const;

    void OnStart() override;
    void OnFrame() override;

private:
    engine::Ref<engine::SceneObject> _targetObject;
    engine::Transform* _target = nullptr;
    engine::Transform* cam = nullptr;
};

}  // namespace game
