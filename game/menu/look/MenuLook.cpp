#include "game/menu/look/MenuLook.h"

#include "engine/text/FontAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMirror.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/localisation/QLocalization.h"

namespace game::look {

namespace {

constexpr const char* BoldFont = "Fonts/DejaVuSans-Bold";
// The smallest a label may shrink to, as a share of its authored size: still readable on a phone.
constexpr float MinimumFontShare = 0.55f;

void Apply(engine::RectTransform& rect, const Place& place) { rect.Place(place.anchor, place.position, place.size); }

}  // namespace

// Reuses a rectangle the object already has and adds one otherwise, so it can be called again on
// the same object, as Panel and Blocker do after Picture.
engine::RectTransform& Rect(engine::SceneObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) return *rect;
    return object.AddComponent<engine::RectTransform>();
}

// Created without a parent, so it stands at the root of the scene.
engine::SceneObject& Canvas(const std::string& name, int sortingOrder) {
    auto& object = engine::SceneObject::Create(name);
    Rect(object);
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return object;
}

engine::SceneObject& Group(engine::Transform& parent, const std::string& name, const Place& place) {
    auto& object = engine::SceneObject::Create(name, &parent);
    Apply(Rect(object), place);
    return object;
}

// Follows the parent's size instead of a fixed Place, which suits whole-screen windows.
engine::SceneObject& Stretched(engine::Transform& parent, const std::string& name) {
    auto& object = engine::SceneObject::Create(name, &parent);
    Rect(object).Stretch();
    return object;
}

engine::Image& Picture(engine::Transform& parent, const std::string& name, const Place& place, glm::vec4 color,
                       const std::string& sprite) {
    auto& image = Group(parent, name, place).AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteLibrary::Get(sprite));
    image.color = color;
    return image;
}

// Two pictures, one inside the other: the outer has the edge colour and the inner the panel
// colour. The outer object is returned, so its first child is the fill, and whatever the caller
// adds comes after it.
engine::SceneObject& Panel(engine::Transform& parent, const std::string& name, const Place& place, glm::vec4 color) {
    auto& edge = Picture(parent, name, place, PanelEdge, "UI/Panel");
    auto& fill = Picture(edge.transform(), "Fill", {}, color, "UI/Panel");
    auto& fillRect = Rect(fill.gameObject());
    fillRect.Stretch();
    // On a stretched rectangle the size is relative to the parent, so a 900 by 480 panel gets an
    // 894 by 474 fill and the rest shows as the edge.
    fillRect.sizeDelta = {-6.0f, -6.0f};
    fill.raycastTarget = false;
    return edge.gameObject();
}

namespace {

template <class LabelType>
LabelType& MakeLabel(engine::Transform& parent, const std::string& name, const Place& place, float fontSize, glm::vec4 color,
                     bool bold) {
    auto& label = Group(parent, name, place).AddComponent<LabelType>();
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetWrap(false);
    // Longer words in other languages shrink the label rather than spill out of its box.
    label.SetBestFit(fontSize * MinimumFontShare);
    label.color = color;
    if (bold) label.SetFont(engine::FontLibrary::Load(BoldFont));
    return label;
}

}  // namespace

engine::RTLText& Words(engine::Transform& parent, const std::string& name, const std::string& key, const Place& place,
                       float fontSize, glm::vec4 color, bool bold) {
    auto& label = MakeLabel<engine::RTLText>(parent, name, place, fontSize, color, bold);
    // The key is not handed to the translating component; the label's text is where it is stored.
    label.SetText(key);
    label.gameObject().AddComponent<Localisationw::Scripts::QLocalization>();
    return label;
}

// Leaves the text unset for the calling code to write; the flag marks the label as one whose words
// are not looked up.
engine::RTLText& ManualWords(engine::Transform& parent, const std::string& name, const Place& place, float fontSize,
                             glm::vec4 color, bool bold) {
    auto& label = MakeLabel<engine::RTLText>(parent, name, place, fontSize, color, bold);
    label.gameObject().AddComponent<Localisationw::Scripts::QLocalization>()._manualTranslation = true;
    return label;
}

