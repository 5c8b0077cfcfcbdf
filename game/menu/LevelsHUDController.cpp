#include "game/menu/LevelsHUDController.h"

#include "engine/ui/Image.h"
#include "game/level/LevelFile.h"
#include "game/localisation/Localisation.h"
#include "game/persistence/GameData.h"

namespace game {

namespace {

// A null parent gives null, so lookups can be chained and a button with missing children just
// skips those parts.
engine::Transform* ChildAt(engine::Transform* parent, int index) {
    return parent && index < parent->childCount() ? parent->GetChild(index) : nullptr;
}

}  // namespace

void LevelsHUDController::OnStart() {
    // The first level is always playable, also on a fresh installation.
    GameData::SetLevelUnlockStatus(0);
    CheckLevelUnlockStatus();
    // Back from a level scene whose level could not be loaded.
    if (LevelFile::WasRefused(GameData::CurrentLevel)) ShowRefused(GameData::CurrentLevel);
}

void LevelsHUDController::CheckLevelUnlockStatus() {
    for (int i = 0; i < static_cast<int>(mLevels.size()); ++i) DrawLevel(i, GameData::GetLevelUnlockStatus(i) != 0);
}

void LevelsHUDController::DrawLevel(int index, bool unlocked) {
    if (!mLevels[index]) return;
    engine::Transform* content = ChildAt(&mLevels[index]->transform(), 0);
    engine::Transform* backgroundHolder = ChildAt(content, 1);
    engine::Transform* lockOverlay = ChildAt(content, 2);
    engine::Transform* iconHolder = ChildAt(content, 3);

    if (lockOverlay) lockOverlay->gameObject().SetActive(!unlocked);
    if (auto* background = ChildAt(backgroundHolder, 0))
        if (auto* image = background->gameObject().GetComponent<engine::Image>())
            image->material = unlocked ? nullptr : GreyScaleMaterial;
    if (auto* iconObject = ChildAt(iconHolder, 0))
        if (auto* icon = iconObject->gameObject().GetComponent<engine::Image>())
            icon->SetSprite(unlocked ? UnlockSprite : LockSprite);
    const char* state = unlocked ? (LevelFile::WasRefused(index) ? "CANNOT LOAD" : "PLAY") : "LOCKED";
    if (index < static_cast<int>(ButtonText.size()) && ButtonText[index])
        ButtonText[index]->SetText(Localisationw::Scripts::Localisation::GetString(state, &gameObject()));
}

void LevelsHUDController::ShowRefused(int index) {
    if (RefusedNotice) RefusedNotice->SetActive(true);
    if (index >= 0 && index < static_cast<int>(mLevels.size())) DrawLevel(index, GameData::GetLevelUnlockStatus(index) != 0);
}

void LevelsHUDController::OnLevelClick(int index) {
    if (RefusedNotice) RefusedNotice->SetActive(false);
    if (GameData::GetLevelUnlockStatus(index) == 0) return;
    GameData::CurrentLevel = index;
    if (LevelsGUI) LevelsGUI->SetActive(false);
    if (GarageGUI) GarageGUI->SetActive(true);
}

}  // namespace game
