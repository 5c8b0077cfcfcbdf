#pragma once
// A perspective camera on a scene object. It looks along its object's +z with +y up; view and
// projection are left-handed so +x is right on screen, as the world conventions require.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 50.0f;   // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 600.0f;
    int depth = 0;               // the main camera is the enabled one with the lowest depth

    // The camera that draws the scene: the enabled camera tagged "MainCamera", else the one with
    // the lowest depth; nullptr when none is enabled.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    // World point to pixels (origin top-left) for a viewport of `size`; z is the view depth.
    glm::vec3 WorldToScreenPoint(glm::vec3 world, glm::vec2 size) const;
    // A ray through a pixel: origin on the near plane and a unit direction.
    void ScreenPointToRay(glm::vec2 pixel, glm::vec2 size, glm::vec3& origin, glm::vec3& direction) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
