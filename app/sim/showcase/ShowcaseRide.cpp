#include "app/sim/showcase/ShowcaseRide.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/riding/vehicles/ShowcaseBike.h"

namespace engine::showcase {

using game::showcase::kShowcaseWheelRadius;

void ShowcaseRide::OnStart() {
    _x = startX;
    Place();
}

void ShowcaseRide::OnLateFrame() {
    float step = speed * Time::deltaTime();
    _x += step;
    _rolled += step;
    if (_x > endX) _x = startX;
    Place();
}

void ShowcaseRide::Place() {
    if (!ground) return;
    const float half = 0.72f;
    glm::vec2 rear(_x - half, ground->HeightAt(_x - half)), front(_x + half, ground->HeightAt(_x + half));
    glm::vec2 mid = (rear + front) * 0.5f;
    float pitch = glm::degrees(std::atan2(front.y - rear.y, front.x - rear.x));
    transform().SetPosition({mid.x, mid.y, 0.0f});
    transform().SetEulerAngles({0.0f, 0.0f, pitch});
    // Rolling to the right turns the wheels clockwise as the camera sees them: negative about z.
    float spin = -glm::degrees(_rolled / kShowcaseWheelRadius);
    if (rearWheel) rearWheel->SetLocalEulerAngles({0, 0, spin});
    if (frontWheel) frontWheel->SetLocalEulerAngles({0, 0, spin});
    if (camera) {
        camera->SetPosition(glm::vec3(mid.x, ground->HeightAt(mid.x + cameraOffset.x), 0.0f) + cameraOffset);
        camera->SetEulerAngles({5.0f, 0.0f, 0.0f});
    }
}

}  // namespace engine::showcase
