#include "app/sim/showcase/ShowcaseUIPanel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RTLText.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

const glm::vec4 kNavy{0.10f, 0.13f, 0.20f, 0.94f};
const glm::vec4 kOrange{1.0f, 0.55f, 0.12f, 1.0f};
const glm::vec4 kGreen{0.25f, 0.78f, 0.42f, 1.0f};
const glm::vec4 kTrack{0.28f, 0.32f, 0.42f, 1.0f};

// A child rectangle placed from the parent's top-left corner, y counted downwards.
SceneObject& Child(const std::string& name, Transform& parent, glm::vec2 topLeft, glm::vec2 size) {
    auto& object = SceneObject::Create(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
    rect.pivot = {0.0f, 1.0f};
    rect.anchoredPosition = {topLeft.x, -topLeft.y};
    rect.sizeDelta = size;
    return object;
}

Image& AddImage(SceneObject& object, const char* sprite, glm::vec4 color) {
    auto& image = object.AddComponent<Image>();
    image.SetSprite(SpriteLibrary::Get(sprite));
    image.color = color;
    return image;
}

Text& AddLabel(SceneObject& object, const std::string& text, float size, HorizontalAlignment align) {
    auto& label = object.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(align, VerticalAlignment::Middle);
    return label;
}

Button& MakeButton(Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 color,
                   const std::string& caption) {
    auto& object = Child(name, parent, at, size);
    AddImage(object, "UI/Button", color);
    auto& button = object.AddComponent<Button>();
    auto& label = SceneObject::Create(name + " Label", &object.transform());
    label.AddComponent<RectTransform>().Stretch();
    label.GetComponent<RectTransform>()->anchoredPosition = {0.0f, 4.0f};   // sits on the face, above the lip
    AddLabel(label, caption, 40, HorizontalAlignment::Center).color = {1, 1, 1, 1};
    return button;
}

Slider& MakeSlider(Transform& parent, glm::vec2 at) {
    auto& object = Child("Slider", parent, at, {460, 44});
    auto& slider = object.AddComponent<Slider>();
    auto& track = SceneObject::Create("Track", &object.transform());
    track.AddComponent<RectTransform>().Stretch();
    track.GetComponent<RectTransform>()->sizeDelta = {0.0f, -20.0f};
    AddImage(track, "UI/Bar", kTrack);
    auto& fill = SceneObject::Create("Fill", &track.transform());
    fill.AddComponent<RectTransform>().Stretch();
    AddImage(fill, "UI/Bar", kOrange);
    auto& handle = SceneObject::Create("Handle", &track.transform());
    handle.AddComponent<RectTransform>().Place({0.0f, 0.5f}, {0.0f, 0.0f}, {64, 64});
    handle.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    AddImage(handle, "UI/Knob", {1, 1, 1, 1});
    slider.fillRect.Reset(fill.GetComponent<RectTransform>());
    slider.handleRect.Reset(handle.GetComponent<RectTransform>());
    slider.targetGraphic.Reset(handle.GetComponent<Image>());
    slider.SetValue(0.65f);
    return slider;
}

ScrollRect& MakeScrollView(Transform& parent, glm::vec2 at) {
    auto& view = Child("Scroll View", parent, at, {460, 150});
    AddImage(view, "UI/Panel", {0.16f, 0.20f, 0.29f, 1.0f});
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    auto& content = Child("Content", view.transform(), {0, 0}, {12 + 9 * 132, 150});
    scroll.content.Reset(content.GetComponent<RectTransform>());
    const char* icons[] = {"UI/Star", "UI/Coin", "UI/Unlock", "UI/Star", "UI/Lock", "UI/Lock", "UI/Lock", "UI/Lock", "UI/Lock"};
    for (int i = 0; i < 9; ++i) {
        const bool locked = i >= 4;
        auto& tile = Child("Level " + std::to_string(i + 1), content.transform(), {12.0f + i * 132.0f, 15}, {120, 120});
        Image& back = AddImage(tile, "UI/Button", locked ? glm::vec4(0.62f, 0.66f, 0.74f, 1) : kGreen);
        if (locked) back.material = UIMaterial::Greyscale();
        auto& icon = Child("Icon", tile.transform(), {26, 14}, {68, 68});
        AddImage(icon, icons[i], {1, 1, 1, 1}).preserveAspect = true;
        icon.GetComponent<Image>()->raycastTarget = false;
        auto& number = Child("Number", tile.transform(), {0, 78}, {120, 36});
        AddLabel(number, std::to_string(i + 1), 28, HorizontalAlignment::Center);
        tile.AddComponent<Button>();
    }
    scroll.SetHorizontalNormalizedPosition(0.25f);
    return scroll;
}

Image& MakeHalfFilledRing(Transform& parent, glm::vec2 at) {
    auto& ring = Child("Progress Ring", parent, at, {120, 120});
    AddImage(ring, "UI/Ring", {1, 1, 1, 0.15f});
    auto& fill = Child("Fill", ring.transform(), {0, 0}, {120, 120});
    Image& image = AddImage(fill, "UI/Ring", kOrange);
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = static_cast<int>(Image::FillOrigin::RadialTop);
    image.SetFillAmount(0.5f);
    auto& coin = Child("Coin", ring.transform(), {30, 30}, {60, 60});
    AddImage(coin, "UI/Coin", {1, 1, 1, 1});
    return image;
}

}  // namespace

