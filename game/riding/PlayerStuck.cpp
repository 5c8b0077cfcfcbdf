#include "game/riding/PlayerStuck.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/PlayerMarker.h"
#include "game/riding/PlayerStuckButton.h"

namespace game {

void PlayerStuck::Construct(PlayerStuckButton* stuckButton) {
    _stuckButton.Reset(stuckButton);
    if (engine::Button* button = stuckButton ? stuckButton->StuckButton() : nullptr) {
        button->onClick.Subscribe(this, &PlayerStuck::Wrap);
        _listenedButton.Reset(button);
    }
    _motorcycle.Reset(GetComponent<Motorcycle_Controller>());
    _playerMarker.Reset(GetComponent<PlayerMarker>());
}

void PlayerStuck::OnStart() {
    StartRoutine(WatchLevelEnd());
    StartRoutine(CheckStuck());
}

void PlayerStuck::OnDestroy() {
    // A replaced vehicle must never be recovered by a later click, nor told about the level's end.
    if (engine::Button* button = _listenedButton.Get()) button->onClick.Unsubscribe(this, &PlayerStuck::Wrap);
    if (_runEnds && _runEnds->owner) {
        _runEnds->fail->Unsubscribe(this, &PlayerStuck::DisableCheckStuck);
        _runEnds->tryAgain->Unsubscribe(this, &PlayerStuck::DisableCheckStuck);
        _runEnds->victory->Unsubscribe(this, &PlayerStuck::DisableCheckStuck);
    }
}

engine::Routine PlayerStuck::WatchLevelEnd() {
    while (!(_runEnds = RideLevel::Current().RunEnds())) co_await engine::WaitSeconds{GameManagerRetry};
    _runEnds->fail->Subscribe(this, &PlayerStuck::DisableCheckStuck);
    _runEnds->tryAgain->Subscribe(this, &PlayerStuck::DisableCheckStuck);
    _runEnds->victory->Subscribe(this, &PlayerStuck::DisableCheckStuck);
}

engine::Routine PlayerStuck::CheckStuck() {
    while (true) {
        Sample();
        co_await engine::WaitSeconds{StuckCounter::SampleInterval};
    }
}

void PlayerStuck::Sample() {
    glm::vec3 position = _bodyNode ? _bodyNode->transform().position() : transform().position();
    // Moving 0.05 between samples counts as stuck, 0.2 does not. The first sample measures from
    // the origin, as previousPosition starts at zero.
    bool stuck = IsPlayerPressButtons() && glm::distance(previousPosition, position) < StuckDistance;
    // An empty answer leaves the button as it is.
    if (std::optional<bool> usable = _counter.Sample(stuck)) SetButtonUsable(*usable);
    previousPosition = position;
}

bool PlayerStuck::IsPlayerPressButtons() const {
    return _motorcycle && _motorcycle->Accelerate() && !_motorcycle->Brake();
}

void PlayerStuck::SetButtonUsable(bool usable) const {
    if (PlayerStuckButton* holder = _stuckButton.Get()) holder->SetUsable(usable);
}

void PlayerStuck::DisableCheckStuck() {
    StopAllRoutines();
    SetButtonUsable(false);
}

void PlayerStuck::Wrap() {
    SetButtonUsable(false);
    float timeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    MoveAboutPivot();
    engine::Time::SetTimeScale(timeScale);
    ++wrapsDone;
}

void PlayerStuck::MoveAboutPivot() {
    engine::Transform* pivot = _playerMarker ? _playerMarker->Pivot() : nullptr;
    if (!pivot) {
        engine::Log::Error("PlayerStuck on " + gameObject().name() +
                           ": the part marker needs at least six nodes (entry 5 is the pivot); no recovery");
        return;
    }
    engine::Transform& root = transform();
    const std::vector<engine::Transform*>& parts = _playerMarker->Transforms();
    std::vector<engine::Transform*> parents;
    parents.reserve(parts.size());
    // With the parts detached, the root can take the pivot's pose without dragging them along.
    // Parents are stored by index, so nested parts regain their own.
    for (engine::Transform* part : parts) {
        parents.push_back(part->parent());
        part->SetParent(nullptr, true);
    }
    root.SetPosition(pivot->position());
    root.SetRotation(pivot->rotation());
    // Back under their own parents (the root for the parts of a template), world pose kept, so the
    // parts keep their arrangement about the pivot.
    for (size_t i = 0; i < parts.size(); ++i) parts[i]->SetParent(parents[i] ? parents[i] : &root, true);
    // The parts hang from the root again and follow it. With the default offset, a pivot at (10,
    // 2, 0) puts the root at (11.85, 3.85, 0); since the root took the pivot's rotation, zeroing
    // it levels the frame too.
    root.SetPosition(root.position() + AntiStuckPosition);
    root.SetEulerAngles(AntiStuckRotate);
}

}  // namespace game
