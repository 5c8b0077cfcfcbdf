#include "game/menu/ControlsScreenController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RTLText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/localisation/Localisation.h"
#include "game/persistence/ControlBindings.h"
#include "game/persistence/TiltCalibration.h"

namespace game {

namespace {

using engine::InputBinding;
using engine::KeyCode;
using Localisationw::Scripts::Localisation;

// Keys the screen keeps for itself: Escape cancels, F11 switches full screen.
bool Reserved(KeyCode key) { return key == KeyCode::Escape || key == KeyCode::F11; }

std::optional<KeyCode> KeyPressedNow() {
    for (int code = 1; code < engine::kKeyCodeCount; ++code)
        if (engine::Input::GetKeyDown(KeyCode(code))) return KeyCode(code);
    return std::nullopt;
}

std::optional<int> PadButtonPressedNow() {
    for (int button = 0; button < engine::kGamepadButtonCount; ++button)
        if (engine::Input::GetJoystickButtonDown(button)) return button;
    return std::nullopt;
}

const char* NameKeyOf(const std::string& action) {
    for (const auto& row : ControlBindings::Table())
        if (action == row.action) return row.nameKey;
    return "";
}

float Fraction(float value, float min, float max) { return (value - min) / (max - min); }

}  // namespace

void ControlsScreenController::OnStart() {
    // Sliders run 0..1 across each value's range, stored at once.
    if (engine::Slider* s = Sensitivity.Get())
        s->onValueChanged.Subscribe([](float t) {
            TiltCalibration::SetSensitivity(TiltCalibration::MinSensitivity +
                                            t * (TiltCalibration::MaxSensitivity - TiltCalibration::MinSensitivity));
        });
    if (engine::Slider* s = DeadZone.Get())
        s->onValueChanged.Subscribe([](float t) {
            TiltCalibration::SetDeadZone(TiltCalibration::MinDeadZone +
                                         t * (TiltCalibration::MaxDeadZone - TiltCalibration::MinDeadZone));
        });
    Refresh();
}

void ControlsScreenController::OnEnable() {
    if (Notice) Notice->SetText("");
    Refresh();
}

void ControlsScreenController::OnDisable() { EndCapture(); }

void ControlsScreenController::Refresh() {
    const auto& map = engine::ActionMap::Get();
    for (const Cell& cell : Cells) {
        const auto& slots = map.Bindings(cell.action);
        if (cell.label) cell.label->SetText(cell.slot < slots.size() ? slots[cell.slot].DisplayName() : "-");
    }
    if (Sensitivity)
        Sensitivity->SetValueWithoutNotify(
            Fraction(TiltCalibration::Sensitivity(), TiltCalibration::MinSensitivity, TiltCalibration::MaxSensitivity));
    if (DeadZone)
        DeadZone->SetValueWithoutNotify(
            Fraction(TiltCalibration::DeadZone(), TiltCalibration::MinDeadZone, TiltCalibration::MaxDeadZone));
    RefreshTilt();
}

void ControlsScreenController::BeginCapture(size_t cell) {
    if (cell >= Cells.size()) return;
    _capturing = static_cast<int>(cell);
    _releaseSuspend = false;
    const bool pad = Cells[cell].slot == ControlBindings::PadSlot;
    if (KeyPrompt) KeyPrompt->SetActive(!pad);
    if (PadPrompt) PadPrompt->SetActive(pad);
    if (Cells[cell].label) Cells[cell].label->SetText("...");
    // The keys belong to the capture until it ends: no focus moves, no back, no retry.
    engine::FocusNavigator::Get().SetSuspended(true);
}

void ControlsScreenController::EndCapture() {
    const bool was = capturing();
    _capturing = -1;
    if (KeyPrompt) KeyPrompt->SetActive(false);
    if (PadPrompt) PadPrompt->SetActive(false);
    // Given back on the next frame, so the key that ended the capture does nothing else.
    if (was) _releaseSuspend = true;
    if (!isActiveAndEnabled()) {
        engine::FocusNavigator::Get().SetSuspended(false);
        _releaseSuspend = false;
    }
    Refresh();
}

void ControlsScreenController::Captured(size_t cell, int device, int code) {
    const Cell& target = Cells[cell];
    const InputBinding binding{static_cast<InputBinding::Device>(device), code};
    const auto owner = engine::ActionMap::Get().Owner(binding);
    ControlBindings::Bind(target.action, target.slot, binding);
    if (owner && owner->action != target.action)
        ShowNotice(Localisation::GetStringWithValues("SWAPPED WITH {0}", {Localisation::GetString(NameKeyOf(owner->action))}));
    else
        ShowNotice("");
    EndCapture();
}

void ControlsScreenController::ShowNotice(const std::string& text) {
    if (Notice) Notice->SetText(text);
}

void ControlsScreenController::ResetToDefaults() {
    ControlBindings::ResetToDefaults();
    TiltCalibration::SetNeutralDegrees(0.0f);
    TiltCalibration::SetSensitivity(1.0f);
    TiltCalibration::SetDeadZone(0.07f);
    ShowNotice("");
    Refresh();
}

void ControlsScreenController::SetNeutralHere() {
    TiltCalibration::SetNeutralFromReading(engine::Input::acceleration().x);
    RefreshTilt();
}

void ControlsScreenController::RefreshTilt() {
    if (NeutralText) {
        char text[16];
        std::snprintf(text, sizeof text, "%+.0f\u00B0", TiltCalibration::NeutralDegrees());
        NeutralText->SetText(text);
    }
    if (!TiltTrack) return;
    const float half = TiltTrack->size().x * 0.5f;
    if (Needle) {
        const float x = std::clamp(TiltCalibration::Apply(engine::Input::acceleration().x), -1.0f, 1.0f);
        Needle->anchoredPosition.x = x * half;
    }
    if (DeadBand) DeadBand->sizeDelta.x = 2.0f * TiltCalibration::DeadZone() * half;
}

void ControlsScreenController::OnFrame() {
    if (_releaseSuspend) {
        _releaseSuspend = false;
        engine::FocusNavigator::Get().SetSuspended(false);
    }
    RefreshTilt();
    if (!capturing()) return;
    const size_t cell = static_cast<size_t>(_capturing);
    if (engine::Input::GetKeyDown(KeyCode::Escape)) {
        EndCapture();
        return;
    }
    if (Cells[cell].slot == ControlBindings::PadSlot) {
        if (auto button = PadButtonPressedNow()) Captured(cell, int(InputBinding::Device::Pad), *button);
        return;
    }
    // A pad player has no key to give: a pad button gives the key slot up, as Escape does (and,
    // like Escape, does nothing else on this frame).
    if (PadButtonPressedNow()) {
        EndCapture();
        return;
    }
    if (auto key = KeyPressedNow(); key && !Reserved(*key)) Captured(cell, int(InputBinding::Device::Key), int(*key));
}

}  // namespace game
