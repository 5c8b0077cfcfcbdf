#include "engine/ui/EventSystem.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UIScreen.h"

namespace engine {

namespace {

template <class Handler>
SceneObject* NearestWith(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (o->activeInHierarchy() && !o->GetComponents<Handler>().empty()) return o;
    return nullptr;
}

// Every enabled component of the object that takes this kind of event. Gathered first, so a
// handler that deactivates its object does not upset the loop.
template <class Handler, class Call>
void Send(SceneObject* object, Call call) {
    if (!object) return;
    std::vector<Ref<Component>> targets;
    for (auto* handler : object->GetComponents<Handler>())
        if (auto* component = dynamic_cast<Component*>(handler); component && component->isActiveAndEnabled())
            targets.emplace_back(component);
    for (auto& target : targets)
        if (target) call(*dynamic_cast<Handler*>(target.Get()));
}

bool IsSameOrAncestor(const SceneObject* ancestor, const SceneObject* object) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == ancestor) return true;
    return false;
}

}  // namespace

EventSystem& EventSystem::Get() {
    static EventSystem system;
    return system;
}

void EventSystem::Reset() { _pointers.clear(); }

SceneObject* EventSystem::PressTarget(int64_t pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : it->second.press.Get();
}

void EventSystem::Handle(const PointerEvent& event) {
    switch (event.phase) {
        case PointerPhase::Down: Down(event); break;
        case PointerPhase::Move: Move(event); break;
        case PointerPhase::Up: Up(event, false); break;
        case PointerPhase::Cancel: Up(event, true); break;
    }
}

glm::vec2 EventSystem::CanvasPosition(const PointerEvent& event, Canvas* canvas) const {
    const glm::vec2 pixels = UIScreen::WindowToDrawable(event.position);
    return canvas ? canvas->ScreenToCanvas(pixels) : pixels;
}

void EventSystem::Down(const PointerEvent& event) {
    // A down for a pointer we think is still down means we missed its up: finish it first.
    if (_pointers.contains(event.pointerId)) Up({event.pointerId, event.position, PointerPhase::Cancel}, true);
    auto hit = CanvasSystem::Get().Raycast(UIScreen::WindowToDrawable(event.position));
    if (!hit.graphic) return;
    SceneObject* hitObject = &hit.graphic->gameObject();
    PointerState state;
    state.data.pointerId = event.pointerId;
    state.data.canvas = hit.canvas;
    state.data.position = state.data.pressPosition = hit.canvasPosition;
    SceneObject* press = NearestWith<IPointerDownHandler>(hitObject);
    if (!press) press = NearestWith<IPointerClickHandler>(hitObject);
    state.press.Reset(press);
    state.drag.Reset(NearestWith<IDragHandler>(hitObject));
    auto& stored = _pointers[event.pointerId] = state;
    Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(stored.data); });
}

void EventSystem::Move(const PointerEvent& event) {
    auto it = _pointers.find(event.pointerId);
    if (it == _pointers.end()) return;
    PointerState& state = it->second;
    const glm::vec2 position = CanvasPosition(event, state.data.canvas);
    state.data.delta = position - state.data.position;
    state.data.position = position;
    SceneObject* drag = state.drag.Get();
    if (!drag) return;
    if (!state.dragStarted) {
        if (glm::distance2(position, state.data.pressPosition) < kDragThreshold * kDragThreshold) return;
        state.dragStarted = state.data.dragging = true;
        Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnBeginDrag(state.data); });
        if (!_pointers.contains(event.pointerId)) return;
    }
    Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(state.data); });
}

void EventSystem::Up(const PointerEvent& event, bool cancelled) {
    auto it = _pointers.find(event.pointerId);
    if (it == _pointers.end()) return;
    PointerState state = it->second;
    _pointers.erase(it);
    if (!cancelled) {
        const glm::vec2 position = CanvasPosition(event, state.data.canvas);
        state.data.delta = position - state.data.position;
        state.data.position = position;
    }
    SceneObject* press = state.press.Get();
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(state.data); });
    if (state.dragStarted)
        Send<IDragHandler>(state.drag.Get(), [&](IDragHandler& h) { h.OnEndDrag(state.data); });
    if (cancelled || state.dragStarted || !press) return;
    // A click needs the release over the object that took the press (or something inside it).
    auto hit = CanvasSystem::Get().Raycast(UIScreen::WindowToDrawable(event.position));
    if (hit.graphic && IsSameOrAncestor(press, &hit.graphic->gameObject()))
        Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(state.data); });
}

}  // namespace engine
