#pragma once
// What the level scene shows of the records: the split banner at each checkpoint (once the
// "Checkpoint!" banner has faded) and at the finish (the level time and the difference from the
// ghost's run there, ahead in green, behind in red; gone when a result popup shows); on the riding HUD, beside the countdown, the level's best time (when it has one); on
// the victory popup the time with its medal, the best time and "New best!"; on both
// result popups "Watch replay" and "Save replay". When the level scene opens to watch a saved
// replay, it shows only that replay.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}

namespace game {

class GameManager;
struct Replay;
class ReplayTheatre;

class RecordsHud : public engine::Component {
public:
    static engine::Ref<RecordsHud> Agent;
    static constexpr float kBannerSeconds = 2.5f;

    // Builds the banner, the popup rows and buttons, the replay bar and this component.
    static RecordsHud& Build(engine::Transform& canvas, GameManager& manager);

    // The banner's texts, for tests and the scenario facts.
    std::string bannerTime() const;
    std::string bannerDifference() const;
    bool bannerShown() const;
    bool watchingSaved() const { return _watchingSaved; }

    void ShowSplit(int checkpoint, uint32_t steps);
    void WatchLastRun();
    void SaveLastRun();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void FillVictory(const Replay& run);
    void FillUncountedVictory(int level);
    void StartWatchingSaved();
    void ShowHudBest();
    engine::SceneObject* ShownPopup() const;

    engine::Ref<GameManager> _manager;
    engine::Ref<ReplayTheatre> _theatre;
    engine::Ref<engine::SceneObject> _banner;
    engine::Ref<engine::Text> _bannerTime;
    engine::Ref<engine::Text> _bannerDifference;
    engine::Ref<engine::Text> _time;
    engine::Ref<engine::Text> _medal;
    engine::Ref<engine::Text> _best;
    engine::Ref<engine::SceneObject> _newBest;
    engine::Ref<engine::SceneObject> _hudBestPlate;
    engine::Ref<engine::Text> _hudBest;
    engine::Ref<engine::Text> _savedNotices[2];
    engine::Ref<engine::SceneObject> _hiddenPopup;
    float _bannerLeft = 0.0f;
    bool _victoryFilled = false;
    bool _watchingSaved = false;
};

}  // namespace game
