#include "game/hud/GameHudBuilder.h"

#include <tuple>

#include "engine/animation/KeyframeAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/GUIManager.h"
#include "game/hud/TouchControlsVisibility.h"
#include "game/hud/UiKit.h"
#include "game/hud/LevelTitle.h"
#include "engine/ui/RectMirror.h"

namespace game {

namespace {

using namespace ui;

// A banner shown in the middle of the screen that fades out by itself; the HUD hides it once
// its alpha reaches zero.
engine::SceneObject& Banner(engine::Transform& parent, const char* name, const char* key, float y, glm::vec4 colour) {
    // Neither the banner's image nor its fade is touched again by Build; the manager gets only the
    // object, and finds the image on it to read the alpha.
    engine::Image& back = Panel(parent, name, Anchor::Centre, {0, y}, {640, 130}, colour, "UI/Panel");
    back.raycastTarget = false;
    WordLabel(back.transform(), "Label", key, Anchor::Centre, {0, 0}, {600, 110}, 64);
    auto& fade = back.gameObject().AddComponent<engine::KeyframeAnimation>();
    fade.clip.name = "Fade out";
    // Full strength until 0.9 s, then down to zero at 1.5 s, which is the value the manager waits
    // for before hiding the banner.
    fade.clip.alpha = {{0.0f, 1.0f}, {0.9f, 1.0f}, {1.5f, 0.0f}};
    // Slides up by 40 units in the first quarter second: with y = 180 it moves from 140 to 180.
    fade.clip.position = {{0.0f, {0.0f, y - 40.0f, 0.0f}}, {0.25f, {0.0f, y, 0.0f}}};
    // The callback may keep this pointer because the animation sits on the same object as the
    // image.
    engine::Image* image = &back;
    fade.alphaTarget = [image](float a) {
        image->color.a = a;
        // The words fade with their banner.
        for (auto* label : image->gameObject().GetComponentsInChildren<engine::Text>(true)) label->color.a = a;
    };
    // Starts hidden; showing the banner means activating its object.
    back.gameObject().SetActive(false);
    return back.gameObject();
}

void WireHold(engine::Button& button, GUIManager& hud, void (GUIManager::*hold)(bool)) {
    button.onPress.Subscribe(engine::WhileLive(hud, [hold](GUIManager& h) { (h.*hold)(true); }));
    button.onRelease.Subscribe(engine::WhileLive(hud, [hold](GUIManager& h) { (h.*hold)(false); }));
}

// Called once for each control panel, so both pairs of pedals set the same two flags and the bike
// can be driven in either mode. The 230 and 260 wide circles, centred at -430 and -170, leave a
// gap of 15 between them.
void PedalButtons(engine::Transform& panel, GUIManager& hud) {
    auto& brake = ControlButton(panel, "BrakeButton", "\u25BC", Anchor::BottomRight, {-430, 150}, 230);
    auto& throttle = ControlButton(panel, "ThrottleButton", "\u25B2", Anchor::BottomRight, {-170, 190}, 260);
    WireHold(brake, hud, &GUIManager::OnBrakeHold);
    WireHold(throttle, hud, &GUIManager::OnThrottleHold);
}

}  // namespace

GameHud GameHudBuilder::Build(engine::Transform& canvas) {
    GameHud hud;
    auto& root = Screen(canvas, "GameplayGUI");
    // The riding controls stay under the thumbs in every language.
    root.AddComponent<engine::KeepsItsSides>();
    hud.root = &root;
    auto& manager = root.AddComponent<GUIManager>();
    hud.manager = &manager;
    engine::Transform& at = root.transform();

    // Dark plates under the three readouts: the scenery behind them runs from pale sky to bright
    // tree crowns, and gold or white text alone gets lost on either.
    for (auto [name, anchor, x, width] : {std::tuple{"ScorePlate", Anchor::TopLeft, 170.0f, 300.0f},
                                          std::tuple{"TimePlate", Anchor::Top, 0.0f, 440.0f},
                                          std::tuple{"CrashPlate", Anchor::TopRight, -340.0f, 300.0f}})
        Panel(at, name, anchor, {x, -86}, {width, 150}, Colours::HudPlate).raycastTarget = false;
    WordLabel(at, "ScoreCaption", "SCORE", Anchor::TopLeft, {170, -50}, {300, 60}, 40, Colours::Gold);
    manager.ScoreText.Reset(&ValueLabel(at, "ScoreText", "0", Anchor::TopLeft, {170, -110}, {300, 70}, 64));
    // Which level this is, above its countdown.
    ValueLabel(at, "LevelTitle", "", Anchor::Top, {0, -46}, {420, 52}, 38, Colours::Gold)
        .gameObject()
        .AddComponent<LevelTitle>();
    hud.timerText = &ValueLabel(at, "TimerText", "00:00:00", Anchor::Top, {0, -110}, {420, 80}, 72);
    WordLabel(at, "CrashCaption", "CRASHES", Anchor::TopRight, {-340, -50}, {300, 60}, 40, Colours::Gold);
    manager.CrashText.Reset(&ValueLabel(at, "CrashText", "0", Anchor::TopRight, {-340, -110}, {300, 70}, 64));
    hud.pauseButton = &Button(at, "PauseButton", "", Anchor::TopRight, {-110, -90}, {130, 130}, Colours::Panel);
    for (float x : {-22.0f, 22.0f})
        Panel(hud.pauseButton->transform(), "Bar", Anchor::Centre, {x, 0}, {22, 64}, Colours::Text, "UI/White")
            .raycastTarget = false;

    manager.BackFlipGUI.Reset(&Banner(at, "BackFlipGUI", "BACK FLIP", 180, Colours::Secondary));
    manager.FrontFlipGUI.Reset(&Banner(at, "FrontFlipGUI", "FRONT FLIP", 180, Colours::Primary));
    manager.CheckpointGUI.Reset(&Banner(at, "CheckpointGUI", "CHECKPOINT", 300, Colours::Good));

    auto& buttons = Screen(at, "InputButtons");
    auto& back = ControlButton(buttons.transform(), "LeanBackButton", "\u25C0", Anchor::BottomLeft, {170, 170}, 230);
    auto& forward = ControlButton(buttons.transform(), "LeanForwardButton", "\u25B6", Anchor::BottomLeft, {430, 170}, 230);
    WireHold(back, manager, &GUIManager::OnLeftHold);
    WireHold(forward, manager, &GUIManager::OnRightHold);
    PedalButtons(buttons.transform(), manager);
    manager.InputButtons.Reset(&buttons);

    auto& tilt = Screen(at, "InputTilt");
    WordLabel(tilt.transform(), "TiltHint", "TILT", Anchor::BottomLeft, {260, 120}, {400, 80}, 48, {1, 1, 1, 0.6f});
    PedalButtons(tilt.transform(), manager);
    manager.InputTilt.Reset(&tilt);

    // Narrow enough to keep clear of the lean and brake buttons on a 4:3 screen.
    auto& stuck = Button(at, "StuckButton", "UNSTICK", Anchor::Bottom, {0, 110}, {320, 120}, Colours::Secondary);
    // Usable only once the bike is wedged (the stuck detector decides that).
    stuck.SetInteractable(false);
    hud.stuckButton = &stuck.gameObject();

    // Keyboard and gamepad players: a clean HUD, and the unstick button named by its key.
    auto& visibility = root.AddComponent<TouchControlsVisibility>();
    // Opacity groups rather than the panels' active flags, which the control mode owns.
    for (engine::SceneObject* panel : {&buttons, &tilt})
        visibility.TouchPanels.emplace_back(&panel->AddComponent<engine::CanvasGroup>());
    visibility.Hud.Reset(&manager);
    visibility.StuckButton.Reset(&stuck);
    visibility.StuckGroup.Reset(&stuck.gameObject().AddComponent<engine::CanvasGroup>());
    engine::Image& hint = Panel(stuck.transform(), "KeyHint", Anchor::Left, {-60, 0}, {100, 100}, Colours::Panel);
    hint.raycastTarget = false;
    visibility.StuckKeyText.Reset(&ValueLabel(hint.transform(), "Key", "U", Anchor::Centre, {0, 0}, {90, 80}, 48, Colours::Gold));
    visibility.StuckKeyHint.Reset(&hint.gameObject());
    hint.gameObject().SetActive(false);
    return hud;
}

}  // namespace game
