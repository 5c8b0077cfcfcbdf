#include "game/hud/GUIManager.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/persistence/GameData.h"
#include "game/localisation/LocalNumbers.h"

namespace game {

engine::Ref<GUIManager> GUIManager::Agent;

void GUIManager::OnCreate() { Agent.Reset(this); }

void GUIManager::OnEnable() { ApplyControlMode(); }

void GUIManager::OnStart() {
    if (ManagersContainer* container = ManagersContainer::Instance())
        _tempLevelData = &container->TempLevelDataManager();
    // The event reports only later changes, so the count so far is shown first.
    RefreshCrashText();
    if (_tempLevelData) _tempLevelData->OnCrashCountChange.Subscribe(this, &GUIManager::RefreshCrashText);
}

void GUIManager::OnDestroy() {
    if (_tempLevelData) _tempLevelData->OnCrashCountChange.Unsubscribe(this, &GUIManager::RefreshCrashText);
}

void GUIManager::ApplyControlMode() {
    // Mode 1 means tilt; any other value shows the buttons.
    bool tilt = GameData::GetDefaultControlMode() == 1;
    if (InputButtons) InputButtons->SetActive(!tilt);
    if (InputTilt) InputTilt->SetActive(tilt);
}

void GUIManager::AddTotalCrashes() {
    if (_tempLevelData) _tempLevelData->IncrementCrashCount();
    RefreshCrashText();
}

void GUIManager::RefreshCrashText() {
    if (CrashText && _tempLevelData) CrashText->SetText(Localisationw::Scripts::LocalNumbers::Integer(_tempLevelData->TotalCrashes()));
}

void GUIManager::SetScoreText(const std::string& text) {
    if (ScoreText) ScoreText->SetText(text);
}

std::string GUIManager::ScoreTextValue() const { return ScoreText ? ScoreText->text() : std::string(); }

void GUIManager::HideFadedBanner(const engine::Ref<engine::SceneObject>& banner) {
    if (!banner || !banner->activeSelf()) return;
    auto* image = banner->GetComponent<engine::Image>();
    if (!image) return;
    glm::vec4 colour = image->color;
    // The fade animation lowers this alpha; until it reaches zero the banner is left alone.
    if (colour.a > 0.0f) return;
    banner->SetActive(false);
    // 100, not 1: the fade animation starts from its own first key anyway.
    colour.a = 100.0f;
    // With alpha left at 0, a banner shown again could be hidden by the next check before its
    // animation had written a new value.
    image->color = colour;
}

void GUIManager::OnFrame() {
    HideFadedBanner(FrontFlipGUI);
    HideFadedBanner(BackFlipGUI);
    HideFadedBanner(CheckpointGUI);
}

}  // namespace game
