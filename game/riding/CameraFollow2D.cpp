#include "game/riding/CameraFollow2D.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Presentation.h"
#include "engine/core/RenderPose.h"

namespace game {

void CameraFollow2D::SetTarget(engine::Transform* target) {
    _target = target;
    // The raw pointer cannot tell when its object is destroyed, so target() tests this Ref before
    // handing it out.
    _targetObject.Reset(target ? &target->gameObject() : nullptr);
}

engine::Transform* CameraFollow2D::target() const { return _targetObject.IsLive() ? _target : nullptr; }

void CameraFollow2D::OnStart() { cam = &transform(); }

void CameraFollow2D::OnFrame() {
    engine::Transform* followed = target();
    if (!followed || !cam || !engine::Presentation::watched()) return;
    glm::vec3 p = engine::RenderPoses::DrawPose(*followed).position;  // where it is drawn this frame
    cam->SetPosition({p.x, p.y, cam->position().z});
}

}  // namespace game
