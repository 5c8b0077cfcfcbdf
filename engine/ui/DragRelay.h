#pragma once
// Hands the drags (and the presses that stop its coasting) that land on this object to a scroll
// view elsewhere, so the blank room around a list scrolls it like the list itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class DragRelay : public Component, public IDragHandler, public IPointerDownHandler {
public:
    Ref<ScrollRect> target;

    void OnPointerDown(const PointerEventData& event) override {
        if (ScrollRect* s = Live()) s->OnPointerDown(event);
    }
    void OnBeginDrag(const PointerEventData& event) override {
        if (ScrollRect* s = Live()) s->OnBeginDrag(event);
    }
    void OnDrag(const PointerEventData& event) override {
        if (ScrollRect* s = Live()) s->OnDrag(event);
    }
    void OnEndDrag(const PointerEventData& event) override {
        if (ScrollRect* s = Live()) s->OnEndDrag(event);
    }

private:
    // A hidden or switched-off list is not scrolled from its surroundings either.
    ScrollRect* Live() const {
        ScrollRect* s = target.Get();
        return s && s->isActiveAndEnabled() ? s : nullptr;
    }
};

}  // namespace engine
