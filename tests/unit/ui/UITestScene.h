#pragma once
// A canvas at the reference resolution with helpers to place widgets and press fingers on them.
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/UIScreen.h"

namespace engine::uitest {

inline void ResetUI() {
    Runtime::Reset();
    CanvasSystem::Reset();
}

inline Canvas& MakeCanvas() {
    auto& root = SceneObject::Create("Canvas");
    root.AddComponent<RectTransform>();
    return root.AddComponent<Canvas>();
}

// An object with a rectangle placed by its centre in canvas units (y up) and a white image.
inline SceneObject& MakeBox(const std::string& name, Transform& parent, glm::vec2 center, glm::vec2 size) {
    auto& object = SceneObject::Create(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.Place({0.0f, 0.0f}, center, size);
    rect.pivot = {0.5f, 0.5f};
    object.AddComponent<Image>();
    return object;
}

inline Button& MakeButton(const std::string& name, Transform& parent, glm::vec2 center, glm::vec2 size = {200, 100}) {
    return MakeBox(name, parent, center, size).AddComponent<Button>();
}

// A slider on `object` with a fill stretched over it and a 40-unit handle, as the menus build one.
inline Slider& MakeSlider(SceneObject& object) {
    auto& slider = object.AddComponent<Slider>();
    auto& fill = MakeBox("Fill", object.transform(), {0, 0}, {0, 0});
    fill.GetComponent<RectTransform>()->Stretch();
    auto& handle = MakeBox("Handle", object.transform(), {0, 0}, {40, 40});
    slider.fillRect.Reset(fill.GetComponent<RectTransform>());
    slider.handleRect.Reset(handle.GetComponent<RectTransform>());
    return slider;
}

// Canvas units (y up) to window pixels (y down) at the current screen.
inline glm::vec2 ToWindow(const Canvas& canvas, glm::vec2 units) { return canvas.CanvasToScreen(units); }

}  // namespace engine::uitest
