#include "game/records/LevelCardRecord.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/records/RunRecords.h"

namespace game {

void LevelCardRecord::Refresh() {
    uint32_t best = RunRecords::BestTime(level);
    gameObject().transform().GetChild(0)->gameObject().SetActive(best > 0);
    if (best == 0) return;
    if (time) time->SetText(RunRecords::ShownTime(best));
    Medal won = RunRecords::MedalFor(level, best);
    if (medal) {
        medal->gameObject().SetActive(won != Medal::None);
        medal->color = RunRecords::MedalColour(won);
    }
}

}  // namespace game
