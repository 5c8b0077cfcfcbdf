#pragma once
// The menus' look in one place: colours, fonts and the few kinds of widget every screen is made
// of (panels, labels, buttons, icons). Screens are laid out on the 1920x1080 reference canvas,
// which keeps its height on every screen; anything that must stay visible at 4:3 sits within the
// middle 1440 units or hangs from an edge.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RTLText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::look {

// Colours.
inline constexpr glm::vec4 Night{0.07f, 0.09f, 0.16f, 1.0f};
inline constexpr glm::vec4 Dusk{0.13f, 0.17f, 0.29f, 1.0f};
inline constexpr glm::vec4 PanelColor{0.11f, 0.15f, 0.26f, 0.94f};
inline constexpr glm::vec4 PanelEdge{0.26f, 0.33f, 0.52f, 1.0f};
inline constexpr glm::vec4 Ember{1.0f, 0.55f, 0.12f, 1.0f};
inline constexpr glm::vec4 Go{0.24f, 0.80f, 0.36f, 1.0f};
inline constexpr glm::vec4 Sky{0.25f, 0.62f, 0.95f, 1.0f};
inline constexpr glm::vec4 Muted{0.42f, 0.46f, 0.56f, 1.0f};
inline constexpr glm::vec4 Gold{1.0f, 0.82f, 0.25f, 1.0f};
inline constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 Shade{0.0f, 0.0f, 0.0f, 0.62f};
inline constexpr glm::vec4 Clear{0.0f, 0.0f, 0.0f, 0.0f};

// Where a rectangle hangs from its parent.
struct Place {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

engine::RectTransform& Rect(engine::SceneObject& object);
// A root canvas for a scene's screens.
engine::SceneObject& Canvas(const std::string& name, int sortingOrder = 0);
// An empty rectangle (a group of widgets, a panel that switches on and off).
engine::SceneObject& Group(engine::Transform& parent, const std::string& name, const Place& place);
engine::SceneObject& Stretched(engine::Transform& parent, const std::string& name);
// A flat or sprite-drawn image.
engine::Image& Picture(engine::Transform& parent, const std::string& name, const Place& place, glm::vec4 color,
                       const std::string& sprite = "UI/White");
// A rounded panel with a thin lighter edge.
engine::SceneObject& Panel(engine::Transform& parent, const std::string& name, const Place& place,
                           glm::vec4 color = PanelColor);
// Words: authored with their key, translated when they start and again at every language load,
// shaped right to left with the Arabic font while the language is Arabic.
engine::RTLText& Words(engine::Transform& parent, const std::string& name, const std::string& key, const Place& place,
                       float fontSize, glm::vec4 color = White, bool bold = false);
// Words that code writes (level states, "Level 3"): the language's font and shaping, no lookup.
engine::RTLText& ManualWords(engine::Transform& parent, const std::string& name, const Place& place, float fontSize,
                             glm::vec4 color = White, bool bold = false);
// Numbers and names that are the same in every language.
engine::Text& Plain(engine::Transform& parent, const std::string& name, const std::string& text, const Place& place,
                    float fontSize, glm::vec4 color = White, bool bold = true);
// A rounded button with a localised caption (its first child); an empty key gives a caption
// without words, for a number or an icon.
engine::Button& TextButton(engine::Transform& parent, const std::string& name, const std::string& key,
                           const Place& place, glm::vec4 color, float fontSize = 44.0f);
// A round button holding an icon (back arrow, settings...).
engine::Button& IconButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                           const Place& place, glm::vec4 color);
// The round "back" button in a screen's top-left corner.
engine::Button& BackButton(engine::Transform& parent);
// A picture that takes every pointer, laid over a whole screen behind a dialog.
engine::SceneObject& Blocker(engine::Transform& parent, const std::string& name, glm::vec4 color = Shade);
// A window over the whole screen: a shade that takes every pointer ("Shade") and a card of
// `cardSize` in its middle.
struct ModalWindow {
    engine::SceneObject& window;
    engine::SceneObject& card;
};
ModalWindow Modal(engine::Transform& parent, const std::string& name, glm::vec2 cardSize,
                  const std::string& cardName = "Card");

// A 0..1 slider: a bar, its fill and a knob, centred `at` its parent's middle.
engine::Slider& ValueSlider(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size);

}  // namespace game::look
