#pragma once
// A scroll view: a finger drags the content inside the viewport (the level list), with inertia
// after release, always kept within bounds. The horizontal normalised position is 0 with the
// content's left edge at the viewport's left and 1 with its right edge at the viewport's right.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ScrollRect : public UIBehaviour, public IDragHandler, public IPointerDownHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;       // this object's rectangle when unset
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    float decelerationRate = 0.135f;   // velocity left after one second of coasting
    Event<glm::vec2> onValueChanged;   // normalised position after every move

    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    glm::vec2 velocity() const { return _velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    // Moves the content by an offset in canvas units (wheel and page keys), within bounds.
    void ScrollBy(glm::vec2 offset) {
        StopMovement();
        MoveContent(offset);
    }
    // Scrolls just enough for `target` (canvas units) to show inside the viewport with `margin`
    // to spare (the keyboard's focus moving along the list).
    void ScrollIntoView(const CanvasRect& target, float margin = 24.0f);
    CanvasRect viewRect() const { return ViewRect(); }

    void OnPointerDown(const PointerEventData& event) override { StopMovement(); }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnFrame() override;

private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);
    // Moves the content by a canvas-unit offset, clamped to the bounds; returns the offset applied.
    glm::vec2 MoveContent(glm::vec2 offset);
    CanvasRect ViewRect() const;
    float ContentParentScale(int axis) const;

    bool _dragging = false;
    glm::vec2 _velocity{0.0f};
    double _lastDragTime = 0.0;
};

}  // namespace engine
