#include "game/persistence/ProgressFacts.h"

#include "engine/store/PrefsStore.h"
#include "game/persistence/GameData.h"

namespace game {

namespace {

const char* ProblemName(engine::PrefsProblem problem) {
    switch (problem) {
        case engine::PrefsProblem::None: return "none";
        case engine::PrefsProblem::ReadOnly: return "readOnly";
        case engine::PrefsProblem::DiskFull: return "diskFull";
        case engine::PrefsProblem::Busy: return "busy";
        case engine::PrefsProblem::Other: return "other";
    }
    return "other";
}

}  // namespace

nlohmann::json ProgressFacts::Volumes() {
    return {{"effects", GameData::GetFXVolume()}, {"music", GameData::GetBackgroundSoundVolume()}};
}

nlohmann::json ProgressFacts::Store() {
    const auto& store = engine::PrefsStore::Shared();
    return {{"onDisk", !store.path().empty()},
            {"persistent", store.IsPersistent()},
            {"readOnly", store.IsReadOnly()},
            {"problem", ProblemName(store.Problem())},
            {"episodes", store.ProblemEpisodes()},
            {"pending", store.PendingWrites()},
            {"commits", store.Commits()},
            {"keys", store.keyCount()}};
}

}  // namespace game
