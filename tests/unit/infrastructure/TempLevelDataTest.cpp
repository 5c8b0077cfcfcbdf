#include "game/infrastructure/TempLevelDataManager.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/composition/ProcessState.h"
#include "game/infrastructure/UniqueId.h"

namespace {

using game::TempLevelDataManager;

struct CrashListener {
    int calls = 0;
    void OnChange() { ++calls; }
};

TEST(TempLevelData, CrashCountOperationsRaiseTheEventAndCleanupIsQuiet) {
    TempLevelDataManager record;
    record.IncrementCrashCount();  // no subscriber: nothing to raise, nothing breaks
    CrashListener hud;
    record.OnCrashCountChange.Subscribe(&hud, &CrashListener::OnChange);
    record.IncrementCrashCount();
    record.IncrementCrashCount(99);
    // 1 + 1 + 99 gives 101, so the increment made before anyone subscribed is counted too.
    EXPECT_EQ(record.TotalCrashes(), 101);
    record.CleanCrashCount();
    EXPECT_EQ(record.TotalCrashes(), 0);
    // Two increments and one clean make three calls: adding 99 raises the event once, and the
    // first increment had no listener.
    EXPECT_EQ(hud.calls, 3);

    record.IncrementCrashCount(2);
    record.Cleanup();
    EXPECT_EQ(hud.calls, 4) << "Cleanup raises nothing";
    record.IncrementCrashCount();
    EXPECT_EQ(hud.calls, 4) << "Cleanup dropped the subscriber";
    EXPECT_EQ(record.TotalCrashes(), 1);
}

TEST(TempLevelData, CleanupForgetsTheCheckpointButKeepsItsLastPosition) {
    TempLevelDataManager record;
    EXPECT_FALSE(record.HasCheckpointBeenSet());
    record.SetCurrentCheckPoint({12.5f, 3.0f, 0.0f});
    record.SetCheckpointTime(37.5f);
    record.IncrementScore(100);
    record.IncrementScore(150);
    record.AddId("Game_1");
    EXPECT_TRUE(record.HasCheckpointBeenSet());
    EXPECT_EQ(record.Score(), 250);
    // The argument is the new score, not an amount to take off: 250 becomes 100, not 150.
    record.ResetScore(100);
    EXPECT_EQ(record.Score(), 100);

    record.Cleanup();
    EXPECT_FALSE(record.HasCheckpointBeenSet());
    // The old position stays readable after Cleanup, so callers must ask HasCheckpointBeenSet
    // before relying on it.
    EXPECT_EQ(record.CurrentCheckpoint(), glm::vec3(12.5f, 3.0f, 0.0f));
    EXPECT_EQ(record.CurrentCheckpointTimer(), 0.0f);
    EXPECT_EQ(record.Score(), 0);
    EXPECT_FALSE(record.IdPresent("Game_1"));
}

TEST(TempLevelData, IdsAreComparedExactlyAndMayRepeat) {
    TempLevelDataManager record;
    record.AddId("Game_abc");
    record.AddId("Game_abc");
    EXPECT_TRUE(record.IdPresent("Game_abc"));
    // A difference in case, a mere prefix and an empty string all fail to match.
    EXPECT_FALSE(record.IdPresent("game_abc"));
    EXPECT_FALSE(record.IdPresent("Game_ab"));
    EXPECT_FALSE(record.IdPresent(""));
}

TEST(UniqueIdTest, GeneratedIdsNameTheSceneAndCarryAFreshGuid) {
    game::ResetProcessState();
    engine::SceneManager::SetBuildList({{"Game", [](engine::Scene&) {}}});
    engine::SceneManager::LoadScene("Game");
    engine::Runtime::Get().FlushDeferred();
    auto& first = engine::SceneObject::Create("Checkpoint1").AddComponent<game::UniqueId>();
    auto& second = engine::SceneObject::Create("Checkpoint2").AddComponent<game::UniqueId>();
    first.GenerateId();
    second.GenerateId();
    const std::regex form("Game_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(first.Id(), form)) << first.Id();
    EXPECT_TRUE(std::regex_match(second.Id(), form)) << second.Id();
    EXPECT_NE(first.Id(), second.Id());

    auto& authored = engine::SceneObject::Create("Checkpoint3").AddComponent<game::UniqueId>("Game_fixed");
    EXPECT_EQ(authored.Id(), "Game_fixed") << "an authored id is kept as it is";
    game::ResetProcessState();
}

}  // namespace