ShowcaseUIPanel BuildShowcaseUIPanel() {
    ShowcaseUIPanel out;
    auto& root = SceneObject::Create("Showcase Canvas");
    root.AddComponent<RectTransform>();
    out.canvas = &root.AddComponent<Canvas>();
    out.canvas->sortingOrder = 10;

    // Anchored to the top-right corner, 20 px in from the right edge.
    const glm::vec4 r = out.panelRect;
    const float fromRight = Canvas::kReferenceResolution.x - (r.x + r.z);
    auto& shadow = SceneObject::Create("Panel Shadow", &root.transform());
    auto& shadowRect = shadow.AddComponent<RectTransform>();
    shadowRect.Place({1.0f, 1.0f}, {-fromRight + 24.0f, -r.y + 18.0f}, {r.z + 48.0f, r.w + 48.0f});
    AddImage(shadow, "UI/PanelShadow", {1, 1, 1, 1}).raycastTarget = false;
    auto& panel = SceneObject::Create("Panel", &root.transform());
    panel.AddComponent<RectTransform>().Place({1.0f, 1.0f}, {-fromRight, -r.y}, {r.z, r.w});
    AddImage(panel, "UI/Panel", kNavy);
    Transform& p = panel.transform();
    // An accent along the top edge, the game's orange.
    auto& accent = Child("Accent", p, {36, 0}, {r.z - 72, 10});
    AddImage(accent, "UI/Bar", kOrange).raycastTarget = false;

    auto& title = Child("English Label", p, {40, 28}, {460, 64});
    out.englishLabel = &AddLabel(title, "Ride on! Level 3", 46, HorizontalAlignment::Left);
    auto& arabic = Child("Arabic Label", p, {40, 96}, {460, 80});
    out.arabicLabel = &arabic.AddComponent<RTLText>();
    out.arabicLabel->SetFont(FontLibrary::Load(FontLibrary::kArabicFont));
    out.arabicLabel->SetFontSize(46);
    out.arabicLabel->SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Middle);
    out.arabicLabel->color = {1.0f, 0.86f, 0.45f, 1.0f};
    out.arabicLabel->SetText("المرحلة 12 من 15");   // "level 12 of 15"

    out.button = &MakeButton(p, "Play Button", {40, 200}, {300, 110}, kOrange, "PLAY");
    out.halfFilled = &MakeHalfFilledRing(p, {380, 195});
    out.holdButton = &MakeButton(p, "Hold Button", {40, 336}, {460, 110}, kGreen, "HOLD TO RIDE");
    out.slider = &MakeSlider(p, {40, 482});
    out.scrollView = &MakeScrollView(p, {40, 570});
    return out;
}

}  // namespace engine
