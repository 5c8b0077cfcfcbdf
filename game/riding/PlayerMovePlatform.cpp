#include "game/riding/PlayerMovePlatform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace game {

PlayerMovePlatform* PlayerMovePlatform::Of(engine::SceneObject* player) {
    return player ? player->GetComponentInParent<PlayerMovePlatform>() : nullptr;
}

void PlayerMovePlatform::SetBodyPhysics(engine::Rigidbody* body) { _bodyPhysics.Reset(body); }

void PlayerMovePlatform::Push(glm::vec3 force) {
    std::vector<engine::Rigidbody*> bodies;
    if (_followNode) bodies = _followNode->GetComponentsInChildren<engine::Rigidbody>(true);
    if (engine::Rigidbody* frame = _bodyPhysics.Get(); frame && std::find(bodies.begin(), bodies.end(), frame) == bodies.end())
        bodies.push_back(frame);
    for (engine::Rigidbody* body : bodies) body->AddForce(force, engine::ForceMode::VelocityChange);
}

void PlayerMovePlatform::SetMove(engine::SceneObject* target) {
    if (!target) return;
    std::erase_if(_following, [](const Following& f) { return !f.target; });
    for (const Following& f : _following)
        if (f.target.Get() == target) return;
    _following.push_back({engine::Ref<engine::SceneObject>(target), target->transform().position()});
}

void PlayerMovePlatform::StopMove() { _following.clear(); }

bool PlayerMovePlatform::IsFollowing() const {
    return std::any_of(_following.begin(), _following.end(), [](const Following& f) { return f.target.IsLive(); });
}

void PlayerMovePlatform::OnPhysicsStep() {
    for (Following& f : _following) {
        if (!f.target) continue;
        glm::vec3 now = f.target->transform().position();
        if (engine::SceneObject* node = _followNode.Get()) node->transform().Translate(now - f.previous);
        f.previous = now;
    }
}

}  // namespace game
