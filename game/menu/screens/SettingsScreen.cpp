#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/menu/look/MenuLook.h"
#include "game/menu/screens/MenuScreens.h"
#include "game/records/GhostSwitch.h"
#include "game/settings/SettingsController.h"

namespace game {

namespace {

engine::Slider& VolumeSlider(engine::Transform& parent, const std::string& name, glm::vec2 at) {
    return look::ValueSlider(parent, name, at, {460.0f, 34.0f});
}

}  // namespace

SettingsScreen BuildSettingsScreen(engine::Transform& canvas, engine::SceneObject& controllerHolder) {
    using namespace look;
    SettingsScreen screen;
    auto [window, card] = Modal(canvas, "SettingsGUI", {1040.0f, 940.0f});
    screen.panel = &window;
    Words(card.transform(), "Title", "SETTINGS", {{0.5f, 1.0f}, {0.0f, -40.0f}, {900.0f, 100.0f}}, 72.0f, Ember, true);

    // The controller sits on an object that is always active, so the level's bike finds it too
    // and the stored volumes apply before the panel is first opened.
    auto& settings = controllerHolder.AddComponent<SettingsController>();
    screen.controller = &settings;
    Words(card.transform(), "MusicCaption", "MUSIC", {{0.5f, 0.5f}, {-250.0f, 240.0f}, {400.0f, 60.0f}}, 42.0f);
    settings.MusicSlider = &VolumeSlider(card.transform(), "MusicSlider", {180.0f, 240.0f});
    Words(card.transform(), "EffectsCaption", "SOUND EFFECTS", {{0.5f, 0.5f}, {-250.0f, 135.0f}, {400.0f, 60.0f}}, 42.0f);
    settings.SundEffecsSlider = &VolumeSlider(card.transform(), "SoundEffectsSlider", {180.0f, 135.0f});

    Words(card.transform(), "ControlsCaption", "CONTROLS", {{0.5f, 0.5f}, {0.0f, 30.0f}, {600.0f, 60.0f}}, 42.0f);
    // Buttons, tilt, and hybrid (tilt steers, the buttons drive, either leans).
    const char* modes[] = {"BUTTONS", "TILT", "HYBRID"};
    for (int mode = 0; mode < 3; ++mode) {
        const glm::vec2 at{(mode - 1) * 310.0f, -75.0f};
        auto& chosen = TextButton(card.transform(), std::string(modes[mode]) + "Selected", modes[mode],
                                  {{0.5f, 0.5f}, at, {290.0f, 110.0f}}, Go);
        auto& other = TextButton(card.transform(), std::string(modes[mode]) + "NotSelected", modes[mode],
                                 {{0.5f, 0.5f}, at, {290.0f, 110.0f}}, Muted);
        other.onClick.Subscribe(engine::WhileLive(settings, [mode](SettingsController& s) { s.OnControlsChange(mode); }));
        settings.ControlsSelectedButtons.emplace_back(&chosen.gameObject());
        settings.ControlsNotSelectedButtons.emplace_back(&other.gameObject());
    }
    // The ghost of the best run: on or off, a row like the volumes' with the same room around it.
    Words(card.transform(), "GhostCaption", "GHOST", {{0.5f, 0.5f}, {-250.0f, -225.0f}, {400.0f, 60.0f}}, 42.0f);
    auto& ghostButton = TextButton(card.transform(), "GhostSwitch", "", {{0.5f, 0.5f}, {180.0f, -225.0f}, {300.0f, 90.0f}}, Sky);
    auto& ghost = ghostButton.gameObject().AddComponent<GhostSwitch>();
    ghost.button.Reset(&ghostButton);
    auto& state = ManualWords(ghostButton.transform(), "State", {{0.5f, 0.5f}, {0.0f, 0.0f}, {280.0f, 84.0f}}, 42.0f, White, true);
    state.raycastTarget = false;
    ghost.label.Reset(&state);
    screen.close = &TextButton(card.transform(), "Close", "CLOSE", {{0.5f, 0.0f}, {-190.0f, 50.0f}, {320.0f, 104.0f}}, Sky);
    // Keys, pad buttons and the tilt calibration live one screen further.
    screen.controls =
        &TextButton(card.transform(), "KeysAndTilt", "KEYS AND TILT", {{0.5f, 0.0f}, {190.0f, 50.0f}, {320.0f, 104.0f}}, Sky, 38.0f);
    return screen;
}

}  // namespace game
