#pragma once
// On the bike: carries it along with a platform (shifting it, once per physics step, by exactly
// how far the platform's marker moved since the last) and takes a platform's push. Steps, not
// frames, so a ride on a platform replays the same at any frame rate.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PlayerMovePlatform : public engine::Component {
public:
    // Set by the vehicle template: the node shifted with a platform (the vehicle's root) and the
    // body that takes a push (the frame).
    void SetFollowNode(engine::SceneObject* node) { _followNode.Reset(node); }
    void SetBodyPhysics(engine::Rigidbody* body);

    // An instant change of velocity, whatever the mass. Every body of the vehicle gets it, so the
    // bike leaves as one piece and light and heavy bikes leave alike.
    void Push(glm::vec3 force);
    // Begins following `target`; following a marker that is already followed does nothing, so
    // the bike never moves twice as far as the platform.
    void SetMove(engine::SceneObject* target);
    // Ends every following.
    void StopMove();
    bool IsFollowing() const;

    void OnPhysicsStep() override;

    // The platform's enter handlers look for the follower on the entering body or above it.
    static PlayerMovePlatform* Of(engine::SceneObject* player);

private:
    engine::Ref<engine::SceneObject> _followNode;
    engine::Ref<engine::Rigidbody> _bodyPhysics;
    struct Following {
        engine::Ref<engine::SceneObject> target;
        glm::vec3 previous{0.0f};
    };
    std::vector<Following> _following;
};

}  // namespace game
