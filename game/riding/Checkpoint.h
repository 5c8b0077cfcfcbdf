#pragma once
// A checkpoint gate. Passing it records where and with how much time left the rider may resume,
// the flip score reached and its id; its marker turns the activated colour and the HUD shows the
// checkpoint banner. Reset() is the in-place respawn at the last checkpoint taken.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class MeshRenderer;
class AudioSource;
}  // namespace engine

namespace game {

class Checkpoint : public engine::Component {
public:
    // The last checkpoint taken in this scene load; dead once its scene is gone.
    static engine::Ref<Checkpoint> lastPoint;

    // What Reset() spawns: the template of the bike being ridden, never a copy of the live one.
    engine::Template motorcycleTemplate;
    std::string tagToCheck = "Player";
    glm::vec4 activatedColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Ref<engine::MeshRenderer> objectToChangeColor;

    static void Reset();

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& col) override;

    bool IsTaken() const;
    // The marker shows the activated colour.
    bool IsColoured() const;
    static void ResetStatics();

private:
    void Colour();
    const std::string& Id() const;

    engine::Transform* _savePoint = nullptr;
    engine::Ref<engine::AudioSource> _sound;

    static engine::Template moto;
    static int scoreAtLastPoint;
};

}  // namespace game
