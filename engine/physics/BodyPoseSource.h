#pragma once
// Tells the renderer where simulated bodies are between physics steps, so they move smoothly at
// any frame rate. Installed by the physics world when it is created.
#include "engine/core/RenderPose.h"

namespace engine {

class BodyPoseSource : public RenderPoseSource {
public:
    bool InterpolatedPose(const SceneObject& object, float alpha, RenderPose& out) const override;
};

}  // namespace engine
