#pragma once
// The cheat panel's widgets, in the game's UI kit with a colour of their own so a developer
// never mistakes them for the game's screens. Captions are plain developer text, not language
// keys: the panel is the same in every language.
#include <string>

#include <glm/glm.hpp>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "game/menu/look/MenuLook.h"

namespace game::cheats {
class CheatsInputButton;
}

namespace game::cheats::look {

using game::look::Place;

inline constexpr glm::vec4 CheatColour{0.58f, 0.24f, 0.72f, 1.0f};
inline constexpr glm::vec4 CheatPanelColour{0.14f, 0.09f, 0.20f, 0.95f};

engine::Button& Button(engine::Transform& parent, const std::string& name, const std::string& caption,
                       const Place& place, glm::vec4 colour = CheatColour, float fontSize = 36.0f);
// What else holds a hold button: a key, and a pad axis pushed in the direction of `padSign`.
struct HoldInput {
    engine::KeyCode key = engine::KeyCode::None;
    engine::GamepadAxis padAxis = engine::GamepadAxis::Count;
    float padSign = 1.0f;
};
// A round button that acts while held, by a finger or by `also`.
CheatsInputButton& HoldButton(engine::Transform& parent, const std::string& name, const std::string& glyph,
                              glm::vec2 anchor, glm::vec2 position, float diameter, HoldInput also);
// A titled panel over a shade that takes stray touches; the window's root fills the screen and
// is the panel in front for the keyboard and the gamepad (see Focus below).
struct WindowParts {
    engine::SceneObject* root;
    engine::SceneObject* panel;
};
WindowParts Window(engine::Transform& parent, const std::string& name, const std::string& title, const Place& place);

// Keyboard and gamepad walk the window's buttons, starting on `first`.
void Focus(const WindowParts& window, engine::Button& first);

// Places the `index`-th of a column of two-wide rows under a window's root.
void PlaceInGrid(engine::SceneObject& object, int index);

}  // namespace game::cheats::look
