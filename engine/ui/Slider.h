#pragma once
// A horizontal slider: a value between minValue and maxValue, dragged by a finger along its
// rectangle (or its fill area's, when set). The fill rectangle's right anchor and the handle's
// anchors follow the normalised value; a reversed slider (a mirrored, right-to-left layout) grows
// from its right end leftwards, under the finger and on screen alike. onValueChanged is raised when the value really changes,
// also when set from code; SetValueWithoutNotify sets it quietly.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    bool wholeNumbers = false;
    bool reversed = false;   // the value grows leftwards
    Event<float> onValueChanged;

    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    void SetRange(float min, float max);
    float value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    // Which way a press of left (-1) or right (+1) moves the value: the way the knob is drawn to go.
    float SidewaysSign(bool right) const { return right != reversed ? 1.0f : -1.0f; }

    void OnBeginDrag(const PointerEventData& event) override {}
    void OnDrag(const PointerEventData& event) override;
    void OnStart() override;

protected:
    void Pressed(const PointerEventData& event) override { ValueFromPointer(event.position); }

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void ValueFromPointer(glm::vec2 canvasPosition);
    void UpdateVisuals();
    float _min = 0.0f, _max = 1.0f, _value = 0.0f;
};

}  // namespace engine
