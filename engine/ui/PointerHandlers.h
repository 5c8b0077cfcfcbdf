#pragma once
// What a UI component can receive from the event system. A component takes a kind of event by
// deriving from its interface; every component of the receiving object that does, gets it.
//   down:  the nearest object, from the topmost hit graphic upward, with an IPointerDownHandler
//   up / click: the object that took the down (click only if released over it, without a drag)
//   drag:  the nearest object with an IDragHandler, once the pointer moved past a small threshold
// Every finger is its own pointer, so two fingers hold two buttons at once.
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class Canvas;

struct PointerEventData {
    int64_t pointerId = 0;
    glm::vec2 position{0.0f};        // canvas units of `canvas`, y up
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};           // since the previous event of this pointer
    Canvas* canvas = nullptr;        // the canvas the pointer went down on
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& event) {}
};

}  // namespace engine
