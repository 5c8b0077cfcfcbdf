#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UIScreen.h"

namespace engine {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
// Creation numbers break ties in sorting, so canvases with equal sortingOrder draw oldest first.
long NextOrder() {
    static long next = 0;
    return next++;
}
}  // namespace

Canvas::Canvas() : _order(NextOrder()) {
    Registry().push_back(this);
    CanvasSystem::EnsureInstalled();
}

// Must unregister, or RootsInDrawOrder would follow a dangling pointer.
Canvas::~Canvas() { std::erase(Registry(), this); }

float Canvas::scaleFactor() const {
    const glm::vec2 screen = UIScreen::drawableSize();
    const glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1.0f));
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / reference.x), logHeight = std::log2(screen.y / reference.y);
    const float matched = std::exp2(logWidth + (logHeight - logWidth) * match);
    if (minimumWidth > 0.0f && screen.x > 0.0f) return std::min(matched, screen.x / minimumWidth);
    return matched;
}

glm::vec2 Canvas::CanvasSize() const { return UIScreen::drawableSize() / scaleFactor(); }

// A canvas on any ancestor makes this one nested, whether or not that ancestor is enabled.
bool Canvas::IsRoot() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

// Screen y runs down from the top and canvas y up from the bottom, so y is flipped in pixels
// before scaling. CanvasToScreen is the exact reverse.
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 pixels) const {
    const float scale = scaleFactor();
    return {pixels.x / scale, (UIScreen::drawableSize().y - pixels.y) / scale};
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 units) const {
    const float scale = scaleFactor();
    return {units.x * scale, UIScreen::drawableSize().y - units.y * scale};
}

std::vector<Canvas*> Canvas::RootsInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Registry())
        if (c->IsLive() && c->isActiveAndEnabled() && c->IsRoot()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->_order < b->_order;
    });
    return roots;
}

}  // namespace engine
