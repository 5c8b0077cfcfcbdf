#include "game/cheats/ProgressSweep.h"

#include "engine/store/PrefsStore.h"

namespace game::cheats {

void ProgressSweep::Run(const std::function<void(engine::PrefsStore&)>& writes) {
    engine::PrefsStore& store = engine::PrefsStore::Shared();
    writes(store);
}

}  // namespace game::cheats
