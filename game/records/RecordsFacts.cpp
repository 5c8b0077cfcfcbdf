#include "game/records/RecordsFacts.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "game/level/LevelSnapshot.h"
#include "game/persistence/GameConstants.h"
#include "game/records/GhostRider.h"
#include "game/records/RecordsHud.h"
#include "game/records/ReplayLibrary.h"
#include "game/records/ReplayTheatre.h"
#include "game/records/RunRecords.h"

namespace game {

namespace {

using nlohmann::json;

json Records() {
    json levels = json::array();
    for (int level = 0; level < GameConstants::MaxLevelCount; ++level) {
        uint32_t best = RunRecords::BestTime(level);
        levels.push_back({{"bestTime", Replay::Seconds(best)},
                          {"bestSteps", best},
                          {"medal", RunRecords::MedalKey(RunRecords::BestMedal(level))}});
    }
    return levels;
}

json Ghost() {
    GhostRider* ghost = GhostRider::Agent.Get();
    if (!ghost) return {{"shown", false}};
    glm::vec3 p = ghost->position();
    return {{"shown", ghost->shown()}, {"position", {p.x, p.y, p.z}}};
}

json Playback() {
    ReplayTheatre* theatre = ReplayTheatre::Agent.Get();
    if (!theatre) return {{"watching", false}, {"playing", false}};
    return {{"watching", theatre->watching()},
            {"playing", theatre->playing()},
            {"time", theatre->time()},
            {"speed", theatre->speed()},
            {"cameraGap", theatre->cameraGap()},
            {"exporting", theatre->exporting()},
            {"exportProgress", theatre->exportProgress()},
            {"clipSaved", !theatre->lastClip().empty() && std::filesystem::exists(theatre->lastClip())}};
}

json Saved() {
    int readable = 0, unreadable = 0;
    for (const ReplayEntry& entry : ReplayLibrary::List()) (entry.header ? readable : unreadable)++;
    return {{"saved", readable}, {"unreadable", unreadable}, {"folder", ReplayLibrary::Folder()}};
}

json Banner() {
    RecordsHud* hud = RecordsHud::Agent.Get();
    if (!hud) return {{"shown", false}};
    return {{"shown", hud->bannerShown()}, {"time", hud->bannerTime()}, {"difference", hud->bannerDifference()}};
}

}  // namespace

void InstallRecordsFacts() {
    LevelSnapshot::AddFactsSource("records", &Records);
    LevelSnapshot::AddFactsSource("ghost", &Ghost);
    LevelSnapshot::AddFactsSource("replay", &Playback);
    LevelSnapshot::AddFactsSource("splitBanner", &Banner);
    LevelSnapshot::AddFactsSource("replays", &Saved);
}

}  // namespace game
