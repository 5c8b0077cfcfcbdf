/*
 * Flattens a canvas's tree into a list by depth-first recursion. Visit carries alpha, pointer
 * blocking and clip down by value, so what one child's groups and masks change never reaches its
 * siblings. CollectGraphics starts it with full alpha and no clip, and returns an empty list for a
 * canvas that is disabled or inactive.
 */
#include "engine/ui/CanvasTraversal.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace {

struct Inherited {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<CanvasRect> clip;
};

std::optional<CanvasRect> Intersect(const std::optional<CanvasRect>& a, const CanvasRect& b) {
    if (!a) return b;
    CanvasRect r = b;
    r.min = glm::max(a->min, b.min);
    // Rectangles that do not overlap give an empty one, not an inverted one: 0..10 with 20..30
    // becomes 20..20.
    r.max = glm::max(r.min, glm::min(a->max, b.max));
    return r;
}

void Visit(SceneObject& object, Inherited state, std::vector<GraphicEntry>& out) {
    if (!object.activeInHierarchy() || object.IsMarkedForDestruction()) return;
    for (auto* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    const RectTransform* rect = object.GetComponent<RectTransform>();
    std::optional<CanvasRect> ownRect;
    if (rect) ownRect = rect->WorldRect();
    for (auto* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->enabled() || !ownRect) continue;
        out.push_back({graphic, *ownRect, state.alpha, state.blocksRaycasts, state.clip});
    }
    // Comes after the object's own graphics are listed, so a mask clips its descendants but not
    // itself. Groups are read earlier and do affect their own object.
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled() && ownRect)
        state.clip = Intersect(state.clip, *ownRect);
    for (Transform* child : object.transform().children()) Visit(child->gameObject(), state, out);
}

}  // namespace

std::vector<GraphicEntry> CollectGraphics(Canvas& canvas) {
    std::vector<GraphicEntry> out;
    if (canvas.isActiveAndEnabled()) Visit(canvas.gameObject(), {}, out);
    return out;
}

}  // namespace engine
