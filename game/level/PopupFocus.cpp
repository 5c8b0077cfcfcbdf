#include "game/level/PopupFocus.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "game/level/GameManager.h"

namespace game {

namespace {

// A button of a popup's panel, by name, on the panel itself or in one of its button rows.
engine::Button* PanelButton(const engine::Ref<engine::SceneObject>& popup, const char* name) {
    engine::Transform* panel = popup ? popup->transform().Find("Panel") : nullptr;
    if (!panel) return nullptr;
    for (auto* button : panel->gameObject().GetComponentsInChildren<engine::Button>(true))
        if (button->gameObject().name() == name) return button;
    return nullptr;
}

void Scope(const engine::Ref<engine::SceneObject>& popup, std::vector<engine::Ref<engine::Selectable>> start) {
    if (popup) popup->AddComponent<engine::FocusScope>().startFocus = std::move(start);
}

}  // namespace

void WirePopupFocus(GameManager& m, engine::SceneObject& settingsPanel) {
    Scope(m.VictoryHUD, {PanelButton(m.VictoryHUD, "NextLevelButton")});
    // Whichever of the two forms the failure popup shows.
    Scope(m.FailedHUD, {m.NextButtonCheckpoint, m.NextButton});
    Scope(m.PauseHUD, {PanelButton(m.PauseHUD, "ResumeButton")});
    Scope(m.WinPanel, {PanelButton(m.WinPanel, "HomeButton")});
    settingsPanel.AddComponent<engine::FocusScope>();
}

}  // namespace game
