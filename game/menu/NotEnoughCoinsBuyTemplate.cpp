#include "game/menu/NotEnoughCoinsBuyTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/infrastructure/factory/NotEnoughCoinsToBuyWindow.h"
#include "game/menu/look/MenuLook.h"

namespace game {

engine::Template MakeNotEnoughCoinsBuyTemplate() {
    return engine::Template("NotEnoughCoinsToBuyWindow", [](engine::Transform* parent) -> engine::SceneObject& {
        using namespace look;
        auto& root = engine::SceneObject::Create("NotEnoughCoinsToBuyWindow", parent);
        Rect(root).Place({0.5f, 0.5f}, {0.0f, 0.0f}, {880.0f, 200.0f});
        auto& group = root.AddComponent<engine::CanvasGroup>();
        // A message, not a dialog: taps go through to the garage under it.
        group.blocksRaycasts = false;
        group.interactable = false;
        auto& card = Panel(root.transform(), "Card", {}, {0.42f, 0.09f, 0.08f, 0.96f});
        Rect(card).Stretch();
        Picture(card.transform(), "Coin", {{0.0f, 0.5f}, {100.0f, 0.0f}, {100.0f, 100.0f}}, White, "UI/Coin");
        Words(card.transform(), "Message", "NOT ENOUGH COINS", {{0.5f, 0.5f}, {60.0f, 0.0f}, {680.0f, 120.0f}}, 56.0f, White, true);
        auto& window = root.AddComponent<NotEnoughCoinsToBuyWindow>();
        window._opacityGroup = &group;
        return root;
    });
}

}  // namespace game
