/*
 * Supplies an object's blended pose from its Rigidbody; without a body in the world it returns
 * false and leaves the output untouched.
 */
#include "engine/physics/BodyPoseSource.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

bool BodyPoseSource::InterpolatedPose(const SceneObject& object, float alpha, RenderPose& out) const {
    Rigidbody* body = object.GetComponent<Rigidbody>();
    if (!body || !body->IsInWorld()) return false;
    out.position = body->InterpolatedPosition(alpha);
    out.rotation = body->InterpolatedRotation(alpha);
    return true;
}

}  // namespace engine
