#pragma once
// Rides the showcase bike along the ground at a steady speed, tilting it to the slope and turning
// its wheels, with the camera following from the side.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/TerrainStrip.h"

namespace engine::showcase {

class ShowcaseRide : public Component {
public:
    std::shared_ptr<const TerrainProfile> ground;
    Transform* rearWheel = nullptr;
    Transform* frontWheel = nullptr;
    Transform* camera = nullptr;
    float speed = 6.0f;           // m/s
    float startX = 0.0f, endX = 100.0f;
    glm::vec3 cameraOffset{2.6f, 2.1f, -9.0f};

    void OnStart() override;
    void OnLateFrame() override;

private:
    void Place();
    float _x = 0.0f;
    float _rolled = 0.0f;
};

}  // namespace engine::showcase
