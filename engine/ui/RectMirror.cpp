#include "engine/ui/RectMirror.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

void MirrorRect(RectTransform& rect) {
    const float min = rect.anchorMin.x, max = rect.anchorMax.x;
    rect.anchorMin.x = 1.0f - max;
    rect.anchorMax.x = 1.0f - min;
    rect.pivot.x = 1.0f - rect.pivot.x;
    rect.anchoredPosition.x = -rect.anchoredPosition.x;
}

HorizontalAlignment Opposite(HorizontalAlignment alignment) {
    switch (alignment) {
        case HorizontalAlignment::Left: return HorizontalAlignment::Right;
        case HorizontalAlignment::Right: return HorizontalAlignment::Left;
        case HorizontalAlignment::Center: return HorizontalAlignment::Center;
    }
    return alignment;
}

void MirrorObject(SceneObject& object, bool isRoot) {
    if (object.GetComponent<KeepsItsSides>()) return;
    // The root stays where its parent put it; only what is inside it changes sides.
    if (auto* rect = object.GetComponent<RectTransform>(); rect && !isRoot) MirrorRect(*rect);
    for (auto& component : object.components()) {
        if (auto* label = dynamic_cast<TextLabel*>(component.get()))
            label->SetAlignment(Opposite(label->horizontalAlignment()), label->verticalAlignment());
        if (auto* row = dynamic_cast<HorizontalRow*>(component.get())) row->reversed = !row->reversed;
        // A bar that fills sideways fills from the other end.
        if (auto* image = dynamic_cast<Image*>(component.get());
            image && image->type == Image::Type::Filled && image->fillMethod == Image::FillMethod::Horizontal)
            image->fillOrigin = image->fillOrigin == 1 ? 0 : 1;
        // So does a slider; its fill and knob, mirrored below as its children, already sit where
        // the reversed slider puts them.
        if (auto* slider = dynamic_cast<Slider*>(component.get())) slider->reversed = !slider->reversed;
    }
    if (object.GetComponent<DirectionalIcon>()) {
        glm::vec3 scale = object.transform().localScale();
        scale.x = -scale.x;
        object.transform().SetLocalScale(scale);
    }
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) MirrorObject(t.GetChild(i)->gameObject(), false);
}

}  // namespace

void MirrorHorizontally(Transform& root) { MirrorObject(root.gameObject(), true); }

}  // namespace engine
