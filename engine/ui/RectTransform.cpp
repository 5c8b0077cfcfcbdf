/*
 * Computes where a UI rectangle lies on its canvas, and turns size requests back into the stored
 * anchor and offset fields. Nothing is cached: WorldRect recurses through ParentWorldRect up to a
 * root canvas, or to the reference resolution when no parent rectangle exists. Field changes
 * therefore take effect at the next call, but each call costs a walk up the chain.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

CanvasRect RectTransform::ParentWorldRect() const {
    if (RectTransform* parent = parentRect()) return parent->WorldRect();
    // An object outside any canvas measures against the reference resolution.
    return CanvasRect{{0.0f, 0.0f}, Canvas::kReferenceResolution, {1.0f, 1.0f}};
}

CanvasRect RectTransform::WorldRect() const {
    if (const Canvas* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->IsRoot())
        return CanvasRect{{0.0f, 0.0f}, canvas->CanvasSize(), {1.0f, 1.0f}};
    const CanvasRect parent = ParentWorldRect();
    const glm::vec2 span = parent.size();
    const glm::vec2 anchorLow = parent.min + span * anchorMin;
    const glm::vec2 anchorHigh = parent.min + span * anchorMax;
    // Example on one axis: a parent spanning 0 to 1000 at scale 1, anchors and pivot 0.5, offset
    // 20 and sizeDelta 100 put the pivot at 520 and the rectangle at 470 to 570.
    const glm::vec2 pivotPoint = glm::mix(anchorLow, anchorHigh, pivot) + anchoredPosition * parent.scale;
    const glm::vec2 ownScale(transform().localScale());
    const glm::vec2 worldSize = ((anchorHigh - anchorLow) + sizeDelta * parent.scale) * ownScale;
    CanvasRect rect;
    rect.min = pivotPoint - worldSize * pivot;
    rect.max = rect.min + worldSize;
    rect.scale = parent.scale * ownScale;
    return rect;
}

glm::vec2 RectTransform::size() const {
    const CanvasRect world = WorldRect();
    // The floor keeps a zero scale from dividing by zero.
    const glm::vec2 scale = glm::max(glm::abs(world.scale), glm::vec2(1e-6f));
    return world.size() / scale;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float newSize) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const CanvasRect parent = ParentWorldRect();
    const glm::vec2 parentScale = glm::max(glm::abs(parent.scale), glm::vec2(1e-6f));
    // The anchors' share of the parent is subtracted in unscaled units. With a 1000-wide parent
    // and anchors 0 to 1, asking for 800 stores -200.
    const float span = parent.size()[i] / parentScale[i] * (anchorMax[i] - anchorMin[i]);
    sizeDelta[i] = newSize - span;
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 newSize) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = newSize;
}

}  // namespace engine
