#pragma once
// Small builders for the level scene's screens: canvases, panels, labels, buttons and sliders
// placed by anchor and centre on the 1920x1080 reference canvas (y up). Labels that show words
// are authored with their language key and localised when they start.
#include <string>

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
class Transform;
class Text;
class Image;
class Button;
class Slider;
}  // namespace engine

namespace game::ui {

namespace Anchor {
inline constexpr glm::vec2 Centre{0.5f, 0.5f};
inline constexpr glm::vec2 Top{0.5f, 1.0f};
inline constexpr glm::vec2 TopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 TopRight{1.0f, 1.0f};
inline constexpr glm::vec2 Bottom{0.5f, 0.0f};
inline constexpr glm::vec2 BottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 BottomRight{1.0f, 0.0f};
inline constexpr glm::vec2 Left{0.0f, 0.5f};
inline constexpr glm::vec2 Right{1.0f, 0.5f};
}  // namespace Anchor

namespace Colours {
inline constexpr glm::vec4 Panel{0.10f, 0.13f, 0.16f, 0.92f};
inline constexpr glm::vec4 Backdrop{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 HudPlate{0.05f, 0.07f, 0.09f, 0.45f};
inline constexpr glm::vec4 Primary{0.98f, 0.62f, 0.12f, 1.0f};
inline constexpr glm::vec4 Secondary{0.22f, 0.55f, 0.85f, 1.0f};
inline constexpr glm::vec4 Danger{0.85f, 0.25f, 0.22f, 1.0f};
inline constexpr glm::vec4 Good{0.25f, 0.72f, 0.32f, 1.0f};
inline constexpr glm::vec4 Control{1.0f, 1.0f, 1.0f, 0.35f};
inline constexpr glm::vec4 Text{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 Gold{1.0f, 0.84f, 0.25f, 1.0f};
}  // namespace Colours

// A root canvas at the reference resolution.
engine::SceneObject& Canvas(const std::string& name, int sortingOrder = 0);
// An empty rectangle that fills its parent (a screen of the canvas).
engine::SceneObject& Screen(engine::Transform& parent, const std::string& name);
// A rectangle placed at `anchor` of its parent, centred `offset` from it.
engine::SceneObject& Rect(engine::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                          glm::vec2 size);
engine::Image& Panel(engine::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                     glm::vec2 size, glm::vec4 colour, const char* sprite = "UI/Panel");
// A full-screen tinted image that also catches stray touches.
engine::Image& Backdrop(engine::Transform& parent, const std::string& name, glm::vec4 colour);
// `key` is a language key: the label shows its words in the player's language.
engine::Text& WordLabel(engine::Transform& parent, const std::string& name, const std::string& key, glm::vec2 anchor,
                        glm::vec2 offset, glm::vec2 size, float fontSize, glm::vec4 colour = Colours::Text);
// A label for numbers, times and other text that is not a language key.
engine::Text& ValueLabel(engine::Transform& parent, const std::string& name, const std::string& text,
                         glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, float fontSize,
                         glm::vec4 colour = Colours::Text);
// A button with a word label (empty key: no label).
engine::Button& Button(engine::Transform& parent, const std::string& name, const std::string& key, glm::vec2 anchor,
                       glm::vec2 offset, glm::vec2 size, glm::vec4 colour, float fontSize = 44.0f);
// A round control button showing a symbol glyph (arrows and triangles from the UI font).
engine::Button& ControlButton(engine::Transform& parent, const std::string& name, const std::string& glyph,
                              glm::vec2 anchor, glm::vec2 offset, float diameter);
// A 0..1 slider with a fill and a knob.
engine::Slider& Slider(engine::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                       glm::vec2 size);

}  // namespace game::ui
