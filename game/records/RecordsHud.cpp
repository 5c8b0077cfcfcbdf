#include "game/records/RecordsHud.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/UiKit.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/SceneLoader.h"
#include "game/level/GameManager.h"
#include "game/level/TimerController.h"
#include "game/localisation/Localisation.h"
#include "game/persistence/GameConstants.h"
#include "game/persistence/GameData.h"
#include "game/records/GhostRider.h"
#include "game/records/ReplayLibrary.h"
#include "game/records/ReplayTheatre.h"
#include "game/records/RunRecorder.h"
#include "game/records/RunRecords.h"

namespace game {

engine::Ref<RecordsHud> RecordsHud::Agent;

namespace {

using namespace ui;

constexpr glm::vec4 Ahead{0.35f, 0.9f, 0.4f, 1.0f};
constexpr glm::vec4 Behind{1.0f, 0.38f, 0.32f, 1.0f};
// A time that is not known or not counted.
constexpr const char* kNoTime = "-:--.--";

engine::Transform* PanelOf(engine::SceneObject* popup) {
    if (!popup) return nullptr;
    for (int i = 0; i < popup->transform().childCount(); ++i)
        if (engine::Transform* child = popup->transform().GetChild(i); child->gameObject().name() == "Panel") return child;
    return nullptr;
}

// Puts `row` right after the popup's child named `after` (the stack lays children in order).
void PlaceAfter(engine::Transform& panel, engine::SceneObject& row, const char* after) {
    for (int i = 0; i < panel.childCount(); ++i)
        if (panel.GetChild(i)->gameObject().name() == after) {
            row.transform().SetSiblingIndex(i + 1);
            return;
        }
}

engine::Text& ResultRow(engine::Transform& panel, const char* name, const char* caption, engine::Text*& extra,
                        const char* extraName, const char* extraKey) {
    auto& row = Rect(panel, std::string(name) + "Row", Anchor::Top, {0, 0}, {920, 64});
    WordLabel(row.transform(), std::string(name) + "Caption", caption, Anchor::Centre, {-230, 0}, {440, 60}, 44);
    engine::Text& value = ValueLabel(row.transform(), name, "", Anchor::Centre, {130, 0}, {220, 60}, 48, Colours::Gold);
    extra = extraKey[0] ? &WordLabel(row.transform(), extraName, extraKey, Anchor::Centre, {340, 0}, {220, 60}, 36,
                                     Colours::Gold)
                        : &ValueLabel(row.transform(), extraName, "", Anchor::Centre, {340, 0}, {220, 60}, 36,
                                      Colours::Gold);
    return value;
}

}  // namespace

RecordsHud& RecordsHud::Build(engine::Transform& canvas, GameManager& manager) {
    auto& holder = engine::SceneObject::Create("RecordsHud");
    auto& hud = holder.AddComponent<RecordsHud>();
    hud._manager.Reset(&manager);

    // The split banner, right under the HUD's "Checkpoint!" banner (which stands 300 above the
    // centre and is 130 tall), so the two read as one at once and neither covers the other.
    auto& banner = Panel(canvas, "SplitBanner", Anchor::Centre, {0, 186}, {500, 84}, Colours::HudPlate);
    hud._banner.Reset(&banner.gameObject());
    hud._bannerTime.Reset(&ValueLabel(banner.transform(), "SplitTime", "0:00.00", Anchor::Centre, {-110, 0}, {250, 72}, 46));
    hud._bannerDifference.Reset(
        &ValueLabel(banner.transform(), "SplitDifference", "+0.00", Anchor::Centre, {130, 0}, {210, 72}, 46, Ahead));
    banner.raycastTarget = false;
    banner.gameObject().SetActive(false);

    // The level's best on the riding HUD: a plate of its own left of the countdown's, the same
    // height as the score's and the crashes'. Narrow enough to leave the score plate clear on a
    // 4:3 screen.
    if (manager.GameplayGUI) {
        auto& plate = Panel(manager.GameplayGUI->transform(), "BestPlate", Anchor::Top, {-310, -86}, {170, 150},
                            Colours::HudPlate);
        plate.raycastTarget = false;
        WordLabel(plate.transform(), "HudBestCaption", "BEST", Anchor::Centre, {0, 36}, {160, 60}, 34, Colours::Gold)
            .raycastTarget = false;
        hud._hudBest.Reset(&ValueLabel(plate.transform(), "HudBestTime", "", Anchor::Centre, {0, -24}, {160, 70}, 40));
        hud._hudBest->raycastTarget = false;
        hud._hudBestPlate.Reset(&plate.gameObject());
        plate.gameObject().SetActive(false);
    }

    // The victory popup: the time and its medal, the best and "New best!", under the title.
    if (engine::Transform* panel = PanelOf(manager.VictoryHUD.Get())) {
        engine::Text* medal = nullptr;
        engine::Text* newBest = nullptr;
        hud._time.Reset(&ResultRow(*panel, "RunTime", "TIME", medal, "RunMedal", ""));
        hud._medal.Reset(medal);
        hud._best.Reset(&ResultRow(*panel, "BestTime", "BEST", newBest, "NewBest", "NEW BEST!"));
        hud._newBest.Reset(&newBest->gameObject());
        newBest->gameObject().SetActive(false);
        PlaceAfter(*panel, hud._time->transform().parent()->gameObject(), "Title");
        PlaceAfter(*panel, hud._best->transform().parent()->gameObject(), "RunTimeRow");
    }
    // Both result popups: watch and save the run just ridden, above their own buttons.
    engine::SceneObject* popups[] = {manager.VictoryHUD.Get(), manager.FailedHUD.Get()};
    for (int i = 0; i < 2; ++i) {
        engine::Transform* panel = PanelOf(popups[i]);
        if (!panel) continue;
        auto& row = Rect(*panel, "ReplayButtons", Anchor::Top, {0, 0}, {920, 100});
        Button(row.transform(), "WatchReplayButton", "WATCH REPLAY", Anchor::Centre, {-230, 0}, {420, 96},
               Colours::Secondary, 36)
            .onClick.Subscribe([&hud] { hud.WatchLastRun(); });
        Button(row.transform(), "SaveReplayButton", "SAVE REPLAY", Anchor::Centre, {230, 0}, {420, 96},
               Colours::Secondary, 36)
            .onClick.Subscribe([&hud] { hud.SaveLastRun(); });
        auto& notice = ValueLabel(*panel, "ReplaySavedNotice", "", Anchor::Top, {0, 0}, {920, 50}, 32, Colours::Gold);
        notice.gameObject().SetActive(false);
        hud._savedNotices[i].Reset(&notice);
        PlaceAfter(*panel, notice.gameObject(), "Buttons");
        PlaceAfter(*panel, row, "Buttons");
    }
    auto& theatre = holder.AddComponent<ReplayTheatre>();
    theatre.BuildBar(canvas);
    hud._theatre.Reset(&theatre);
    holder.AddComponent<GhostRider>();
    return hud;
}

void RecordsHud::OnCreate() { Agent.Reset(this); }

void RecordsHud::OnDestroy() {
    if (Agent.Get() == this) Agent.Reset();
}

void RecordsHud::OnStart() {
    ShowHudBest();
    if (ReplayTheatre::Pending()) {
        StartWatchingSaved();
        return;
    }
    if (RunRecorder* recorder = RunRecorder::Agent.Get())
        recorder->OnSplit = [this](int checkpoint, uint32_t steps) { ShowSplit(checkpoint, steps); };
}

// The level scene opened to watch a saved replay: no run, no countdown, no HUD; closing the
// replay goes back to the menu.
void RecordsHud::StartWatchingSaved() {
    Replay replay = std::move(*ReplayTheatre::Pending());
    ReplayTheatre::Pending().reset();
    _watchingSaved = true;
    if (TimerController* timer = TimerController::Agent.Get()) timer->canRunTimer = false;
    if (RunRecorder* recorder = RunRecorder::Agent.Get()) recorder->SetEnabled(false);
    if (GhostRider* ghost = GhostRider::Agent.Get()) ghost->SetEnabled(false);
    if (GameManager* manager = _manager.Get(); manager && manager->GameplayGUI) manager->GameplayGUI->SetActive(false);
    if (_theatre)
        _theatre->Watch(replay, [] {
            if (ManagersContainer* container = ManagersContainer::Instance())
                container->SceneLoader().Load(GameConstants::MainMenuSceneKey);
        });
}

void RecordsHud::ShowHudBest() {
    uint32_t best = RunRecords::BestTime(GameData::CurrentLevel);
    if (_hudBest) _hudBest->SetText(best ? RunRecords::ShownTime(best) : "");
    if (_hudBestPlate) _hudBestPlate->SetActive(best != 0);
}

void RecordsHud::ShowSplit(int checkpoint, uint32_t steps) {
    if (!_banner) return;
    _bannerTime->SetText(RunRecords::ShownTime(steps));
    // Against the ghost's run: its time at the same checkpoint, or at the finish.
    std::optional<uint32_t> theirs;
    if (GhostRider* ghost = GhostRider::Agent.Get(); ghost && ghost->run()) {
        const Replay& run = *ghost->run();
        if (checkpoint < 0 && run.timeSteps) theirs = run.timeSteps;
        for (auto& [index, at] : run.splits)
            if (checkpoint >= 0 && index == checkpoint) theirs = at;
    }
    if (!theirs) {
        // No ghost (switched off): the best time stands in at the finish.
        uint32_t best = RunRecords::LastFinish() ? RunRecords::LastFinish()->previousBest : 0;
        if (checkpoint < 0 && best) theirs = best;
    }
    if (theirs) {
        int64_t difference = static_cast<int64_t>(steps) - static_cast<int64_t>(*theirs);
        _bannerDifference->SetText(RunRecords::ShownDifference(difference));
        _bannerDifference->color = difference <= 0 ? Ahead : Behind;
    } else {
        _bannerDifference->SetText("");
    }
    _banner->SetActive(true);
    _bannerLeft = kBannerSeconds;
}

std::string RecordsHud::bannerTime() const { return _bannerTime ? _bannerTime->text() : ""; }
std::string RecordsHud::bannerDifference() const { return _bannerDifference ? _bannerDifference->text() : ""; }
bool RecordsHud::bannerShown() const { return _banner && _banner->activeSelf(); }

void RecordsHud::OnFrame() {
    // A result popup takes the middle of the screen: the finish split has been seen by then.
    if (_banner && _banner->activeSelf() && ShownPopup()) {
        _banner->SetActive(false);
        _bannerLeft = 0.0f;
    }
    if (_bannerLeft > 0.0f) {
        _bannerLeft -= engine::Time::unscaledDeltaTime();
        if (_bannerLeft <= 0.0f && _banner) _banner->SetActive(false);
    }
    GameManager* manager = _manager.Get();
    RunRecorder* recorder = RunRecorder::Agent.Get();
    if (_victoryFilled || !manager || !manager->IsVicotory() || !recorder) return;
    if (recorder->Finished())
        FillVictory(recorder->Run());
    else if (recorder->Ended())
        FillUncountedVictory(recorder->Run().level);
}

// A finish after taking the respawn offer: the recording ended with the crash, so the run has no
// time from the start. It counts no time, medal or best; the best shows as it stands.
void RecordsHud::FillUncountedVictory(int level) {
    _victoryFilled = true;
    if (_time) _time->SetText(kNoTime);
    if (_medal) _medal->SetText("");
    uint32_t best = RunRecords::BestTime(level);
    if (_best) _best->SetText(best ? RunRecords::ShownTime(best) : kNoTime);
    if (_newBest) _newBest->SetActive(false);
}

void RecordsHud::FillVictory(const Replay& run) {
    _victoryFilled = true;
    // A run a cheat changed shows its time but wins no medal and no best.
    const auto& finish = RunRecords::LastFinish();
    bool newBest = !run.cheated && finish && finish->level == run.level && finish->steps == run.timeSteps &&
                   finish->newBest;
    Medal medal = run.cheated ? Medal::None : RunRecords::MedalFor(run.level, run.timeSteps);
    if (_time) _time->SetText(RunRecords::ShownTime(run.timeSteps));
    if (_medal) {
        const char* key = RunRecords::MedalKey(medal);
        _medal->SetText(key[0] ? Localisationw::Scripts::Localisation::GetString(key) : "");
        _medal->color = RunRecords::MedalColour(medal);
    }
    uint32_t best = RunRecords::BestTime(run.level);
    if (_best) _best->SetText(best ? RunRecords::ShownTime(best) : kNoTime);
    if (_newBest) _newBest->SetActive(newBest);
    ShowHudBest();  // a ride again without reloading the level races the new best
}

engine::SceneObject* RecordsHud::ShownPopup() const {
    GameManager* manager = _manager.Get();
    if (!manager) return nullptr;
    for (auto* popup : {manager->VictoryHUD.Get(), manager->FailedHUD.Get()})
        if (popup && popup->activeSelf()) return popup;
    return nullptr;
}

// The recording goes on a little after the run's end; asked for before that, it ends here.
static void CompleteRecording() {
    if (RunRecorder* recorder = RunRecorder::Agent.Get()) recorder->CompleteNow();
}

void RecordsHud::WatchLastRun() {
    CompleteRecording();
    const std::optional<Replay>& run = RunRecords::LastRun();
    if (!run || !_theatre) return;
    _hiddenPopup.Reset(ShownPopup());
    if (_hiddenPopup) _hiddenPopup->SetActive(false);
    // The finish banner belongs to the ride, not to its replay.
    if (_banner) _banner->SetActive(false);
    _bannerLeft = 0.0f;
    _theatre->Watch(*run, [this] {
        if (_hiddenPopup) _hiddenPopup->SetActive(true);
    });
}

void RecordsHud::SaveLastRun() {
    CompleteRecording();
    const std::optional<Replay>& run = RunRecords::LastRun();
    if (!run) return;
    std::string message;
    bool saved = ReplayLibrary::Save(*run, message);
    for (auto& notice : _savedNotices)
        if (notice) {
            notice->SetText(Localisationw::Scripts::Localisation::GetString(saved ? "REPLAY SAVED" : "REPLAY KEPT IN MEMORY"));
            notice->gameObject().SetActive(true);
        }
}

}  // namespace game
