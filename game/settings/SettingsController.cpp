#include "game/settings/SettingsController.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Slider.h"
#include "game/hud/GUIManager.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/factory/GameFactory.h"
#include "game/persistence/GameData.h"

namespace game {

engine::Ref<SettingsController> SettingsController::_instance;

void SettingsController::OnCreate() {
    // A second controller removes its whole object. Its _registered stays unset, so OnEnable and
    // OnStart do nothing should they still run.
    if (_instance) {
        engine::Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    _registered = true;
}

void SettingsController::OnEnable() {
    // Opening the settings closes the garage's coin-shortage window if it is showing.
    if (!_registered) return;
    if (ManagersContainer* container = ManagersContainer::Instance()) container->Factory().HideCoinsMessage();
}

void SettingsController::OnStart() {
    if (!_registered) return;
    if (MusicSlider) MusicSlider->onValueChanged.Subscribe(this, &SettingsController::OnMusicSliderChange);
    if (SundEffecsSlider)
        SundEffecsSlider->onValueChanged.Subscribe(this, &SettingsController::OnFXEffectsSliderChange);
    if (SundEffecsSlider) SundEffecsSlider->SetValue(GameData::GetFXVolume());
    if (MusicSlider) MusicSlider->SetValue(GameData::GetBackgroundSoundVolume());
    // Takes the same path as a new choice, so the buttons and the HUD match the stored mode from
    // the start.
    OnControlsChange(GameData::GetDefaultControlMode());
}

void SettingsController::OnDestroy() {
    OnMusicChanged.Clear();
    OnFXMusicChanged.Clear();
    if (MusicSlider) MusicSlider->onValueChanged.Unsubscribe(this, &SettingsController::OnMusicSliderChange);
    if (SundEffecsSlider)
        SundEffecsSlider->onValueChanged.Unsubscribe(this, &SettingsController::OnFXEffectsSliderChange);
}

void SettingsController::OnMusicSliderChange(float value) {
    // Saved before the event is raised, because AudioManager takes the volume from GameData and
    // would otherwise apply the old one.
    GameData::SetBackgroundSoundVolume(value);
    OnMusicChanged.Raise();
}

void SettingsController::OnFXEffectsSliderChange(float value) {
    GameData::SetMasterVolume(value);
    OnFXMusicChanged.Raise();
}

void SettingsController::OnControlsChange(int index) {
    size_t count = ControlsSelectedButtons.size();
    // A mode chosen by keys or pad: the pressed button gives way to its chosen twin, and the focus
    // goes with it instead of falling back to the top of the card.
    engine::FocusNavigator& navigator = engine::FocusNavigator::Get();
    bool focusOnAMode = false;
    if (const engine::Selectable* focused = navigator.focused())
        for (const auto* buttons : {&ControlsSelectedButtons, &ControlsNotSelectedButtons})
            for (const auto& button : *buttons)
                if (button && &focused->gameObject() == button.Get()) focusOnAMode = true;
    for (size_t i = 0; i < count; ++i) {
        if (ControlsSelectedButtons[i]) ControlsSelectedButtons[i]->SetActive(false);
        if (i < ControlsNotSelectedButtons.size() && ControlsNotSelectedButtons[i])
            ControlsNotSelectedButtons[i]->SetActive(true);
    }
    // A stored mode outside the buttons (a damaged value) marks nothing but is still applied.
    if (index >= 0 && static_cast<size_t>(index) < count) {
        if (ControlsSelectedButtons[index]) ControlsSelectedButtons[index]->SetActive(true);
        if (static_cast<size_t>(index) < ControlsNotSelectedButtons.size() && ControlsNotSelectedButtons[index])
            ControlsNotSelectedButtons[index]->SetActive(false);
    }
    if (focusOnAMode && index >= 0 && static_cast<size_t>(index) < count && ControlsSelectedButtons[index])
        navigator.Focus(ControlsSelectedButtons[index]->GetComponent<engine::Button>());
    GameData::SetDefaultControlMode(index);
    if (GUIManager* hud = GUIManager::Agent.Get()) hud->ApplyControlMode();
}

}  // namespace game
