#pragma once
// Routes pointers to UI components. Each pointer (finger, or the mouse) is tracked on its own:
// the topmost graphic under it on the way down decides who takes it (see PointerHandlers.h),
// and that object keeps it until it lifts. Positions come in window pixels (PointerInput).
#include <cstdint>
#include <map>

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/input/PointerInput.h"

namespace engine {

class SceneObject;

class EventSystem {
public:
    // Movement, in canvas units, after which a press on a draggable area becomes a drag.
    static constexpr float kDragThreshold = 12.0f;

    static EventSystem& Get();
    void Handle(const PointerEvent& event);
    void Reset();

    int pressedPointerCount() const { return static_cast<int>(_pointers.size()); }
    // The object that took this pointer's down, or nullptr.
    SceneObject* PressTarget(int64_t pointerId) const;

private:
    struct PointerState {
        PointerEventData data;
        Ref<SceneObject> press;      // object that took the down (and gets up / click)
        Ref<SceneObject> drag;       // nearest draggable object above the hit
        bool dragStarted = false;
    };
    void Down(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Up(const PointerEvent& event, bool cancelled);
    glm::vec2 CanvasPosition(const PointerEvent& event, Canvas* canvas) const;

    std::map<int64_t, PointerState> _pointers;
};

}  // namespace engine
