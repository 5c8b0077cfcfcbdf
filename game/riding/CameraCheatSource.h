#pragma once
// What the follow camera needs from the developer cheat panel: whether cheat mode is on, the
// extra camera distance, and an event raised when that distance changes. The panel registers
// itself here when it exists; with no panel the camera never reads its base values.
#include "engine/core/Event.h"

namespace game {

class CameraCheatSource {
public:
    virtual ~CameraCheatSource() = default;
    virtual bool CheatMode() const = 0;
    virtual float DistanceCamera() const = 0;
    virtual engine::Event<>& OnCameraDistanceChanged() = 0;

    // The live panel, or null. The panel sets and clears it with its own lifetime.
    static CameraCheatSource* Current();
    static void SetCurrent(CameraCheatSource* source);
};

}  // namespace game
