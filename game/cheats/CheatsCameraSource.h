#pragma once
// Hands the follow camera what it reads of the cheat panel (cheat mode, the extra distance and
// its change event) while a live Cheats component exists.
#include "game/riding/CameraCheatSource.h"

namespace game::cheats {

class CheatsCameraSource : public CameraCheatSource {
public:
    bool CheatMode() const override;
    float DistanceCamera() const override;
    engine::Event<>& OnCameraDistanceChanged() override;

    // Registers the panel's source with the camera.
    static void Attach();
    // Clears it again once no live Cheats remains.
    static void DetachIfNoPanel();
};

}  // namespace game::cheats
