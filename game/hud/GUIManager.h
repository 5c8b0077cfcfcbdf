#pragma once
// The in-level HUD: score and crash labels, the flip and checkpoint banners, and the two control
// panels (on-screen buttons or tilt). Its four touch flags are the on-screen half of the bike's
// input.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

namespace game {

class TempLevelDataManager;

class GUIManager : public engine::Component {
public:
    static engine::Ref<GUIManager> Agent;

    engine::Ref<engine::SceneObject> InputButtons;
    engine::Ref<engine::SceneObject> InputTilt;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::Text> CrashText;
    engine::Ref<engine::SceneObject> CheckpointGUI;
    engine::Ref<engine::SceneObject> BackFlipGUI;
    engine::Ref<engine::SceneObject> FrontFlipGUI;

    bool ThrottleTouched = false;
    bool BrakeTouched = false;
    bool LeftTouched = false;
    bool RightTouched = false;

    void OnThrottleHold(bool value) { ThrottleTouched = value; }
    void OnBrakeHold(bool value) { BrakeTouched = value; }
    void OnLeftHold(bool value) { LeftTouched = value; }
    void OnRightHold(bool value) { RightTouched = value; }

    void AddTotalCrashes();
    void ApplyControlMode();

    // The score label holds the bare decimal number.
    void SetScoreText(const std::string& text);
    std::string ScoreTextValue() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    static void ResetStatics() { Agent.Reset(); }

private:
    void RefreshCrashText();
    static void HideFadedBanner(const engine::Ref<engine::SceneObject>& banner);

    TempLevelDataManager* _tempLevelData = nullptr;
};

}  // namespace game
