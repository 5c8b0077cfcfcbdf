#include "game/hud/UiKit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocalisedUIText.h"

namespace game::ui {

namespace {
// The smallest a label may shrink to, as a share of its authored size: still readable on a phone.
constexpr float MinimumFontShare = 0.55f;
// The localised-label component turns the key into the player's words when it starts.
void Localise(engine::Text& label) { label.gameObject().AddComponent<Localisationw::Scripts::LocalisedUIText>(); }
}  // namespace

// The root of a UI tree: it is the one object here created without a parent, so its place among
// other canvases comes from sortingOrder.
engine::SceneObject& Canvas(const std::string& name, int sortingOrder) {
    auto& root = engine::SceneObject::Create(name);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return root;
}

engine::SceneObject& Screen(engine::Transform& parent, const std::string& name) {
    auto& object = engine::SceneObject::Create(name, &parent);
    // Stretched rather than placed, so children can anchor to the edges and corners of the whole
    // parent area.
    object.AddComponent<engine::RectTransform>().Stretch();
    return object;
}

engine::SceneObject& Rect(engine::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                          glm::vec2 size) {
    auto& object = engine::SceneObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.Place(anchor, offset, size);
    // The pivot is the middle, so an offset places the centre of the rectangle and not a corner. A
    // 300 wide plate at x = 170 from the left edge covers 20 to 320.
    rect.pivot = {0.5f, 0.5f};
    return object;
}

engine::Image& Panel(engine::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                     glm::vec2 size, glm::vec4 colour, const char* sprite) {
    auto& image = Rect(parent, name, anchor, offset, size).AddComponent<engine::Image>();
    // A null name skips the lookup and leaves the image as it was created.
    if (sprite) image.SetSprite(engine::SpriteLibrary::Get(sprite));
    image.color = colour;
    return image;
}

engine::Image& Backdrop(engine::Transform& parent, const std::string& name, glm::vec4 colour) {
    auto& image = Screen(parent, name).AddComponent<engine::Image>();
    image.color = colour;
    return image;
}

engine::Text& ValueLabel(engine::Transform& parent, const std::string& name, const std::string& text,
                         glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, float fontSize, glm::vec4 colour) {
    auto& label = Rect(parent, name, anchor, offset, size).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::HorizontalAlignment::Center);
    // Wraps between words and shrinks (down to a readable size) rather than spill out of its box.
    label.SetBestFit(fontSize * MinimumFontShare);
    label.color = colour;
    return label;
}

engine::Text& WordLabel(engine::Transform& parent, const std::string& name, const std::string& key, glm::vec2 anchor,
                        glm::vec2 offset, glm::vec2 size, float fontSize, glm::vec4 colour) {
    // The key goes in as the label's text, the only place where it is handed over, so the text
    // must be set before the localising component starts.
    engine::Text& label = ValueLabel(parent, name, key, anchor, offset, size, fontSize, colour);
    Localise(label);
    return label;
}

engine::Button& Button(engine::Transform& parent, const std::string& name, const std::string& key, glm::vec2 anchor,
                       glm::vec2 offset, glm::vec2 size, glm::vec4 colour, float fontSize) {
    engine::Image& image = Panel(parent, name, anchor, offset, size, colour, "UI/Button");
    auto& button = image.gameObject().AddComponent<engine::Button>();
    // The button and its image share one object, and this tells the button which graphic is its
    // own.
    button.targetGraphic.Reset(&image);
    // An empty key makes a button without words, for callers that draw their own sign on it.
    // Otherwise the label is a little smaller than the button: 360 by 120 leaves 336 by 112.
    if (!key.empty())
        WordLabel(image.transform(), "Label", key, Anchor::Centre, {0, 0}, size - glm::vec2(24, 8), fontSize);
    return button;
}

engine::Button& ControlButton(engine::Transform& parent, const std::string& name, const std::string& glyph,
                              glm::vec2 anchor, glm::vec2 offset, float diameter) {
    engine::Image& image = Panel(parent, name, anchor, offset, {diameter, diameter}, Colours::Control, "UI/Circle");
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.targetGraphic.Reset(&image);
    // The symbol is a glyph, not a key, so it skips localisation. Its sizes follow the diameter:
    // 230 gives a box of 184 and a font size of 96.6.
    ValueLabel(image.transform(), "Symbol", glyph, Anchor::Centre, {0, 0}, glm::vec2(diameter * 0.8f), diameter * 0.42f,
               {1, 1, 1, 0.9f});
    return button;
}

engine::Slider& Slider(engine::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                       glm::vec2 size) {
    // The track carries the slider itself; the fill and the knob are its children and are only
    // moved by it.
    engine::Image& track = Panel(parent, name, anchor, offset, size, {1, 1, 1, 0.25f}, "UI/Bar");
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    auto& fill = engine::SceneObject::Create("Fill", &track.transform());
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    fillRect.Stretch();
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.SetSprite(engine::SpriteLibrary::Get("UI/Bar"));
    fillImage.color = Colours::Primary;
    // The fill and the knob ignore pointer hits, leaving the track, which holds the slider, to
    // receive them.
    fillImage.raycastTarget = false;
    // The knob is a square 1.6 times the track's height, so it stands out above and below: a track
    // 20 high gets a knob of 32.
    auto& handle = Panel(track.transform(), "Knob", {1.0f, 0.5f}, {0, 0}, glm::vec2(size.y * 1.6f), {1, 1, 1, 1},
                         "UI/Knob");
    handle.raycastTarget = false;
    slider.fillRect.Reset(&fillRect);
    slider.handleRect.Reset(&handle.rectTransform());
    // The knob, not the track, is the graphic that stands for the slider's state.
    slider.targetGraphic.Reset(&handle);
    // Values run from 0 to 1; a caller with another scale has to convert or set its own range.
    slider.SetRange(0.0f, 1.0f);
    return slider;
}

}  // namespace game::ui
