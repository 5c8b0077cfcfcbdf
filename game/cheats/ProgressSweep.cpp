#include "game/cheats/ProgressSweep.h"

#include "engine/store/PrefsStore.h"

namespace game::cheats {

// One commit for the whole sweep: quick (one disk sync, not a thousand) and, if the game is killed
// halfway, the save holds all of it or none.
void ProgressSweep::Run(const std::function<void(engine::PrefsStore&)>& writes) {
    engine::PrefsStore& store = engine::PrefsStore::Shared();
    engine::PrefsStore::Transaction sweep(store);
    writes(store);
}

}  // namespace game::cheats
