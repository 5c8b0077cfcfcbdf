#include "game/hud/LoadingScreenTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/LevelTitle.h"
#include "game/hud/UiKit.h"
#include "game/infrastructure/LoadingScreen.h"

namespace game {

namespace {
// Above the scenes' canvases and the developer panel: nothing of the scene being left shows through.
constexpr int LoadingSortingOrder = 100;
constexpr glm::vec4 PlateColour{0.05f, 0.06f, 0.08f, 1.0f};
}  // namespace

engine::Template MakeLoadingScreenTemplate() {
    return engine::Template("LoadingScreen", [](engine::Transform* parent) -> engine::SceneObject& {
        auto& root = engine::SceneObject::Create("LoadingScreen", parent);
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>().sortingOrder = LoadingSortingOrder;
        auto& screen = root.AddComponent<LoadingScreen>();
        engine::Image& plate = ui::Backdrop(root.transform(), "Plate", PlateColour);
        ui::WordLabel(plate.transform(), "Label", "LOADING", ui::Anchor::Centre, {0, -40}, {1000, 110}, 72);
        engine::Text& title = ui::ValueLabel(plate.transform(), "LevelTitle", "", ui::Anchor::Centre, {0, 80},
                                             {1200, 80}, 52, ui::Colours::Gold);
        title.gameObject().AddComponent<LevelTitle>();
        title.gameObject().SetActive(false);
        screen.levelTitle.Reset(&title.gameObject());
        return root;
    });
}

}  // namespace game
