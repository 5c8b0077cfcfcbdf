/*
 * Raises its events per tagged collider, so several parts entering raise OnEnter several times.
 */
#include "game/riding/PlayerTriggerReporter.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void PlayerTriggerReporter::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(PlayerTag)) return;
    engine::Rigidbody* body = other.attachedRigidbody();
    // Stored before OnEnter so listeners can read it; a collider without a body stands for itself.
    _player.Reset(body ? &body->gameObject() : &other.gameObject());
    OnEnter.Raise();
}

void PlayerTriggerReporter::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(PlayerTag)) OnExit.Raise();
}

}  // namespace game
