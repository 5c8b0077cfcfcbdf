#include "game/level/GamePopupsBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMirror.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/Text.h"
#include "game/hud/UiKit.h"
#include "game/level/CustomRewardRetry.h"
#include "game/level/GameManager.h"
#include "game/level/PopupFocus.h"
#include "game/hud/LevelTitle.h"
#include "game/settings/SettingsController.h"

namespace game {

namespace {

using namespace ui;
using Method = void (GameManager::*)();

void OnClick(engine::Button& button, GameManager& manager, Method method) {
    button.onClick.Subscribe(engine::WhileLive(manager, [method](GameManager& m) { (m.*method)(); }));
}

constexpr float PopupPadding = 40.0f;

// A popup: a dimmed screen with a centred panel whose content stacks from the top (level title,
// title, rows, buttons) and whose height follows it, so a hidden row leaves no gap and a new row
// makes room. Returns the panel.
engine::Transform& Popup(engine::Transform& canvas, const char* name, const char* title, float width,
                         engine::SceneObject*& screenOut, bool showsLevel) {
    auto& screen = Screen(canvas, name);
    screenOut = &screen;
    Backdrop(screen.transform(), "Backdrop", Colours::Backdrop);
    engine::Image& panel = Panel(screen.transform(), "Panel", Anchor::Centre, {0, 0}, {width, 600}, Colours::Panel);
    auto& stack = panel.gameObject().AddComponent<engine::VerticalStack>();
    stack.paddingTop = PopupPadding;
    stack.paddingBottom = PopupPadding + 10.0f;
    stack.spacing = 18.0f;
    // However many rows a popup gathers, it stays on a short screen.
    stack.maxParentHeightShare = 0.96f;
    if (showsLevel)
        ValueLabel(panel.transform(), "LevelTitle", "", Anchor::Top, {0, 0}, {width - 2 * PopupPadding, 56}, 40)
            .gameObject()
            .AddComponent<LevelTitle>();
    WordLabel(panel.transform(), "Title", title, Anchor::Top, {0, 0}, {width - 2 * PopupPadding, 100}, 76, Colours::Gold);
    screen.SetActive(false);
    return panel.transform();
}

// A group across the panel that lays its buttons side by side, centred.
engine::Transform& ButtonRow(engine::Transform& panel, const char* name, float height = 110.0f) {
    const float width = panel.gameObject().GetComponent<engine::RectTransform>()->size().x - 2 * PopupPadding;
    auto& row = Rect(panel, name, Anchor::Top, {0, 0}, {width, height});
    row.AddComponent<engine::HorizontalRow>().spacing = 20.0f;
    return row.transform();
}

// One "caption: value" row of a result popup; returns the value label.
engine::Text& Row(engine::Transform& panel, const char* name, const char* caption) {
    auto& row = Rect(panel, std::string(name) + "Row", Anchor::Top, {0, 0}, {920, 64});
    WordLabel(row.transform(), std::string(name) + "Caption", caption, Anchor::Centre, {-230, 0}, {440, 60}, 44);
    return ValueLabel(row.transform(), name, "0", Anchor::Centre, {230, 0}, {400, 60}, 48, Colours::Gold);
}

void BuildVictory(engine::Transform& canvas, GameManager& m) {
    engine::SceneObject* screen = nullptr;
    engine::Transform& panel = Popup(canvas, "VictoryHUD", "LEVEL COMPLETE", 1000, screen, true);
    m.VictoryHUD.Reset(screen);
    m.MC_TimerText.Reset(&Row(panel, "MC_TimerText", "TIME LEFT"));
    m.MC_LevelCompleteScoreText.Reset(&Row(panel, "MC_LevelCompleteScoreText", "LEVEL BONUS"));
    m.MC_StuntsText.Reset(&Row(panel, "MC_StuntsText", "STUNTS"));
    m.MC_TotalCoinsText.Reset(&Row(panel, "MC_TotalCoinsText", "TOTAL"));
    auto& doubled = Button(panel, "DoubleRewardButton", "DOUBLE REWARD", Anchor::Top, {0, 0}, {560, 110}, Colours::Good);
    OnClick(doubled, m, &GameManager::giveX2CoinsReward);
    m.DoubleRewardsButton.Reset(&doubled.gameObject());
    engine::Transform& buttons = ButtonRow(panel, "Buttons");
    OnClick(Button(buttons, "HomeButton", "HOME", Anchor::Centre, {0, 0}, {260, 110}, Colours::Secondary), m,
            &GameManager::OnHome);
    OnClick(Button(buttons, "RestartButton", "RESTART", Anchor::Centre, {0, 0}, {260, 110}, Colours::Secondary), m,
            &GameManager::OnRestart);
    OnClick(Button(buttons, "NextLevelButton", "NEXT LEVEL", Anchor::Centre, {0, 0}, {300, 110}, Colours::Primary), m,
            &GameManager::OnLevels);
}

void BuildRespawnOffer(engine::Transform& panel, GameManager& m) {
    engine::Image& offer = Panel(panel, "RespawnOffer", Anchor::Top, {0, 0}, {880, 150}, {1, 1, 1, 0.08f});
    auto& retry = offer.gameObject().AddComponent<CustomRewardRetry>();
    retry.ProgressBarBackground.Reset(
        &Panel(offer.transform(), "BarBackground", Anchor::Left, {230, 30}, {420, 36}, {0, 0, 0, 0.5f}, "UI/Bar"));
    engine::Image& bar = Panel(offer.transform(), "Bar", Anchor::Left, {230, 30}, {420, 36}, Colours::Primary, "UI/Bar");
    bar.type = engine::Image::Type::Filled;
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    retry.ProgressBarForeground.Reset(&bar);
    retry.ProgressText.Reset(&ValueLabel(offer.transform(), "Seconds", "5", Anchor::Left, {230, -30}, {200, 60}, 48));
    OnClick(Button(offer.transform(), "RespawnButton", "CONTINUE", Anchor::Right, {-300, 0}, {240, 110}, Colours::Good),
            m, &GameManager::OnRespawnAccepted);
    OnClick(Button(offer.transform(), "DeclineButton", "NO, THANKS", Anchor::Right, {-90, 0}, {160, 90}, Colours::Danger,
                   30),
            m, &GameManager::OnRespawnDeclined);
    m.RespawnOffer.Reset(&offer.gameObject());
    offer.gameObject().SetActive(false);
}

void BuildFailure(engine::Transform& canvas, GameManager& m) {
    engine::SceneObject* screen = nullptr;
    engine::Transform& panel = Popup(canvas, "FailedHUD", "LEVEL FAILED", 1000, screen, true);
    m.FailedHUD.Reset(screen);
    m.MF_TimerText.Reset(&Row(panel, "MF_TimerText", "TIME LEFT"));
    m.MF_LevelCompleteScoreText.Reset(&Row(panel, "MF_LevelCompleteScoreText", "LEVEL BONUS"));
    m.MF_StuntsText.Reset(&Row(panel, "MF_StuntsText", "STUNTS"));
    m.MF_TotalCoinsText.Reset(&Row(panel, "MF_TotalCoinsText", "TOTAL"));
    BuildRespawnOffer(panel, m);
    // Why the level ended, in one line right above the buttons.
    m.FailureCauseText.Reset(&ValueLabel(panel, "FailureCause", "", Anchor::Top, {0, 0}, {920, 60}, 44, Colours::Danger));
    // Home, skip, then the wide slot that holds either "try again" or "continue from checkpoint".
    engine::Transform& buttons = ButtonRow(panel, "Buttons");
    OnClick(Button(buttons, "HomeButton", "HOME", Anchor::Centre, {0, 0}, {200, 110}, Colours::Secondary), m,
            &GameManager::OnHome);
    OnClick(Button(buttons, "SkipLevelButton", "SKIP LEVEL", Anchor::Centre, {0, 0}, {230, 110}, Colours::Secondary, 36),
            m, &GameManager::SkipLevel);
    auto& restart = Button(buttons, "NextButton", "TRY AGAIN", Anchor::Centre, {0, 0}, {450, 110}, Colours::Primary);
    OnClick(restart, m, &GameManager::OnRestart);
    m.NextButton.Reset(&restart);
    auto& resume = Button(buttons, "NextButtonCheckpoint", "CONTINUE FROM CHECKPOINT", Anchor::Centre, {0, 0},
                          {450, 110}, Colours::Primary, 34);
    OnClick(resume, m, &GameManager::OnReloadLevelAtCheckpoint);
    m.NextButtonCheckpoint.Reset(&resume);
}

engine::SceneObject& BuildSettings(engine::Transform& canvas, engine::SceneObject& holder) {
    auto& screen = Screen(canvas, "SettingsPanel");
    Backdrop(screen.transform(), "Backdrop", Colours::Backdrop);
    // Opaque and taller than the pause panel: it opens over the pause screen, which must not show
    // through or peek out above and below.
    glm::vec4 opaquePanel = Colours::Panel;
    opaquePanel.a = 1.0f;
    engine::Transform& panel =
        Panel(screen.transform(), "Panel", Anchor::Centre, {0, 0}, {1000, 840}, opaquePanel).transform();
    WordLabel(panel, "Title", "SETTINGS", Anchor::Top, {0, -80}, {900, 100}, 76, Colours::Gold);
    auto& settings = holder.AddComponent<SettingsController>();
    WordLabel(panel, "MusicCaption", "MUSIC", Anchor::Top, {-250, -210}, {380, 60}, 44);
    settings.MusicSlider.Reset(&Slider(panel, "MusicSlider", Anchor::Top, {170, -210}, {440, 36}));
    WordLabel(panel, "EffectsCaption", "SOUND EFFECTS", Anchor::Top, {-250, -310}, {380, 60}, 44);
    settings.SundEffecsSlider.Reset(&Slider(panel, "SoundEffectsSlider", Anchor::Top, {170, -310}, {440, 36}));
    WordLabel(panel, "ControlsCaption", "CONTROLS", Anchor::Top, {0, -410}, {600, 60}, 44);
    // Buttons, tilt, and hybrid (tilt steers, the buttons drive, either leans).
    const char* modes[] = {"BUTTONS", "TILT", "HYBRID"};
    for (int i = 0; i < 3; ++i) {
        float x = (i - 1) * 300.0f;
        auto& chosen = Button(panel, std::string(modes[i]) + "Selected", modes[i], Anchor::Top, {x, -510}, {280, 110},
                              Colours::Primary);
        auto& other = Button(panel, std::string(modes[i]) + "NotSelected", modes[i], Anchor::Top, {x, -510},
                             {280, 110}, Colours::Secondary);
        other.onClick.Subscribe(engine::WhileLive(settings, [i](SettingsController& s) { s.OnControlsChange(i); }));
        settings.ControlsSelectedButtons.emplace_back(&chosen.gameObject());
        settings.ControlsNotSelectedButtons.emplace_back(&other.gameObject());
    }
    Button(panel, "CloseButton", "CLOSE", Anchor::Bottom, {-180, 100}, {300, 110}, Colours::Secondary)
        .onClick.Subscribe(engine::WhileLive(screen, [](engine::SceneObject& s) { s.SetActive(false); }));
    // Keys, pad buttons and the tilt calibration live one screen further (the scene wires it).
    Button(panel, "KeysAndTilt", "KEYS AND TILT", Anchor::Bottom, {180, 100}, {300, 110}, Colours::Secondary, 36);
    screen.SetActive(false);
    return screen;
}

void BuildPause(engine::Transform& canvas, GameManager& m, engine::SceneObject& settingsPanel) {
    engine::SceneObject* screen = nullptr;
    engine::Transform& panel = Popup(canvas, "PauseHUD", "PAUSED", 760, screen, true);
    m.PauseHUD.Reset(screen);
    OnClick(Button(panel, "ResumeButton", "RESUME", Anchor::Top, {0, 0}, {480, 110}, Colours::Primary), m,
            &GameManager::OnResume);
    OnClick(Button(panel, "RestartButton", "RESTART", Anchor::Top, {0, 0}, {480, 110}, Colours::Secondary), m,
            &GameManager::OnRestart);
    Button(panel, "SettingsButton", "SETTINGS", Anchor::Top, {0, 0}, {480, 110}, Colours::Secondary)
        .onClick.Subscribe(engine::WhileLive(settingsPanel, [](engine::SceneObject& s) { s.SetActive(true); }));
    OnClick(Button(panel, "HomeButton", "HOME", Anchor::Top, {0, 0}, {480, 110}, Colours::Secondary), m,
            &GameManager::OnHome);
}

void BuildGameComplete(engine::Transform& canvas, GameManager& m) {
    engine::SceneObject* screen = nullptr;
    engine::Transform& panel = Popup(canvas, "WinPanel", "ALL LEVELS COMPLETE", 900, screen, true);
    m.WinPanel.Reset(screen);
    auto& stars = Rect(panel, "Stars", Anchor::Top, {0, 0}, {820, 220});
    for (int i = 0; i < 3; ++i)
        Panel(stars.transform(), "Star", Anchor::Centre, {(i - 1) * 170.0f, i == 1 ? 20.0f : -10.0f}, {150, 150},
              Colours::Gold, "UI/Star")
            .raycastTarget = false;
    OnClick(Button(panel, "HomeButton", "HOME", Anchor::Top, {0, 0}, {320, 110}, Colours::Primary), m,
            &GameManager::OnHome);
}

void BuildLoading(engine::Transform& canvas, GameManager& m) {
    // Fully opaque, so the level is hidden for the two seconds LoadAsyncScene waits before
    // loading.
    engine::Image& backdrop = Backdrop(canvas, "LoadingBG", {0.05f, 0.06f, 0.08f, 1.0f});
    WordLabel(backdrop.transform(), "Label", "LOADING", Anchor::Centre, {0, 0}, {800, 120}, 72);
    m.LoadingBG.Reset(&backdrop.gameObject());
    backdrop.gameObject().SetActive(false);
}

}  // namespace

GamePopups GamePopupsBuilder::Build(engine::Transform& canvas, GameManager& manager, engine::SceneObject& settingsHolder) {
    GamePopups popups;
    BuildVictory(canvas, manager);
    BuildFailure(canvas, manager);
    popups.settingsPanel = &BuildSettings(canvas, settingsHolder);
    BuildPause(canvas, manager, *popups.settingsPanel);
    // Settings open over the pause screen.
    popups.settingsPanel->transform().SetSiblingIndex(canvas.childCount() - 1);
    BuildGameComplete(canvas, manager);
    BuildLoading(canvas, manager);
    // Keyboard and gamepad: where each popup's focus starts.
    WirePopupFocus(manager, *popups.settingsPanel);
    return popups;
}

}  // namespace game
