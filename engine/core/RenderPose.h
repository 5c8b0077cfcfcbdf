#pragma once
// Where a scene object is drawn. Bodies simulated at a fixed step would stutter if drawn where
// the last step left them, so a pose source (the physics module installs one) answers with the
// pose interpolated between the last two steps by Time::interpolationAlpha(). Objects the source
// does not know, and every object when no source is installed, draw at their Transform; children
// of an interpolated object follow it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;
class Transform;

struct RenderPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class RenderPoseSource {
public:
    virtual ~RenderPoseSource() = default;
    // World pose to draw `object` at, `alpha` of the way from the previous physics step to the
    // last one. Returns false for objects that the source does not move.
    virtual bool InterpolatedPose(const SceneObject& object, float alpha, RenderPose& out) const = 0;
};

class RenderPoses {
public:
    // One source at a time; pass nullptr to remove it.
    static void SetSource(RenderPoseSource* source);
    static RenderPoseSource* source();

    // The matrix `transform` is drawn with this frame: its interpolated pose (or that of the
    // nearest interpolated ancestor, composed with the local poses below it), else localToWorld.
    static glm::mat4 DrawMatrix(const Transform& transform);
    // The world position and rotation `transform` is drawn at this frame: what a camera that
    // follows it must aim at, or the followed object shakes against the view. Without a source
    // this is the Transform's own pose.
    static RenderPose DrawPose(const Transform& transform);
};

}  // namespace engine
