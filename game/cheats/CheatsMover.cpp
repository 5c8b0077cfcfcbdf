#include "game/cheats/CheatsMover.h"

#include <sstream>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cheats/CheatUse.h"
#include "game/cheats/Cheats.h"
#include "game/cheats/CheatsImmunity.h"
#include "game/cheats/CheatsInputButton.h"
#include "game/riding/PlayerMarker.h"

namespace game::cheats {

namespace {

std::vector<engine::Rigidbody*> PlayerBodies(const PlayerMarker& marker) {
    return marker.gameObject().GetComponentsInChildren<engine::Rigidbody>(false);
}

// A float in its shortest round-trip decimal form ("2.5", "0", "12.75").
std::string DecimalText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void CheatsMover::OnStart() {
    UpdateCameraRangeText();
    if (engine::Slider* slider = _cameraDistanceSlider.Get()) {
        Cheats* cheats = Cheats::Instance();
        slider->SetValueWithoutNotify(cheats ? cheats->DistanceCamera() : 0.0f);
        slider->onValueChanged.Subscribe(this, &CheatsMover::ChangeCameraDistance);
    }
    StartRoutine(SearchPlayer());
    if (engine::Button* close = _closeMoverButton.Get()) close->onClick.Subscribe(this, &CheatsMover::CloseThis);
}

void CheatsMover::ChangeCameraDistance(float value) {
    if (Cheats* cheats = Cheats::Instance()) cheats->ChangeCameraDistance(value);
    UpdateCameraRangeText();
}

void CheatsMover::UpdateCameraRangeText() {
    engine::Text* text = _cameraDistanceText.Get();
    if (!text) return;
    Cheats* cheats = Cheats::Instance();
    text->SetText(DecimalText(cheats ? cheats->DistanceCamera() : 0.0f));
}

engine::Routine CheatsMover::SearchPlayer() {
    while (!_playerMarker) {
        _playerMarker.Reset(engine::FindFirstObjectOfType<PlayerMarker>());
        if (_playerMarker) break;
        co_await engine::NextFrame{};
    }
    EnableCheatMove();
}

void CheatsMover::EnableCheatMove() {
    PlayerMarker* marker = _playerMarker.Get();
    if (!marker) return;
    MarkCheatUsed();
    for (engine::Rigidbody* body : PlayerBodies(*marker)) {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->SetIsKinematic(true);
    }
    StartRoutine(MovePlayer());
}

// From now on the marker's node carries the whole player, turning about the pivot. The parts stay
// under it after the mover closes: the old hierarchy is not put back.
void CheatsMover::GatherUnderMarker() {
    PlayerMarker* marker = _playerMarker.Get();
    const std::vector<engine::Transform*>& parts = marker->Transforms();
    if (static_cast<int>(parts.size()) <= PivotIndex) return;
    for (engine::Transform* part : parts) part->SetParent(nullptr, true);
    engine::Transform& carrier = marker->transform();
    carrier.SetPosition(parts[PivotIndex]->position());
    for (engine::Transform* part : parts) part->SetParent(&carrier, true);
}

engine::Routine CheatsMover::MovePlayer() {
    GatherUnderMarker();
    while (_playerMarker) {
        engine::Transform& carrier = _playerMarker->transform();
        const float dt = engine::Time::deltaTime();
        const float turn = RotateAxis() * TurnSpeed * dt;
        if (turn != 0.0f)
            carrier.SetRotation(glm::angleAxis(glm::radians(turn), glm::vec3(0.0f, 0.0f, 1.0f)) * carrier.rotation());
        const glm::vec3 move = MoveAxis() * MoveSpeed * dt;
        if (move != glm::vec3(0.0f)) carrier.SetPosition(carrier.position() + move);
        co_await engine::NextFrame{};
    }
}

bool CheatsMover::Held(const engine::Ref<CheatsInputButton>& button) {
    return button && button->IsPress();
}

float CheatsMover::RotateAxis() const {
    if (Held(_leftRotate)) return 1.0f;
    if (Held(_rightRotate)) return -1.0f;
    return 0.0f;
}

glm::vec3 CheatsMover::MoveAxis() const {
    glm::vec3 axis(0.0f);
    axis.x = Held(_rightMove) ? 1.0f : Held(_leftMove) ? -1.0f : 0.0f;
    axis.y = Held(_upMove) ? 1.0f : Held(_downMove) ? -1.0f : 0.0f;
    return axis;
}

// The bodies come back to rest where they were left: nothing of the scripted motion carries over
// as a kick on the first physics step.
void CheatsMover::DisableCheatMove() {
    PlayerMarker* marker = _playerMarker.Get();
    if (!marker) return;
    for (engine::Rigidbody* body : PlayerBodies(*marker)) {
        if (body->GetComponent<CheatsImmunity>()) continue;
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->SetIsKinematic(false);
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void CheatsMover::OnDestroy() {
    if (!_isClosed) DisableCheatMove();
}

void CheatsMover::CloseThis() {
    if (_isClosed) return;
    StopAllRoutines();
    DisableCheatMove();
    if (engine::Button* close = _closeMoverButton.Get()) close->SetInteractable(false);
    _isClosed = true;
    engine::Destroy(gameObject());
}

}  // namespace game::cheats
