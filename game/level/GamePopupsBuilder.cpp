#include "game/level/GamePopupsBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hud/UiKit.h"
#include "game/level/CustomRewardRetry.h"
#include "game/level/GameManager.h"
#include "game/level/PopupFocus.h"
#include "game/settings/SettingsController.h"

namespace game {

namespace {

using namespace ui;
using Method = void (GameManager::*)();

void OnClick(engine::Button& button, GameManager& manager, Method method) {
    button.onClick.Subscribe([&manager, method] { (manager.*method)(); });
}

// A popup: a dimmed screen with a centred panel and a title. Returns the panel.
engine::Transform& Popup(engine::Transform& canvas, const char* name, const char* title, glm::vec2 size,
                         engine::SceneObject*& screenOut) {
    auto& screen = Screen(canvas, name);
    screenOut = &screen;
    Backdrop(screen.transform(), "Backdrop", Colours::Backdrop);
    engine::Image& panel = Panel(screen.transform(), "Panel", Anchor::Centre, {0, 0}, size, Colours::Panel);
    WordLabel(panel.transform(), "Title", title, Anchor::Top, {0, -80}, {size.x - 80, 100}, 76, Colours::Gold);
    screen.SetActive(false);
    return panel.transform();
}

// One "caption: value" row of a result popup; returns the value label.
engine::Text& Row(engine::Transform& panel, const char* name, const char* caption, float y) {
    WordLabel(panel, std::string(name) + "Caption", caption, Anchor::Top, {-200, y}, {420, 60}, 44);
    return ValueLabel(panel, name, "0", Anchor::Top, {230, y}, {380, 60}, 48, Colours::Gold);
}

void BuildVictory(engine::Transform& canvas, GameManager& m) {
    engine::SceneObject* screen = nullptr;
    engine::Transform& panel = Popup(canvas, "VictoryHUD", "LEVEL COMPLETE", {1000, 860}, screen);
    m.VictoryHUD.Reset(screen);
    m.MC_TimerText.Reset(&Row(panel, "MC_TimerText", "TIME LEFT", -200));
    m.MC_LevelCompleteScoreText.Reset(&Row(panel, "MC_LevelCompleteScoreText", "LEVEL BONUS", -280));
    m.MC_StuntsText.Reset(&Row(panel, "MC_StuntsText", "STUNTS", -360));
    m.MC_TotalCoinsText.Reset(&Row(panel, "MC_TotalCoinsText", "TOTAL", -440));
    auto& doubled = Button(panel, "DoubleRewardButton", "DOUBLE REWARD", Anchor::Top, {0, -550}, {560, 110}, Colours::Good);
    OnClick(doubled, m, &GameManager::giveX2CoinsReward);
    m.DoubleRewardsButton.Reset(&doubled.gameObject());
    OnClick(Button(panel, "HomeButton", "HOME", Anchor::Bottom, {-300, 110}, {260, 110}, Colours::Secondary), m,
            &GameManager::OnHome);
    OnClick(Button(panel, "RestartButton", "RESTART", Anchor::Bottom, {0, 110}, {260, 110}, Colours::Secondary), m,
            &GameManager::OnRestart);
    OnClick(Button(panel, "NextLevelButton", "NEXT LEVEL", Anchor::Bottom, {300, 110}, {300, 110}, Colours::Primary), m,
            &GameManager::OnLevels);
}

void BuildRespawnOffer(engine::Transform& panel, GameManager& m) {
    engine::Image& offer = Panel(panel, "RespawnOffer", Anchor::Top, {0, -560}, {880, 150}, {1, 1, 1, 0.08f});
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
    engine::Transform& panel = Popup(canvas, "FailedHUD", "LEVEL FAILED", {1000, 900}, screen);
    m.FailedHUD.Reset(screen);
    m.MF_TimerText.Reset(&Row(panel, "MF_TimerText", "TIME LEFT", -200));
    m.MF_LevelCompleteScoreText.Reset(&Row(panel, "MF_LevelCompleteScoreText", "LEVEL BONUS", -280));
    m.MF_StuntsText.Reset(&Row(panel, "MF_StuntsText", "STUNTS", -360));
    m.MF_TotalCoinsText.Reset(&Row(panel, "MF_TotalCoinsText", "TOTAL", -440));
    BuildRespawnOffer(panel, m);
    // One row across the panel with a 20-unit gap between buttons: home, skip, then the wide
    // slot that holds either "try again" or "continue from checkpoint".
    auto& restart = Button(panel, "NextButton", "TRY AGAIN", Anchor::Bottom, {235, 110}, {450, 110}, Colours::Primary);
    OnClick(restart, m, &GameManager::OnRestart);
    m.NextButton.Reset(&restart);
    auto& resume = Button(panel, "NextButtonCheckpoint", "CONTINUE FROM CHECKPOINT", Anchor::Bottom, {235, 110},
                          {450, 110}, Colours::Primary, 34);
    OnClick(resume, m, &GameManager::OnReloadLevelAtCheckpoint);
    m.NextButtonCheckpoint.Reset(&resume);
    OnClick(Button(panel, "HomeButton", "HOME", Anchor::Bottom, {-360, 110}, {200, 110}, Colours::Secondary), m,
            &GameManager::OnHome);
    OnClick(Button(panel, "SkipLevelButton", "SKIP LEVEL", Anchor::Bottom, {-125, 110}, {230, 110}, Colours::Secondary, 36),
            m, &GameManager::SkipLevel);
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
    const char* modes[] = {"BUTTONS", "TILT"};
    for (int i = 0; i < 2; ++i) {
        float x = i == 0 ? -200.0f : 200.0f;
        auto& chosen = Button(panel, std::string(modes[i]) + "Selected", modes[i], Anchor::Top, {x, -510}, {340, 110},
                              Colours::Primary);
        auto& other = Button(panel, std::string(modes[i]) + "NotSelected", modes[i], Anchor::Top, {x, -510},
                             {340, 110}, Colours::Secondary);
        SettingsController* controller = &settings;
        other.onClick.Subscribe([controller, i] { controller->OnControlsChange(i); });
        settings.ControlsSelectedButtons.emplace_back(&chosen.gameObject());
        settings.ControlsNotSelectedButtons.emplace_back(&other.gameObject());
    }
    engine::SceneObject* panelScreen = &screen;
    Button(panel, "CloseButton", "CLOSE", Anchor::Bottom, {0, 100}, {300, 110}, Colours::Secondary)
        .onClick.Subscribe([panelScreen] { panelScreen->SetActive(false); });
    screen.SetActive(false);
    return screen;
}

void BuildPause(engine::Transform& canvas, GameManager& m, engine::SceneObject& settingsPanel) {
    engine::SceneObject* screen = nullptr;
    engine::Transform& panel = Popup(canvas, "PauseHUD", "PAUSED", {760, 750}, screen);
    m.PauseHUD.Reset(screen);
    OnClick(Button(panel, "ResumeButton", "RESUME", Anchor::Top, {0, -230}, {480, 110}, Colours::Primary), m,
            &GameManager::OnResume);
    OnClick(Button(panel, "RestartButton", "RESTART", Anchor::Top, {0, -360}, {480, 110}, Colours::Secondary), m,
            &GameManager::OnRestart);
    engine::SceneObject* settings = &settingsPanel;
    Button(panel, "SettingsButton", "SETTINGS", Anchor::Top, {0, -490}, {480, 110}, Colours::Secondary)
        .onClick.Subscribe([settings] { settings->SetActive(true); });
    OnClick(Button(panel, "HomeButton", "HOME", Anchor::Top, {0, -620}, {480, 110}, Colours::Secondary), m,
            &GameManager::OnHome);
}

void BuildGameComplete(engine::Transform& canvas, GameManager& m) {
    engine::SceneObject* screen = nullptr;
    engine::Transform& panel = Popup(canvas, "WinPanel", "LEVEL COMPLETE", {900, 600}, screen);
    m.WinPanel.Reset(screen);
    for (int i = 0; i < 3; ++i)
        Panel(panel, "Star", Anchor::Centre, {(i - 1) * 170.0f, 20.0f + (i == 1 ? 30.0f : 0.0f)}, {150, 150},
              Colours::Gold, "UI/Star")
            .raycastTarget = false;
    OnClick(Button(panel, "HomeButton", "HOME", Anchor::Bottom, {0, 100}, {320, 110}, Colours::Primary), m,
            &GameManager::OnHome);
}

void BuildLoading(engine::Transform& canvas, GameManager& m) {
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
