#include "game/cheats/CheatsLook.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Text.h"
#include "game/cheats/CheatsInputButton.h"
#include "game/hud/UiKit.h"

namespace game::cheats::look {

engine::Button& Button(engine::Transform& parent, const std::string& name, const std::string& caption,
                       const Place& place, glm::vec4 colour, float fontSize) {
    engine::Button& button = game::look::TextButton(parent, name, "", place, colour, fontSize);
    if (engine::Transform* label = button.transform().Find("Caption"))
        if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->SetText(caption);
    return button;
}

CheatsInputButton& HoldButton(engine::Transform& parent, const std::string& name, const std::string& glyph,
                              glm::vec2 anchor, glm::vec2 position, float diameter, HoldInput also) {
    engine::Button& button = game::ui::ControlButton(parent, name, glyph, anchor, position, diameter);
    auto& hold = button.gameObject().AddComponent<CheatsInputButton>();
    hold._key = also.key;
    hold._padAxis = also.padAxis;
    hold._padSign = also.padSign;
    return hold;
}

void Focus(const WindowParts& window, engine::Button& first) {
    window.root->AddComponent<engine::FocusScope>().startFocus.emplace_back(&first);
}

WindowParts Window(engine::Transform& parent, const std::string& name, const std::string& title, const Place& place) {
    auto& window = game::look::Stretched(parent, name);
    game::look::Blocker(window.transform(), "Shade");
    auto& panel = game::look::Panel(window.transform(), "Panel", place, CheatPanelColour);
    game::look::Plain(panel.transform(), "Title", title, {{0.5f, 1.0f}, {0.0f, -60.0f}, {place.size.x - 200.0f, 80.0f}},
                      52.0f, game::look::Gold);
    return {&window, &panel};
}

void PlaceInGrid(engine::SceneObject& object, int index) {
    constexpr glm::vec2 Cell{400.0f, 100.0f};
    constexpr float Gap = 20.0f;
    const int column = index % 2, row = index / 2;
    // Hung from the root's top edge: x is the cell's centre, y its top edge.
    const glm::vec2 at{(column == 0 ? -0.5f : 0.5f) * (Cell.x + Gap), -row * (Cell.y + Gap)};
    game::look::Rect(object).Place({0.5f, 1.0f}, at, Cell);
}

}  // namespace game::cheats::look
