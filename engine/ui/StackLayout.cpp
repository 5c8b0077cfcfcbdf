#include "engine/ui/StackLayout.h"

#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

std::vector<RectTransform*> ActiveChildRects(Transform& parent) {
    std::vector<RectTransform*> rects;
    for (int i = 0; i < parent.childCount(); ++i) {
        SceneObject& child = parent.GetChild(i)->gameObject();
        if (!child.activeSelf()) continue;
        if (auto* rect = child.GetComponent<RectTransform>()) rects.push_back(rect);
    }
    return rects;
}

}  // namespace

void VerticalStack::Arrange() {
    float cursor = paddingTop;
    bool first = true;
    for (RectTransform* rect : ActiveChildRects(transform())) {
        if (!first) cursor += spacing;
        first = false;
        const float height = rect->size().y;
        rect->anchorMin.y = rect->anchorMax.y = 1.0f;
        rect->pivot.y = 1.0f;
        rect->anchoredPosition.y = -cursor;
        cursor += height;
    }
    if (!fitHeight) return;
    const float height = cursor + paddingBottom;
    rectTransform().SetHeight(height);
    if (maxParentHeightShare <= 0.0f) return;
    RectTransform* parent = rectTransform().parentRect();
    const float room = parent ? parent->size().y : 0.0f;
    const float limit = room * maxParentHeightShare;
    const float scale = (limit > 0.0f && height > limit) ? limit / height : 1.0f;
    transform().SetLocalScale({scale, scale, 1.0f});
}

void HorizontalRow::Arrange() {
    std::vector<RectTransform*> rects = ActiveChildRects(transform());
    float total = 0.0f;
    for (RectTransform* rect : rects) total += rect->size().x;
    total += spacing * float(rects.size() > 1 ? rects.size() - 1 : 0);
    float cursor = -total * 0.5f;
    for (size_t i = 0; i < rects.size(); ++i) {
        RectTransform* rect = rects[reversed ? rects.size() - 1 - i : i];
        const float width = rect->size().x;
        rect->anchorMin.x = rect->anchorMax.x = 0.5f;
        rect->pivot.x = 0.5f;
        rect->anchoredPosition.x = cursor + width * 0.5f;
        cursor += width + spacing;
    }
}

}  // namespace engine
