#include "game/cheats/CheatsCameraSource.h"

#include "game/cheats/Cheats.h"

namespace game::cheats {

namespace {
CheatsCameraSource gSource;
// Raised by nobody: what a camera subscribes to in the moment between two panels.
engine::Event<> gNoPanelEvent;
}  // namespace

bool CheatsCameraSource::CheatMode() const {
    Cheats* cheats = Cheats::Instance();
    return cheats && cheats->CheatMode();
}

float CheatsCameraSource::DistanceCamera() const {
    Cheats* cheats = Cheats::Instance();
    return cheats ? cheats->DistanceCamera() : 0.0f;
}

engine::Event<>& CheatsCameraSource::OnCameraDistanceChanged() {
    Cheats* cheats = Cheats::Instance();
    if (cheats) return cheats->OnCameraDistanceChanged;
    gNoPanelEvent.Clear();
    return gNoPanelEvent;
}

void CheatsCameraSource::Attach() {
    CameraCheatSource::SetCurrent(&gSource);
}

void CheatsCameraSource::DetachIfNoPanel() {
    if (CameraCheatSource::Current() == &gSource) CameraCheatSource::SetCurrent(nullptr);
}

}  // namespace game::cheats
