#pragma once
// The level-select panel: every level shown as playable or locked; a click on a playable level
// chooses it and opens the garage.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RTLText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIMaterial.h"

namespace game {

class LevelsHUDController : public engine::Component {
public:
    static inline engine::Ref<LevelsHUDController> Agent;

    // Set in the scene. Element n of mLevels and ButtonText belongs to level n. Each level button
    // is laid out as: content (child 0) holding [1] a holder of the background image, [2] the lock
    // overlay and [3] a holder of the icon image.
    std::vector<engine::Ref<engine::SceneObject>> mLevels;
    std::vector<engine::Ref<engine::RTLText>> ButtonText;
    engine::Ref<engine::SceneObject> LevelsGUI;
    engine::Ref<engine::SceneObject> GarageGUI;
    // Shown when a chosen level could not be loaded; hidden at the next click.
    engine::Ref<engine::SceneObject> RefusedNotice;
    const engine::UIMaterial* GreyScaleMaterial = nullptr;
    engine::SpriteRef LockSprite;
    engine::SpriteRef UnlockSprite;

    void OnCreate() override { Agent = this; }
    void OnEnable() override { CheckLevelUnlockStatus(); }
    void OnStart() override;

    void OnLevelClick(int index);
    void UpdateUI() { CheckLevelUnlockStatus(); }
    // Back from a level whose file was refused: the notice, and the card says so.
    void ShowRefused(int index);

private:
    void CheckLevelUnlockStatus();
    void DrawLevel(int index, bool unlocked);
};

}  // namespace game
