#include "game/infrastructure/LoadingScreen.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace game {

void LoadingScreen::ShowLevelTitle(bool shown) {
    if (auto* title = levelTitle.Get()) title->SetActive(shown);
}

void LoadingScreen::Close() {
    engine::Destroy(gameObject());
}

}  // namespace game
