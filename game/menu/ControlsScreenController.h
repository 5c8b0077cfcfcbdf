#pragma once
// The Controls screen: the action table with each action's two keys and pad button, rebinding by
// "press a key" (a key already in use swaps places), reset to the defaults, and the tilt
// calibration (neutral from how the device is held now, sensitivity, dead zone) with a live
// needle showing what the bike will feel.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Slider;
class RTLText;
class Text;
}  // namespace engine

namespace game {

class ControlsScreenController : public engine::Component {
public:
    struct Cell {
        std::string action;
        size_t slot = 0;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> label;
    };
    std::vector<Cell> Cells;
    engine::Ref<engine::SceneObject> KeyPrompt;   // "press a key" while a key slot waits
    engine::Ref<engine::SceneObject> PadPrompt;   // "press a pad button" while the pad slot waits
    engine::Ref<engine::RTLText> Notice;          // what the last binding swapped (in the language)
    engine::Ref<engine::Slider> Sensitivity;
    engine::Ref<engine::Slider> DeadZone;
    engine::Ref<engine::Text> NeutralText;
    engine::Ref<engine::RectTransform> Needle;    // moves along TiltTrack with the calibrated tilt
    engine::Ref<engine::RectTransform> TiltTrack;
    engine::Ref<engine::RectTransform> DeadBand;  // the dead zone's width on the track

    void BeginCapture(size_t cell);
    bool capturing() const { return _capturing >= 0; }
    void ResetToDefaults();
    void SetNeutralHere();
    void Refresh();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void EndCapture();
    void Captured(size_t cell, int device, int code);
    void RefreshTilt();
    void ShowNotice(const std::string& text);

    int _capturing = -1;
    bool _releaseSuspend = false;
};

}  // namespace game
