#pragma once
// Scene-wide look: the sky, the one directional light, ambient light and distance fog. The level
// manager sets the sky per level; the renderer reads everything here each frame.
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Material.h"

namespace engine {

struct DirectionalLight {
    glm::vec3 direction{0.35f, -0.75f, 0.55f};  // the way the light travels
    glm::vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1.0f;
};

struct AmbientLight {
    glm::vec3 sky{0.55f, 0.62f, 0.75f};      // from above
    glm::vec3 ground{0.32f, 0.28f, 0.24f};   // bounced from below
};

struct Fog {
    float start = 40.0f;       // metres from the camera
    float end = 320.0f;
    float maxAmount = 0.8f;   // far hills keep a little of their colour
};

class RenderSettings {
public:
    // The global sky material (Shading::Sky). Setting nullptr restores the default sky.
    static void SetSkybox(std::shared_ptr<Material> sky);
    static const std::shared_ptr<Material>& skybox();

    static DirectionalLight& light();
    static AmbientLight& ambient();
    static Fog& fog();

    static void Reset();
};

}  // namespace engine
