#include "game/records/GhostSwitch.h"

#include "engine/ui/Button.h"
#include "engine/ui/RTLText.h"
#include "game/localisation/Localisation.h"
#include "game/records/RunRecords.h"

namespace game {

void GhostSwitch::OnStart() {
    if (button) button->onClick.Subscribe(engine::WhileLive(*this, [](GhostSwitch& s) { s.Toggle(); }));
    Refresh();
}

void GhostSwitch::Toggle() {
    RunRecords::SetGhostShown(!RunRecords::GhostShown());
    Refresh();
}

void GhostSwitch::Refresh() {
    if (label) label->SetText(Localisationw::Scripts::Localisation::GetString(RunRecords::GhostShown() ? "ON" : "OFF"));
}

}  // namespace game
