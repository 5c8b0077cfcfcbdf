#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // A value outside the new range is pulled in and reported: 8 under a range of 0 to 5 becomes
    // 5.
    Set(_value, true);
}

float Slider::Clamp(float v) const {
    if (!std::isfinite(v)) v = _min;
    // The bounds are sorted because std::clamp is undefined when the lower exceeds the upper.
    v = std::clamp(v, std::min(_min, _max), std::max(_min, _max));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    const float next = Clamp(v);
    const bool changed = next != _value;
    _value = next;
    // Runs even for an unchanged value, since the range may have changed: 5 moves from 0.5 to 0.25
    // when 0 to 10 becomes 0 to 20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(_value);
}

float Slider::normalizedValue() const {
    if (std::abs(_max - _min) < 1e-9f) return 0.0f;
    return std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(_min + (_max - _min) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::OnStart() {
    Selectable::OnStart();
    UpdateVisuals();
}

void Slider::OnDrag(const PointerEventData& event) {
    // A drag whose press was refused, or was reset since, has no effect.
    if (IsInteractable() && IsPressed()) ValueFromPointer(event.position);
}

void Slider::ValueFromPointer(glm::vec2 canvasPosition) {
    // The track is the fill's parent when there is one (the fill area), else the slider itself.
    const RectTransform* track = fillRect ? fillRect->parentRect() : nullptr;
    const CanvasRect rect = (track ? *track : rectTransform()).WorldRect();
    const float width = rect.size().x;
    if (width <= 0.0f) return;
    const float along = (canvasPosition.x - rect.min.x) / width;
    SetNormalizedValue(reversed ? 1.0f - along : along);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const float knob = reversed ? 1.0f - t : t;
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {reversed ? knob : 0.0f, fill->anchorMin.y};
        fill->anchorMax = {reversed ? 1.0f : knob, fill->anchorMax.y};
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {knob, handle->anchorMin.y};
        handle->anchorMax = {knob, handle->anchorMax.y};
    }
}

}  // namespace engine
