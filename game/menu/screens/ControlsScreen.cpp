#include <tuple>

#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/ControlsScreenController.h"
#include "game/menu/look/MenuLook.h"
#include "game/menu/screens/MenuScreens.h"
#include "game/persistence/ControlBindings.h"

namespace game {

namespace {

// Laid out within the middle 1440 units, so it fits a 4:3 screen: the table on the left, the
// tilt calibration on the right.
constexpr float RowHeight = 62.0f;
constexpr float TableTop = 280.0f;          // first row's centre, from the card's middle
constexpr float NameX = -450.0f, NameWidth = 330.0f;
constexpr float SlotX[ControlBindings::Slots] = {-200.0f, -50.0f, 100.0f};
constexpr glm::vec2 CellSize{140.0f, 54.0f};
constexpr float TiltX = 450.0f;

void BuildTable(engine::Transform& card, ControlsScreenController& controller) {
    using namespace look;
    Words(card, "KeysCaption", "KEYS", {{0.5f, 0.5f}, {(SlotX[0] + SlotX[1]) * 0.5f, TableTop + 62.0f}, {290.0f, 50.0f}},
          32.0f, Gold);
    Words(card, "PadCaption", "GAMEPAD", {{0.5f, 0.5f}, {SlotX[2], TableTop + 62.0f}, {150.0f, 50.0f}}, 32.0f, Gold);
    const auto& table = ControlBindings::Table();
    for (size_t row = 0; row < table.size(); ++row) {
        const float y = TableTop - row * RowHeight;
        Words(card, std::string("Name") + table[row].action, table[row].nameKey,
                           {{0.5f, 0.5f}, {NameX, y}, {NameWidth, 50.0f}}, 32.0f);
        for (size_t slot = 0; slot < ControlBindings::Slots; ++slot) {
            const std::string cellName = std::string(table[row].action) + "Slot" + std::to_string(slot);
            auto& cell = TextButton(card, cellName, "", {{0.5f, 0.5f}, {SlotX[slot], y}, CellSize},
                                    slot == ControlBindings::PadSlot ? Muted : Sky, 30.0f);
            auto* label = cell.transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
            const size_t index = controller.Cells.size();
            controller.Cells.push_back({table[row].action, slot, &cell, label});
            cell.onClick.Subscribe(
                engine::WhileLive(controller, [index](ControlsScreenController& c) { c.BeginCapture(index); }));
        }
    }
}

void BuildTilt(engine::Transform& card, ControlsScreenController& controller) {
    using namespace look;
    Words(card, "TiltCaption", "TILT", {{0.5f, 0.5f}, {TiltX, TableTop + 62.0f}, {480.0f, 50.0f}}, 36.0f, Gold);
    // The live needle: where the bike's steering reads the tilt now, and the dead zone around level.
    auto& track = Picture(card, "TiltTrack", {{0.5f, 0.5f}, {TiltX, 240.0f}, {460.0f, 40.0f}}, {1, 1, 1, 0.18f}, "UI/Bar");
    auto& band = Picture(track.transform(), "DeadBand", {{0.5f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f}}, {1, 1, 1, 0.35f}, "UI/Bar");
    auto& needle = Picture(track.transform(), "Needle", {{0.5f, 0.5f}, {0.0f, 0.0f}, {12.0f, 64.0f}}, Ember);
    track.raycastTarget = band.raycastTarget = needle.raycastTarget = false;
    controller.TiltTrack = &Rect(track.gameObject());
    controller.DeadBand = &Rect(band.gameObject());
    controller.Needle = &Rect(needle.gameObject());

    auto& level = TextButton(card, "SetLevel", "HOLD IT LEVEL HERE", {{0.5f, 0.5f}, {TiltX - 60.0f, 150.0f}, {360.0f, 80.0f}},
                             Go, 30.0f);
    level.onClick.Subscribe(&controller, &ControlsScreenController::SetNeutralHere);
    controller.NeutralText = &Plain(card, "Neutral", "+0\u00B0", {{0.5f, 0.5f}, {TiltX + 180.0f, 150.0f}, {110.0f, 60.0f}},
                                    34.0f, Gold);
    Words(card, "SensitivityCaption", "SENSITIVITY", {{0.5f, 0.5f}, {TiltX, 60.0f}, {460.0f, 46.0f}}, 30.0f);
    controller.Sensitivity = &ValueSlider(card, "Sensitivity", {TiltX, 10.0f}, {420.0f, 30.0f});
    Words(card, "DeadZoneCaption", "DEAD ZONE", {{0.5f, 0.5f}, {TiltX, -70.0f}, {460.0f, 46.0f}}, 30.0f);
    controller.DeadZone = &ValueSlider(card, "DeadZone", {TiltX, -120.0f}, {420.0f, 30.0f});
    auto& hint = Words(card, "TiltHint", "TILT STEERS IN THE TILT AND HYBRID MODES",
                       {{0.5f, 0.5f}, {TiltX, -210.0f}, {480.0f, 90.0f}}, 26.0f, {1, 1, 1, 0.7f});
    hint.SetWrap(true);
}

}  // namespace

ControlsScreen BuildControlsScreen(engine::Transform& canvas) {
    using namespace look;
    ControlsScreen screen;
    auto [window, card] = Modal(canvas, "ControlsGUI", {1420.0f, 1000.0f});
    screen.panel = &window;
    engine::Transform& at = card.transform();
    Words(at, "Title", "CONTROLS", {{0.5f, 1.0f}, {0.0f, -28.0f}, {900.0f, 90.0f}}, 64.0f, Ember, true);
    auto& controller = window.AddComponent<ControlsScreenController>();
    BuildTable(at, controller);
    BuildTilt(at, controller);

    // While a slot waits for its key: what to do, and how to give up.
    for (auto [name, key, pad] : {std::tuple{"KeyPrompt", "PRESS A KEY", false}, std::tuple{"PadPrompt", "PRESS A PAD BUTTON", true}}) {
        auto& prompt = Panel(at, name, {{0.5f, 0.0f}, {0.0f, 165.0f}, {1000.0f, 90.0f}}, {0.0f, 0.0f, 0.0f, 0.9f});
        Words(prompt.transform(), "Words", key, {{0.5f, 0.5f}, {-150.0f, 0.0f}, {640.0f, 70.0f}}, 38.0f, Gold, true);
        Words(prompt.transform(), "Cancel", "ESCAPE CANCELS", {{0.5f, 0.5f}, {330.0f, 0.0f}, {300.0f, 60.0f}}, 28.0f);
        prompt.SetActive(false);
        (pad ? controller.PadPrompt : controller.KeyPrompt) = &prompt;
    }
    controller.Notice = &ManualWords(at, "Notice", {{0.5f, 0.0f}, {0.0f, 165.0f}, {1000.0f, 50.0f}}, 30.0f, Gold);

    auto& reset = TextButton(at, "ResetControls", "RESET TO DEFAULTS", {{0.5f, 0.0f}, {-220.0f, 70.0f}, {400.0f, 96.0f}}, Muted, 34.0f);
    reset.onClick.Subscribe(&controller, &ControlsScreenController::ResetToDefaults);
    screen.close = &TextButton(at, "CloseControls", "CLOSE", {{0.5f, 0.0f}, {220.0f, 70.0f}, {400.0f, 96.0f}}, Sky);
    // The focus starts on the first key of the table.
    window.AddComponent<engine::FocusScope>();
    return screen;
}

}  // namespace game
