#include "tests/unit/level/LevelTestSupport.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/GUIManager.h"
#include "game/infrastructure/ManagerRunner.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/ManagersContainerTemplate.h"
#include "game/composition/ProcessState.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/level/CustomRewardRetry.h"
#include "game/level/GameManager.h"
#include "game/level/TimerController.h"
#include "game/settings/AudioManager.h"

namespace game {

void ResetForTest() { ResetProcessState(); }

void Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine::Runtime::Get().StepFrame(dt);
}

// Rounds to the nearest frame, so 0.5 s is 30 frames. Plain truncation would lose a frame whenever
// the product landed just under a whole number, such as 20.9999.
void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60.0f))); }

std::shared_ptr<engine::AudioClip> TestClip() {
    // Made on first use and then shared by every source, also across tests. It holds 44100 equal
    // samples in one channel at 44100 Hz, which is one second of sound.
    static auto clip = engine::AudioClip::FromSamples("test tone", std::vector<int16_t>(44100, 1000), 1, 44100);
    return clip;
}

// Dereferences the container without a check, so it may be called only once a container exists,
// for instance after FlowScene::Build.
TempLevelDataManager& Record() { return ManagersContainer::Instance()->TempLevelDataManager(); }

namespace {
// Switches the object off right after creating it. Build calls this before EndBuild, so the panels
// are already inactive when the build ends, and a test that finds one active knows the flow opened
// it.
engine::SceneObject& Hidden(const char* name) {
    auto& object = engine::SceneObject::Create(name);
    object.SetActive(false);
    return object;
}
engine::Text& Label(const char* name, engine::Transform* parent = nullptr) {
    return engine::SceneObject::Create(name, parent).AddComponent<engine::Text>();
}
engine::AudioSource& Sound(const char* name) {
    auto& source = engine::SceneObject::Create(name).AddComponent<engine::AudioSource>();
    // Without this a source could start by itself, and a test could not tell that from a sound
    // played by the level flow.
    source.SetPlayOnAwake(false);
    source.SetClip(TestClip());
    return source;
}
}  // namespace

FlowScene FlowScene::Build(int deathSoundCount) {
    FlowScene s;
    // Components refer to one another in both directions of creation order, so they are wired
    // inside one build and enabled only when it ends.
    engine::Runtime::Get().BeginBuild();
    engine::SceneObject::Create("ManagerRunner").AddComponent<ManagerRunner>(MakeManagersContainerTemplate());

    s.gameplay = &engine::SceneObject::Create("GameplayGUI");
    s.hud = &s.gameplay->AddComponent<GUIManager>();
    s.scoreText = &Label("ScoreText", &s.gameplay->transform());
    s.scoreText->SetText("0");
    s.hud->ScoreText.Reset(s.scoreText);
    s.hud->CrashText.Reset(&Label("CrashText", &s.gameplay->transform()));

    // The timer sits on an object of its own while its text hangs under the gameplay HUD; hiding
    // the HUD therefore doesn't switch the countdown off.
    auto& timerObject = engine::SceneObject::Create("Timer");
    s.timer = &timerObject.AddComponent<TimerController>();
    s.timerText = &Label("TimerText", &s.gameplay->transform());
    s.timer->mTimerText.Reset(s.timerText);

    auto& audioObject = engine::SceneObject::Create("Audio");
    s.audio = &audioObject.AddComponent<AudioManager>();
    s.music = &Sound("Music");
    s.audio->BackgroundSoundSources.emplace_back(s.music);

    auto& managerObject = engine::SceneObject::Create("GameManager");
    auto& m = managerObject.AddComponent<GameManager>();
    s.manager = &m;
    m._audio.Reset(s.audio);
    s.victory = &Hidden("VictoryHUD");
    s.failed = &Hidden("FailedHUD");
    s.pause = &Hidden("PauseHUD");
    s.winPanel = &Hidden("WinPanel");
    s.loading = &Hidden("LoadingBG");
    m.VictoryHUD.Reset(s.victory);
    m.FailedHUD.Reset(s.failed);
    m.PauseHUD.Reset(s.pause);
    m.WinPanel.Reset(s.winPanel);
    m.LoadingBG.Reset(s.loading);
    m.GameplayGUI.Reset(s.gameplay);
    // Parented to the failed panel, so the buttons appear and vanish with it. The result labels
    // below follow their victory or failed panel in the same way.
    m.NextButton.Reset(&engine::SceneObject::Create("NextButton", &s.failed->transform()).AddComponent<engine::Button>());
    m.NextButtonCheckpoint.Reset(
        &engine::SceneObject::Create("NextButtonCheckpoint", &s.failed->transform()).AddComponent<engine::Button>());
    m.DoubleRewardsButton.Reset(&engine::SceneObject::Create("DoubleReward", &s.victory->transform()));
    m.MC_TimerText.Reset(&Label("MC_TimerText", &s.victory->transform()));
    m.MC_LevelCompleteScoreText.Reset(&Label("MC_LevelCompleteScoreText", &s.victory->transform()));
    m.MC_StuntsText.Reset(&Label("MC_StuntsText", &s.victory->transform()));
    m.MC_TotalCoinsText.Reset(&Label("MC_TotalCoinsText", &s.victory->transform()));
    m.MF_TimerText.Reset(&Label("MF_TimerText", &s.failed->transform()));
    m.MF_LevelCompleteScoreText.Reset(&Label("MF_LevelCompleteScoreText", &s.failed->transform()));
    m.MF_StuntsText.Reset(&Label("MF_StuntsText", &s.failed->transform()));
    m.MF_TotalCoinsText.Reset(&Label("MF_TotalCoinsText", &s.failed->transform()));
    m.WinSound.Reset(&Sound("WinSound"));
    m.LoseSound.Reset(&Sound("LoseSound"));
    // Both lists receive the same sources in the same order, so index i means the same sound to
    // the test and to the manager. A count of 0 leaves both empty.
    for (int i = 0; i < deathSoundCount; ++i) {
        s.deathSounds.push_back(&Sound("Crash"));
        m.PlayerDeathSounds.emplace_back(s.deathSounds.back());
    }

    auto& offerObject = engine::SceneObject::Create("RespawnOffer", &s.failed->transform());
    s.offer = &offerObject.AddComponent<CustomRewardRetry>();
    s.offer->ProgressBarForeground.Reset(&engine::SceneObject::Create("Bar", &offerObject.transform())
                                              .AddComponent<engine::Image>());
    s.offer->ProgressText.Reset(&Label("Seconds", &offerObject.transform()));
    // Must come before EndBuild, or the offer would be enabled with the rest. As a child of the
    // failed panel it also needs that panel active before it can run.
    offerObject.SetActive(false);
    m.RespawnOffer.Reset(&offerObject);
    engine::Runtime::Get().EndBuild();
    // Returned by value, but it holds plain pointers and owns nothing; they are good only while
    // the scene's objects exist.
    return s;
}

}  // namespace game
