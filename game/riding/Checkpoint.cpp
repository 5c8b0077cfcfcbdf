#include "game/riding/Checkpoint.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/hud/GUIManager.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/infrastructure/UniqueId.h"
#include "game/riding/RideLevel.h"
#include "game/riding/SmoothFollow.h"

namespace game {

namespace {
TempLevelDataManager* Record() {
    ManagersContainer* container = ManagersContainer::Instance();
    return container ? &container->TempLevelDataManager() : nullptr;
}
}  // namespace

const std::string& Checkpoint::Id() const {
    static const std::string none;
    auto* unique = GetComponent<UniqueId>();
    return unique ? unique->Id() : none;
}

// False without a record or an id, so a gate lacking a UniqueId never reads as taken.
bool Checkpoint::IsTaken() const {
    TempLevelDataManager* record = Record();
    return record && !Id().empty() && record->IdPresent(Id());
}

bool Checkpoint::IsColoured() const {
    return objectToChangeColor && objectToChangeColor->material().color() == activatedColor;
}

void Checkpoint::Colour() {
    if (objectToChangeColor) objectToChangeColor->material().SetColor(activatedColor);
}

void Checkpoint::OnStart() {
    _savePoint = transform().GetChild(0);
    _sound.Reset(GetComponent<engine::AudioSource>());
    moto = motorcycleTemplate;
    if (IsTaken()) Colour();
}

void Checkpoint::OnTriggerEnter(engine::Collider& col) {
    TempLevelDataManager* record = Record();
    if (!record || IsTaken()) return;
    if (lastPoint.Get() == this || !col.gameObject().CompareTag(tagToCheck)) return;
    lastPoint.Reset(this);
    Colour();
    if (_sound) _sound->Play();
    if (GUIManager* hud = GUIManager::Agent.Get())
        if (hud->CheckpointGUI) hud->CheckpointGUI->SetActive(true);
    scoreAtLastPoint = record->Score();
    glm::vec3 at = col.transform().position();
    float height = _savePoint ? _savePoint->position().y : transform().position().y;
    record->SetCurrentCheckPoint({at.x, height + 0.2f, at.z});
    if (std::optional<float> time = RideLevel::Current().LevelTime()) record->SetCheckpointTime(*time);
    record->AddId(Id());
}

void Checkpoint::Reset() {
    if (!lastPoint || !moto.IsSet()) return;
    // glm takes w first, so this quaternion means no rotation.
    moto.Instantiate(lastPoint->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Gives up points won since the gate: with 250 there and 350 at the crash, 250 is passed back.
    if (TempLevelDataManager* record = Record()) record->ResetScore(scoreAtLastPoint);
    if (SmoothFollow* camera = SmoothFollow::Agent.Get()) camera->ResetDeathCameraSetup();
}

}  // namespace game
