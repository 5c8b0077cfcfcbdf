// The cheat window's progress and coin actions, and the level's single-purpose cheat buttons.
#include <functional>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/store/PrefsStore.h"
#include "game/cheats/Cheats.h"
#include "game/cheats/CheatsCleanTryCount.h"
#include "game/cheats/CheatsIncrementCrushCount.h"
#include "game/cheats/CheatsTeleportPlayerBackButton.h"
#include "game/cheats/CheatsWindow.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/level/TimerController.h"
#include "game/level/VehicleManager.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/cheats/CheatsFixture.h"

namespace {

using game::GameData;
using game::cheats::CheatsWindow;

engine::PrefsStore& Store() {
    return engine::PrefsStore::Shared();
}

class CheatsWindowActionsTest : public cheats_testing::CheatsFixture {
protected:
    CheatsWindow& Window() {
        auto& object = engine::SceneObject::Create("CheatsWindow");
        return object.AddComponent<CheatsWindow>();
    }
};

TEST_F(CheatsWindowActionsTest, UnlockNextLevelUnlocksTheFirstLockedLevelOnly) {
    for (int level = 0; level <= 3; ++level) GameData::SetLevelUnlockStatus(level);
    CheatsWindow& window = Window();
    const size_t keysBefore = Store().keyCount();
    window.UnlockNextLevel();
    EXPECT_EQ(Store().GetInt("LevelStatus_4"), 1);
    EXPECT_EQ(Store().keyCount(), keysBefore + 1) << "one key written";
    window.UnlockNextLevel();
    EXPECT_EQ(Store().GetInt("LevelStatus_5"), 1);
    EXPECT_FALSE(Store().HasKey("LevelStatus_6"));
}

TEST_F(CheatsWindowActionsTest, SweepsReachTheSaveAndLeaveTheFirstLevelAndBikeAlone) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("prefs.db");
    engine::PrefsStore::OpenShared(path);
    GameData::SetLevelUnlockStatus(0);
    GameData::SetVehicleUnlockStatus(0);
    GameData::SetVehicleUnlockStatus(4);
    GameData::SetLastVehicle(4);

    int commits = Store().Commits();
    Window().UnLockAllLevels();
    EXPECT_EQ(Store().Commits(), commits + 1) << "999 keys, one commit: all of them reach the file or none";
    engine::PrefsStore::OpenShared(path);  // as the next launch reads it
    for (int level : {1, 14, 15, 999}) EXPECT_EQ(GameData::GetLevelUnlockStatus(level), 1) << level;
    EXPECT_FALSE(Store().HasKey("LevelStatus_1000"));
    EXPECT_EQ(GameData::GetTotalMissionsUnlocked(), 15) << "the counts look at the real levels only";

    commits = Store().Commits();
    Window().LockAllLevels();
    Window().LockAllBikes();
    EXPECT_EQ(Store().Commits(), commits + 2);
    engine::PrefsStore::OpenShared(path);
    EXPECT_EQ(GameData::GetLevelUnlockStatus(0), 1) << "the first level stays playable";
    for (int index = 1; index < CheatsWindow::LevelCount; ++index) {
        ASSERT_FALSE(Store().HasKey("LevelStatus_" + std::to_string(index))) << index;
        ASSERT_FALSE(Store().HasKey("VehicleStatus_" + std::to_string(index))) << index;
    }
    EXPECT_EQ(GameData::GetTotalMissionsUnlocked(), 1);
    EXPECT_EQ(GameData::GetVehicleUnlockStatus(0), 1);
    EXPECT_EQ(GameData::LastVehicle(), 4) << "the chosen bike stays chosen";
}

TEST_F(CheatsWindowActionsTest, CoinsAreSetToZeroAndAddedWithoutWrapping) {
    Load("MainMenu");
    CheatsWindow& window = Window();
    window.AddCoins(1000);
    EXPECT_EQ(GameData::GetTotalCoins(), 1500) << "the first launch's 500 plus the cheat";
    window.SetZeroCoins();
    EXPECT_EQ(GameData::GetTotalCoins(), 0);
    EXPECT_TRUE(Store().HasKey("TotalCoins"));
    GameData::SetTotalCoins(std::numeric_limits<int>::max() - 5);
    window.AddCoins(100000);
    EXPECT_EQ(GameData::GetTotalCoins(), std::numeric_limits<int>::max());
}

