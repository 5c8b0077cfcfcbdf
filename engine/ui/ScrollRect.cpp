#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

CanvasRect ScrollRect::ViewRect() const { return (viewport ? *viewport : rectTransform()).WorldRect(); }

// Canvas-unit moves are divided by this before they are added to anchoredPosition, which WorldRect
// multiplies by the parent's scale. A missing parent or a near-zero scale gives 1, so the division
// stays finite.
float ScrollRect::ContentParentScale(int axis) const {
    if (const RectTransform* parent = content ? content->parentRect() : nullptr) {
        const float s = parent->WorldRect().scale[axis];
        if (std::abs(s) > 1e-6f) return s;
    }
    return 1.0f;
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content) return 0.0f;
    const CanvasRect view = ViewRect(), rect = content->WorldRect();
    const float hidden = rect.size()[axis] - view.size()[axis];
    // Content that fits has no range to divide by, so the answer is just 0 or 1, depending on
    // which side of the view's low edge it starts.
    if (hidden <= 1e-4f) return rect.min[axis] > view.min[axis] ? 1.0f : 0.0f;
    // Example: a view 460 wide over content 1200 wide hides 740; content starting 185 before the
    // view's edge is at 185 / 740 = 0.25.
    return (view.min[axis] - rect.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    if (!content || !std::isfinite(position)) return;
    position = std::clamp(position, 0.0f, 1.0f);
    const CanvasRect view = ViewRect(), rect = content->WorldRect();
    const float hidden = rect.size()[axis] - view.size()[axis];
    if (hidden <= 0.0f) return;   // everything shows; nothing to scroll
    const float wantedMin = view.min[axis] - hidden * position;
    content->anchoredPosition[axis] += (wantedMin - rect.min[axis]) / ContentParentScale(axis);
    // Ends any glide, which would otherwise carry the content away from the position just set.
    StopMovement();
    onValueChanged.Raise({NormalizedPosition(0), NormalizedPosition(1)});
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float p) { SetNormalizedPosition(0, p); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollRect::SetVerticalNormalizedPosition(float p) { SetNormalizedPosition(1, p); }

glm::vec2 ScrollRect::MoveContent(glm::vec2 offset) {
    if (!content) return glm::vec2(0.0f);
    if (!horizontal) offset.x = 0.0f;
    if (!vertical) offset.y = 0.0f;
    const CanvasRect view = ViewRect(), rect = content->WorldRect();
    glm::vec2 applied{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (offset[axis] == 0.0f) continue;
        const float hidden = rect.size()[axis] - view.size()[axis];
        // Content's min may range from view.min - hidden (scrolled to the end) to view.min.
        const float low = hidden > 0.0f ? view.min[axis] - hidden : rect.min[axis];
        // When nothing is hidden, both limits equal the current position, so the clamp yields no
        // movement on that axis.
        const float high = hidden > 0.0f ? view.min[axis] : rect.min[axis];
        const float target = std::clamp(rect.min[axis] + offset[axis], low, high);
        applied[axis] = target - rect.min[axis];
        content->anchoredPosition[axis] += applied[axis] / ContentParentScale(axis);
    }
    if (applied != glm::vec2(0.0f)) onValueChanged.Raise({NormalizedPosition(0), NormalizedPosition(1)});
    return applied;
}

void ScrollRect::ScrollIntoView(const CanvasRect& target, float margin) {
    const CanvasRect view = ViewRect();
    glm::vec2 offset{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = view.size()[axis] - 2.0f * margin;
        if (target.size()[axis] > room) {
            offset[axis] = view.center()[axis] - target.center()[axis];   // too big to fit: centre it
        } else if (target.min[axis] < view.min[axis] + margin) {
            offset[axis] = view.min[axis] + margin - target.min[axis];
        } else if (target.max[axis] > view.max[axis] - margin) {
            offset[axis] = view.max[axis] - margin - target.max[axis];
        }
    }
    if (offset != glm::vec2(0.0f)) ScrollBy(offset);
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    _dragging = true;
    _velocity = glm::vec2(0.0f);
    _lastDragTime = Time::realtimeSinceStartup();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!_dragging) return;
    // Velocity is built from the applied offset, not the finger's, so pushing against an end adds
    // no speed.
    const glm::vec2 applied = MoveContent(event.delta);
    const double now = Time::realtimeSinceStartup();
    const float dt = static_cast<float>(now - _lastDragTime);
    _lastDragTime = now;
    // Blending smooths uneven events: a velocity of 100 followed by 10 units in 0.02 s (500 per
    // second) becomes 340. Events almost at the same instant are skipped, since dividing by so
    // small a time would give a huge speed.
    if (dt > 1e-4f) _velocity = glm::mix(_velocity, applied / dt, 0.6f);
}

void ScrollRect::OnEndDrag(const PointerEventData& event) {
    _dragging = false;
    if (!inertia) StopMovement();
}

void ScrollRect::OnFrame() {
    if (_dragging || _velocity == glm::vec2(0.0f)) return;
    // Real time: the list keeps gliding while the game is paused.
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f) return;
    const glm::vec2 wanted = _velocity * dt;
    const glm::vec2 applied = MoveContent(wanted);
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(applied[axis]) + 1e-4f < std::abs(wanted[axis])) _velocity[axis] = 0.0f;   // hit the end
    // Raising the rate to the elapsed time makes the slowdown independent of frame rate: two
    // half-second steps leave the same 0.135 as a single one-second step.
    _velocity *= std::pow(decelerationRate, dt);
    // Exponential decay never reaches zero by itself, so speeds below one unit per second are cut
    // off.
    if (glm::length(_velocity) < 1.0f) StopMovement();
}

}  // namespace engine