engine::Text& Plain(engine::Transform& parent, const std::string& name, const std::string& text, const Place& place,
                    float fontSize, glm::vec4 color, bool bold) {
    auto& label = MakeLabel<engine::Text>(parent, name, place, fontSize, color, bold);
    label.SetText(text);
    label.raycastTarget = false;
    return label;
}

// The caption is 24 units narrower and 8 lower than the button and sits 2 above its centre: a 300
// by 104 button has a 276 by 96 caption.
engine::Button& TextButton(engine::Transform& parent, const std::string& name, const std::string& key,
                           const Place& place, glm::vec4 color, float fontSize) {
    auto& image = Picture(parent, name, place, color, "UI/Button");
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = &image;
    const Place captionPlace{{0.5f, 0.5f}, {0.0f, 2.0f}, place.size - glm::vec2(24.0f, 8.0f)};
    // Both branches name the child "Caption" and make it the first child, so code that fills the
    // caption later finds it the same way. Plain already ignores pointers; Words does not, so it
    // is switched off here.
    if (key.empty()) Plain(image.transform(), "Caption", "", captionPlace, fontSize);
    else Words(image.transform(), "Caption", key, captionPlace, fontSize, White, true).raycastTarget = false;
    return button;
}

// The icon's box is 55 percent of the button: a 120 unit button holds a 66 unit icon. The icon
// keeps its proportions within that box.
engine::Button& IconButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                           const Place& place, glm::vec4 color) {
    auto& image = Picture(parent, name, place, color, "UI/Circle");
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = &image;
    auto& icon = Picture(image.transform(), "Icon", {{0.5f, 0.5f}, {0.0f, 0.0f}, place.size * 0.55f}, White, sprite);
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    return button;
}

engine::Button& BackButton(engine::Transform& parent) {
    auto& button = IconButton(parent, "Back", "UI/Arrow", {{0.0f, 1.0f}, {50.0f, -40.0f}, {120.0f, 120.0f}}, Muted);
    // The kit's arrow points right; mirrored, it points back.
    button.transform().GetChild(0)->SetLocalScale({-1.0f, 1.0f, 1.0f});
    // Where words read right to left, back points the other way.
    button.transform().GetChild(0)->gameObject().AddComponent<engine::DirectionalIcon>();
    return button;
}

// Picture places the rectangle first, so Stretch has to follow it to cover the parent.
engine::SceneObject& Blocker(engine::Transform& parent, const std::string& name, glm::vec4 color) {
    auto& image = Picture(parent, name, {}, color);
    Rect(image.gameObject()).Stretch();
    return image.gameObject();
}

ModalWindow Modal(engine::Transform& parent, const std::string& name, glm::vec2 cardSize, const std::string& cardName) {
    auto& window = Stretched(parent, name);
    Blocker(window.transform(), "Shade");
    auto& card = Panel(window.transform(), cardName, {{0.5f, 0.5f}, {0.0f, 0.0f}, cardSize});
    return {window, card};
}

engine::Slider& ValueSlider(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
    auto& track = Picture(parent, name, {{0.5f, 0.5f}, at, size}, {1.0f, 1.0f, 1.0f, 0.22f}, "UI/Bar");
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    auto& fill = Picture(track.transform(), "Fill", {}, Ember, "UI/Bar");
    auto& fillRect = Rect(fill.gameObject());
    fillRect.Stretch();
    fill.raycastTarget = false;
    auto& knob = Picture(track.transform(), "Knob", {{1.0f, 0.5f}, {0.0f, 0.0f}, glm::vec2(size.y * 1.7f)}, White, "UI/Knob");
    knob.raycastTarget = false;
    // Centred on the value, so the knob stays under the finger that drags it.
    Rect(knob.gameObject()).pivot = {0.5f, 0.5f};
    slider.fillRect = &fillRect;
    slider.handleRect = &Rect(knob.gameObject());
    slider.targetGraphic = &knob;
    slider.SetRange(0.0f, 1.0f);
    return slider;
}

}  // namespace game::look