TEST_F(CheatsWindowActionsTest, TheWindowsButtonsRunTheirActions) {
    Load("MainMenu");
    Click("OpenCheatsButton");
    Click("UnlockAllLevelsButton");
    EXPECT_EQ(GameData::GetLevelUnlockStatus(999), 1);
    Click("AddCoinsButton");
    EXPECT_EQ(GameData::GetTotalCoins(), 1500);
    Click("ZeroCoinsButton");
    EXPECT_EQ(GameData::GetTotalCoins(), 0);
    Click("LockAllLevelsButton");
    EXPECT_EQ(GameData::GetLevelUnlockStatus(999), 0);
}

TEST_F(CheatsWindowActionsTest, CleanTryCountClearsCrashesAndExtendsTheCountdown) {
    Load("Game");
    game::TempLevelDataManager& record = game::ManagersContainer::Instance()->TempLevelDataManager();
    int told = 0;
    record.OnCrashCountChange.Subscribe([&] { ++told; });
    engine::SceneObject::Create("Add").AddComponent<game::cheats::CheatsIncrementCrushCount>().Increment();
    EXPECT_EQ(record.TotalCrashes(), 99);
    EXPECT_EQ(told, 1);

    const float before = game::TimerController::Agent->MTimer();
    engine::SceneObject::Create("Clean").AddComponent<game::cheats::CheatsCleanTryCount>().CleanTryCount();
    EXPECT_EQ(record.TotalCrashes(), 0);
    EXPECT_EQ(told, 2);
    EXPECT_FLOAT_EQ(game::TimerController::Agent->MTimer(), before + 30.0f);
}

TEST_F(CheatsWindowActionsTest, CleanTryCountOutsideALevelStillClearsTheCrashes) {
    Load("MainMenu");
    game::TempLevelDataManager& record = game::ManagersContainer::Instance()->TempLevelDataManager();
    record.IncrementCrashCount(5);
    ASSERT_FALSE(game::TimerController::Agent);
    engine::SceneObject::Create("Clean").AddComponent<game::cheats::CheatsCleanTryCount>().CleanTryCount();
    EXPECT_EQ(record.TotalCrashes(), 0);
}

// The records never take a cheated attempt as a best time: the cheats that change the ride mark it.
TEST_F(CheatsWindowActionsTest, CheatsThatChangeTheRideMarkTheAttempt) {
    struct Case {
        const char* what;
        std::function<void()> use;
        bool marks;
    };
    const Case cases[] = {
        {"+99 crashes",
         [] { engine::SceneObject::Create("Add").AddComponent<game::cheats::CheatsIncrementCrushCount>().Increment(); },
         false},
        {"camera distance", [] { game::cheats::Cheats::Instance()->ChangeCameraDistance(8.0f); }, false},
        {"clean try count",
         [] { engine::SceneObject::Create("Clean").AddComponent<game::cheats::CheatsCleanTryCount>().CleanTryCount(); },
         true},
        {"teleport",
         [] {
             engine::SceneObject::Create("Back")
                 .AddComponent<game::cheats::CheatsTeleportPlayerBackButton>()
                 .Teleport();
         },
         true},
        {"free move",
         [] {
             Click("CheatsFreeMoveButton");
             Frames(2);
         },
         true},
    };
    for (const Case& c : cases) {
        Load("Game");
        game::TempLevelDataManager& record = game::ManagersContainer::Instance()->TempLevelDataManager();
        record.Cleanup();
        ASSERT_FALSE(record.CheatUsed()) << "a fresh attempt";
        c.use();
        EXPECT_EQ(record.CheatUsed(), c.marks) << c.what;
    }
    game::ManagersContainer::Instance()->TempLevelDataManager().Cleanup();
    EXPECT_FALSE(game::ManagersContainer::Instance()->TempLevelDataManager().CheatUsed())
        << "a restart is a fair attempt again";
}

TEST_F(CheatsWindowActionsTest, TeleportMovesThePlayerBackAndUp) {
    auto& teleport =
        engine::SceneObject::Create("Teleport").AddComponent<game::cheats::CheatsTeleportPlayerBackButton>();
    teleport.Teleport();  // no spawner: nothing happens
    Load("Game");
    engine::SceneObject* player = engine::FindFirstObjectOfType<game::VehicleManager>()->PlayerInstance();
    ASSERT_NE(player, nullptr);
    // The teleport button rides on the mover's panel, which also holds the player still.
    Click("CheatsFreeMoveButton");
    Frames(2);
    const glm::vec3 before = player->transform().position();
    Click("CheatsTeleportBackButton");
    const glm::vec3 after = player->transform().position();
    EXPECT_NEAR(after.x - before.x, -4.0f, 1e-4f);
    EXPECT_NEAR(after.y - before.y, 2.0f, 1e-4f);
    EXPECT_NEAR(after.z, before.z, 1e-4f);
}

}  // namespace
