#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIScreen.h"

namespace engine {

namespace {

// Keys and pad buttons that move the focus or press the focused widget are UI input: they act in
// the frame's UI dispatch phase, beside the pointer events.
class NavigationSystem final : public RuntimeSystem {
public:
    void RunPhase(FramePhase) override { FocusNavigator::Get().Update(Time::unscaledDeltaTime()); }
};

NavigationSystem& System() {
    static NavigationSystem system;
    return system;
}

bool IsSameOrDescendant(const SceneObject* object, const SceneObject& ancestor) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

constexpr int kPadSouth = 0, kPadEast = 1;
constexpr int kDpadUp = 11, kDpadDown = 12, kDpadLeft = 13, kDpadRight = 14;

bool AnyKeyDown(std::initializer_list<KeyCode> keys) {
    return std::any_of(keys.begin(), keys.end(), [](KeyCode k) { return Input::GetKeyDown(k); });
}
bool AnyKeyHeld(std::initializer_list<KeyCode> keys) {
    return std::any_of(keys.begin(), keys.end(), [](KeyCode k) { return Input::GetKey(k); });
}

Ref<Selectable> Override(const Selectable& s, FocusDirection direction, bool mirrored) {
    if (mirrored && direction == FocusDirection::Left) direction = FocusDirection::Right;
    else if (mirrored && direction == FocusDirection::Right) direction = FocusDirection::Left;
    switch (direction) {
        case FocusDirection::Up: return s.navigateUp;
        case FocusDirection::Down: return s.navigateDown;
        case FocusDirection::Left: return s.navigateLeft;
        case FocusDirection::Right: return s.navigateRight;
    }
    return {};
}

}  // namespace

ScrollRect* EnclosingScrollRect(const Selectable& selectable) {
    for (const Transform* t = selectable.transform().parent(); t; t = t->parent())
        if (auto* scroll = t->gameObject().GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
            return scroll;
    return nullptr;
}

FocusNavigator& FocusNavigator::Get() {
    static FocusNavigator navigator;
    return navigator;
}

void FocusNavigator::EnsureInstalled() {
    Runtime::Get().RemoveSystem(&System());
    Runtime::Get().AddSystem(&System(), {FramePhase::UIDispatch});
}

void FocusNavigator::Reset() {
    FocusNavigator& n = Get();
    const bool rightToLeft = n._rightToLeft;
    n = FocusNavigator();
    n._rightToLeft = rightToLeft;
}

FocusScope* FocusNavigator::activeScope() const {
    FocusScope* front = nullptr;
    Runtime::Get().ForEach<FocusScope>([&front](FocusScope* scope) {
        if (scope->isActiveAndEnabled() && (!front || scope->shownOrder() > front->shownOrder())) front = scope;
    });
    return front;
}

bool FocusNavigator::CanTakeFocus(const Selectable& s) const {
    if (!s.isActiveAndEnabled() || !s.IsInteractable() || s.gameObject().IsMarkedForDestruction()) return false;
    FocusScope* scope = _scope.Get();
    if (!scope || !IsSameOrDescendant(&s.gameObject(), scope->gameObject())) return false;
    Canvas* canvas = s.canvas();
    if (!canvas) return false;
    // Not covered by anything drawn on top: what a finger on its centre would touch is itself.
    // Inside a scroll view, a control scrolled out of sight still counts as long as the view
    // itself is uncovered (moving the focus there scrolls it into view).
    CanvasRect rect = s.rectTransform().WorldRect();
    const SceneObject* owner = &s.gameObject();
    glm::vec2 probe = rect.center();
    if (ScrollRect* scroll = EnclosingScrollRect(s)) {
        const CanvasRect view = scroll->viewRect();
        probe = glm::clamp(probe, view.min + 1.0f, view.max - 1.0f);
        owner = &scroll->gameObject();
    }
    const auto hit = CanvasSystem::Get().Raycast(canvas->CanvasToScreen(probe));
    return hit.graphic && IsSameOrDescendant(&hit.graphic->gameObject(), *owner);
}

std::vector<Selectable*> FocusNavigator::Candidates() const {
    std::vector<Selectable*> out;
    if (!_scope) return out;
    for (Selectable* s : Runtime::Get().FindAll<Selectable>())
        if (CanTakeFocus(*s)) out.push_back(s);
    return out;
}

bool FocusNavigator::Focus(Selectable* target) {
    if (!target || !CanTakeFocus(*target)) return false;
    if (_focus.Get() != target) _scrollFrames = 2;   // the list may still be settling its position
    _focus.Reset(target);
    if (FocusScope* scope = _scope.Get()) scope->lastFocus.Reset(target);
    return true;
}

Selectable* FocusNavigator::StartOf(FocusScope& scope) const {
    if (scope.pickStart)
        if (Selectable* picked = scope.pickStart(); picked && CanTakeFocus(*picked)) return picked;
    for (const auto& start : scope.startFocus)
        if (start && CanTakeFocus(*start)) return start.Get();
    // Nothing named: the first control in reading order.
    std::vector<Selectable*> candidates = Candidates();
    std::vector<CanvasRect> rects;
    for (Selectable* c : candidates) rects.push_back(c->rectTransform().WorldRect());
    auto first = StepInReadingOrder(rects, std::nullopt, 1, _rightToLeft);
    return first ? candidates[*first] : nullptr;
}

void FocusNavigator::FollowScope() {
    FocusScope* front = activeScope();
    if (front != _scope.Get()) {
        _scope.Reset(front);
        _focus.Reset();
        if (front && front->lastFocus && Focus(front->lastFocus.Get())) return;
    }
    if (!front) {
        _focus.Reset();
        return;
    }
    if (!_focus || !CanTakeFocus(*_focus)) {
        _focus.Reset();
        Focus(StartOf(*front));
    }
}

void FocusNavigator::FollowMouse() {
    const glm::vec2 mouse = Input::mousePosition();
    const bool moved = _mouseSeen && mouse != _lastMouse;
    _mouseSeen = true;
    _lastMouse = mouse;
    if (!moved || !_scope) return;
    const auto hit = CanvasSystem::Get().Raycast(UIScreen::WindowToDrawable(mouse));
    if (!hit.graphic) return;
    for (Transform* t = &hit.graphic->transform(); t; t = t->parent()) {
        if (auto* s = t->gameObject().GetComponent<Selectable>(); s && CanTakeFocus(*s)) {
            Focus(s);
            return;
        }
    }
}

namespace {

struct DirectionInputs {
    FocusDirection direction;
    KeyCode key, altKey;
    int dpad;
    GamepadAxis stick;
    float sign;
};

constexpr DirectionInputs kDirections[] = {
    {FocusDirection::Up, KeyCode::UpArrow, KeyCode::W, kDpadUp, GamepadAxis::LeftY, -1.0f},   // pads report y down
    {FocusDirection::Down, KeyCode::DownArrow, KeyCode::S, kDpadDown, GamepadAxis::LeftY, 1.0f},
    {FocusDirection::Left, KeyCode::LeftArrow, KeyCode::A, kDpadLeft, GamepadAxis::LeftX, -1.0f},
    {FocusDirection::Right, KeyCode::RightArrow, KeyCode::D, kDpadRight, GamepadAxis::LeftX, 1.0f},
};

}  // namespace

std::optional<FocusDirection> FocusNavigator::HeldDirection() const {
    for (const auto& d : kDirections)
        if (AnyKeyHeld({d.key, d.altKey}) || Input::GetJoystickButton(d.dpad) ||
            Input::GetGamepadAxis(d.stick) * d.sign > kStickThreshold)
            return d.direction;
    return std::nullopt;
}

std::optional<FocusDirection> FocusNavigator::PressedDirection() const {
    // Edges, so two quick taps between frames still move twice.
    for (const auto& d : kDirections)
        if (AnyKeyDown({d.key, d.altKey}) || Input::GetJoystickButtonDown(d.dpad)) return d.direction;
    return std::nullopt;
}

bool FocusNavigator::NudgeSlider(FocusDirection direction) {
    auto* slider = dynamic_cast<Slider*>(_focus.Get());
    if (!slider || (direction != FocusDirection::Left && direction != FocusDirection::Right)) return false;
    const float range = slider->maxValue() - slider->minValue();
    const float step = slider->wholeNumbers ? 1.0f : range / 10.0f;
    slider->SetValue(slider->value() + slider->SidewaysSign(direction == FocusDirection::Right) * step);
    return true;
}

bool FocusNavigator::Move(FocusDirection direction) {
    FocusScope* scope = _scope.Get();
    if (!scope) return false;
    if (scope->onMove && scope->onMove(direction, _focus.Get())) return true;
    if (NudgeSlider(direction)) return true;
    Selectable* from = _focus.Get();
    if (!from) return Focus(StartOf(*scope));
    if (Ref<Selectable> chosen = Override(*from, direction, _rightToLeft); chosen && Focus(chosen.Get())) return true;
    std::vector<Selectable*> candidates = Candidates();
    std::erase(candidates, from);
    std::vector<CanvasRect> rects;
    for (Selectable* c : candidates) rects.push_back(c->rectTransform().WorldRect());
    auto next = FindInDirection(from->rectTransform().WorldRect(), rects, direction);
    return next && Focus(candidates[*next]);
}

bool FocusNavigator::Step(int step) {
    std::vector<Selectable*> candidates = Candidates();
    std::vector<CanvasRect> rects;
    std::optional<size_t> current;
    for (size_t i = 0; i < candidates.size(); ++i) {
        rects.push_back(candidates[i]->rectTransform().WorldRect());
        if (candidates[i] == _focus.Get()) current = i;
    }
    auto next = StepInReadingOrder(rects, current, step, _rightToLeft);
    return next && Focus(candidates[*next]);
}

bool FocusNavigator::PressFocused() {
    auto* button = dynamic_cast<Button*>(_focus.Get());
    if (!button || !button->IsInteractable()) return false;
    Runtime::DeferChanges deferred;   // the click may close this panel or load a scene
    button->Click();
    return true;
}

void FocusNavigator::HandleKeys(float realDelta) {
    const std::optional<FocusDirection> held = HeldDirection();
    if (const std::optional<FocusDirection> pressed = PressedDirection()) {
        _held = pressed;
        _repeatIn = kRepeatDelay;
        Move(*pressed);
    } else if (held != _held) {
        _held = held;
        _repeatIn = kRepeatDelay;
        if (held) Move(*held);
    } else if (held) {
        _repeatIn -= realDelta;
        if (_repeatIn <= 0.0f) {
            _repeatIn += kRepeatInterval;
            Move(*held);
        }
    }
    if (Input::GetKeyDown(KeyCode::Tab)) Step(AnyKeyHeld({KeyCode::LeftShift, KeyCode::RightShift}) ? -1 : 1);
    if (AnyKeyDown({KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space}) || Input::GetJoystickButtonDown(kPadSouth))
        PressFocused();
}

namespace {

// The scroll view the mouse points into, if any: the wheel turns what is under the pointer.
ScrollRect* ScrollRectUnderMouse() {
    const auto hit = CanvasSystem::Get().Raycast(UIScreen::WindowToDrawable(Input::mousePosition()));
    if (!hit.graphic) return nullptr;
    for (const Transform* t = &hit.graphic->transform(); t; t = t->parent())
        if (auto* scroll = t->gameObject().GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
            return scroll;
    return nullptr;
}

// The one scroll view of a panel, when it has exactly one.
ScrollRect* OnlyScrollRectIn(const FocusScope& scope) {
    ScrollRect* only = nullptr;
    for (ScrollRect* scroll : Runtime::Get().FindAll<ScrollRect>()) {
        if (!scroll->isActiveAndEnabled()) continue;
        bool inside = false;
        for (const Transform* t = &scroll->transform(); t && !inside; t = t->parent()) inside = &t->gameObject() == &scope.gameObject();
        if (!inside) continue;
        if (only) return nullptr;
        only = scroll;
    }
    return only;
}

}  // namespace

void FocusNavigator::ScrollWithWheelAndPages() {
    Selectable* focus = _focus.Get();
    const glm::vec2 wheel = Input::mouseScrollDelta();
    // The wheel turns the list under the pointer; otherwise (and for the page keys) the list
    // holding the focus, or the panel's only list, so a wheel turned over the title or the
    // empty band under the cards still moves them.
    ScrollRect* scroll = wheel != glm::vec2(0.0f) ? ScrollRectUnderMouse() : nullptr;
    if (!scroll && focus) scroll = EnclosingScrollRect(*focus);
    if (!scroll && _scope) scroll = OnlyScrollRectIn(*_scope);
    if (!scroll) return;
    const CanvasRect view = scroll->viewRect();
    constexpr float kNotch = 120.0f;
    glm::vec2 offset{0.0f};
    // A sideways list: turning the wheel away goes back towards its start (as "up" does in a
    // page), a tilt of the wheel to the right goes on.
    if (scroll->horizontal) offset.x = (wheel.y - wheel.x) * kNotch;
    if (scroll->vertical) offset.y = wheel.y * kNotch;
    const int pages = int(Input::GetKeyDown(KeyCode::PageDown)) - int(Input::GetKeyDown(KeyCode::PageUp));
    if (pages != 0) offset += (scroll->horizontal ? glm::vec2(-view.size().x, 0.0f) : glm::vec2(0.0f, view.size().y)) *
                              float(pages) * 0.8f;
    if (offset == glm::vec2(0.0f)) return;
    scroll->ScrollBy(offset);
    // Keep the focus on something in sight: the control nearest the middle of the view.
    Selectable* nearest = nullptr;
    float best = 0.0f;
    for (Selectable* c : Candidates()) {
        if (EnclosingScrollRect(*c) != scroll) continue;
        const CanvasRect r = c->rectTransform().WorldRect();
        if (!view.Contains(r.center())) continue;
        const float d = std::abs(r.center().x - view.center().x) + std::abs(r.center().y - view.center().y);
        if (!nearest || d < best) nearest = c, best = d;
    }
    // Only a focus that was in the list follows it; a focus elsewhere (the back button the
    // mouse rests on) stays.
    if (nearest && (!focus || EnclosingScrollRect(*focus) == scroll)) {
        _focus.Reset(nearest);
        if (FocusScope* scope = _scope.Get()) scope->lastFocus.Reset(nearest);
    }
}

void FocusNavigator::KeepFocusInView() {
    if (_scrollFrames <= 0) return;
    --_scrollFrames;
    Selectable* focus = _focus.Get();
    if (!focus) return;
    if (ScrollRect* scroll = EnclosingScrollRect(*focus)) scroll->ScrollIntoView(focus->rectTransform().WorldRect());
}

void FocusNavigator::Update(float realDelta) {
    _backRequested = false;
    FollowScope();
    if (!_scope) {
        _held.reset();
        return;
    }
    FollowMouse();
    if (!_suspended) {
        if (Input::GetJoystickButtonDown(kPadEast)) _backRequested = true;
        HandleKeys(realDelta);
        // A press may have closed this panel or opened another: follow at once, so the new
        // panel's start control has the focus in the same frame.
        FollowScope();
        ScrollWithWheelAndPages();
    }
    KeepFocusInView();
}

bool FocusNavigator::RingVisible() const {
    return _focus && Input::lastInputKind() != InputKind::Touch;
}

}  // namespace engine
