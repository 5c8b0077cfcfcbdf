// The road through the real scenes of the build: the splash, the main menu, a level chosen and a
// bike confirmed, the level scene, and the back key's way home to the garage.
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/video/LibAv.h"
#include "game/level/GameManager.h"
#include "game/menu/DisplayCurrency.h"
#include "game/menu/GarageController.h"
#include "game/menu/LevelsHUDController.h"
#include "game/persistence/GameData.h"
#include "tests/unit/menu/MenuFixture.h"
#include "tests/support/TempFolder.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/store/ResourceStore.h"

namespace {

using game::GameData;

// Plays the menus as a player would: buttons are found by object name and clicked, and frames are
// run until the expected scene is active. Progress is read from GameData, which carries the chosen
// level and bike from one scene to the next.
class MenuRoadTest : public menu_testing::MenuFixture {
protected:
    // Gives the first button whose object has this name, or null when the search finds none.
    static engine::Button* FindButton(const std::string& name) {
        for (auto* button : engine::Runtime::Get().FindAll<engine::Button>())
            if (button->gameObject().name() == name) return button;
        return nullptr;
    }
    static void Click(const std::string& name) {
        // A failed assert leaves Click but not the test that called it, so the test goes on after
        // a missing button and its later checks may fail too.
        engine::Button* button = FindButton(name);
        ASSERT_NE(button, nullptr) << name << " is not on screen";
        button->Click();
        Frame();
    }
    static bool Shown(const std::string& name) { return engine::Runtime::Get().FindObject(name) != nullptr; }
    static const std::string& Scene() { return engine::SceneManager::GetActiveScene().name(); }
    // Gives up after 30 frames without reporting a failure, so a caller that depends on the scene
    // has to check it. The extra frame at the end runs even when the scene was active from the
    // start.
    static void WaitForScene(const std::string& name) {
        for (int i = 0; i < 30 && Scene() != name; ++i) Frame();
        Frame();
    }
    // Into the main menu from the splash, skipping the clip with a key.
    static void StartAtTheMenu() {
        engine::SceneManager::LoadScene(0);
        // The splash gets a frame of its own before the key goes down.
        Frame();
        engine::Input::InjectKey(engine::KeyCode::Space, true);
        Frame();
        engine::Input::InjectKey(engine::KeyCode::Space, false);
        WaitForScene("MainMenu");
    }
    // An empty name skips the choice of a bike, and Next then goes on with whatever the garage has
    // selected.
    static void RideLevelZeroWithBike(const std::string& bikeButton) {
        Click("Play");
        Click("Level0");
        if (!bikeButton.empty()) Click(bikeButton);
        Click("Next");
        WaitForScene("Game");
    }
    // Back, the load behind the loading screen, and the frames until the callback has run.
    static void PressBackAndWait(const std::string& scene) {
        PressBack();
        WaitForScene(scene);
        // At 1/60 s a frame this is six frames.
        Seconds(0.1f);
    }
};

TEST_F(MenuRoadTest, SplashWaitsForTheClipUnlessAKeySkipsIt) {
    engine::SceneManager::LoadScene(0);
    Frame();
    EXPECT_EQ(Scene(), "Splash");
    Seconds(0.5f);
    EXPECT_EQ(Scene(), "Splash");
    Seconds(10.0f);  // the clip's few seconds and 0.7 s more
    EXPECT_EQ(Scene(), "MainMenu");

    // The splash runs a second time in the same process state. A gift paid on each visit to the
    // menu would bring the coins to 1000.
    StartAtTheMenu();
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_TRUE(Shown("MainMenuGUI"));
    EXPECT_EQ(GameData::GetTotalCoins(), 500) << "the first launch's gift, once";
}

TEST_F(MenuRoadTest, AKeyAtLaunchReachesTheMenuWithoutLoadingTheVideoDecoder) {
    if (engine::LibAv::attempted()) GTEST_SKIP() << "an earlier test in this process opened a video";
    // As the game starts: the splash stands before the first frame, and the key is down in it.
    engine::SceneManager::LoadScene(0);
    engine::Runtime::Get().FlushDeferred();
    engine::Input::InjectKey(engine::KeyCode::Space, true);
    Frame();
    engine::Input::InjectKey(engine::KeyCode::Space, false);
    WaitForScene("MainMenu");
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_FALSE(engine::LibAv::attempted()) << "the intro was opened although it was skipped at once";
}

TEST_F(MenuRoadTest, ALevelAndABikeTravelToTheLevelScene) {
    StartAtTheMenu();
    // Unlocking is per level: level 2 opens while level 1 stays locked, which the two clicks below
    // rely on.
    GameData::SetLevelUnlockStatus(2);
    Click("Play");
    EXPECT_TRUE(Shown("LevelsGUI"));
    Click("Level1");  // locked
    EXPECT_TRUE(Shown("LevelsGUI"));
    Click("Level2");
    EXPECT_TRUE(Shown("GarageGUI"));
    EXPECT_EQ(GameData::CurrentLevel, 2);
    Click("Bike3");
    // Try puts the chosen bike on trial, so that Next can take it into the level.
    Click("Try");
    Click("Next");
    WaitForScene("Game");
    EXPECT_EQ(GameData::CurrentVehicle, 3);
    EXPECT_EQ(GameData::CurrentLevel, 2);
}

// The same key has three results here: it stops the clock in a running level, starts it again when
// paused, and leaves for the garage once the level is won.
TEST_F(MenuRoadTest, BackKeyInALevelPausesResumesAndLeavesAWinForTheGarage) {
    StartAtTheMenu();
    RideLevelZeroWithBike("");
    ASSERT_TRUE(game::GameManager::Agent);
    PressBack();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown("PauseHUD") || !game::GameManager::Agent->PauseHUD || game::GameManager::Agent->PauseHUD->activeSelf());
    PressBack();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    game::GameManager::Agent->OnVictory();
    // Read after the win, so that coins the win may add are included. The garage's label must show
    // this same balance after the scene change.
    const int coinsAfterWin = GameData::GetTotalCoins();
    PressBackAndWait("MainMenu");
    EXPECT_EQ(GameData::CurrentLevel, 1) << "the next level is chosen";
    EXPECT_TRUE(Shown("GarageGUI"));
    EXPECT_FALSE(Shown("MainMenuGUI"));
    auto* coins = game::DisplayCurrency::Agent.Get();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->mCoinsText[0]->text(), std::to_string(coinsAfterWin));
}

// The pause popup's Home button loads the menu and clicks: the click's sound belonged to the
// level scene the load takes away, and once played through a freed reference.
TEST_F(MenuRoadTest, HomeFromThePausePopupGoesToTheMenuWithItsClick) {
    StartAtTheMenu();
    RideLevelZeroWithBike("");
    ASSERT_TRUE(game::GameManager::Agent);
    game::GameManager::Agent->OnPause();
    Frame();
    ASSERT_TRUE(Shown("HomeButton"));
    Click("HomeButton");
    WaitForScene("MainMenu");
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(MenuRoadTest, BackKeyAfterAFailureOrOnTheLastLevelStillOpensTheGarage) {
    StartAtTheMenu();
    RideLevelZeroWithBike("");
    game::GameManager::Agent->OnFailed();
    PressBackAndWait("MainMenu");
    EXPECT_EQ(GameData::CurrentLevel, 0) << "a failure keeps the level";
    EXPECT_TRUE(Shown("GarageGUI"));

    GameData::SetLevelUnlockStatus(14);  // the garage starts only unlocked levels
    GameData::CurrentLevel = 14;
    Click("Next");
    WaitForScene("Game");
    game::GameManager::Agent->OnVictory();
    PressBackAndWait("MainMenu");
    EXPECT_EQ(GameData::CurrentLevel, 14) << "there is no level after the last";
    EXPECT_TRUE(Shown("GarageGUI"));
}

TEST_F(MenuRoadTest, LeavingAFinishedLevelBeforeItsPopupKeepsTheWinAndTheGarageNeverStartsALockedLevel) {
    StartAtTheMenu();
    RideLevelZeroWithBike("");
    const int coinsBefore = GameData::GetTotalCoins();
    game::GameManager::Agent->OnVictory();
    Seconds(0.5f);  // the popup waits 2 s; the player leaves first
    PressBackAndWait("MainMenu");
    EXPECT_EQ(GameData::GetTotalCoins(), coinsBefore + 1000);
    EXPECT_EQ(GameData::GetTotalWins(), 1);
    EXPECT_EQ(GameData::GetLevelUnlockStatus(1), 1);
    EXPECT_EQ(GameData::CurrentLevel, 1);
    Click("Next");
    WaitForScene("Game");
    EXPECT_EQ(GameData::CurrentLevel, 1);

    // Paused in the wait and left from the pause: the same, and paid once only.
    game::GameManager::Agent->OnVictory();
    game::GameManager::Agent->OnVictory();
    game::GameManager::Agent->OnPause();
    game::GameManager::Agent->OnHome();  // the pause panel's home action
    Seconds(2.2f);
    WaitForScene("MainMenu");
    EXPECT_EQ(GameData::GetTotalCoins(), coinsBefore + 1000 + 1500);
    EXPECT_EQ(GameData::GetTotalWins(), 2);
    EXPECT_EQ(GameData::GetLevelUnlockStatus(2), 1);

    // A locked level chosen by other means is not started: the level list shows instead.
    Click("Play");
    Click("Level0");
    GameData::CurrentLevel = 9;
    Click("Next");
    Frame();
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_FALSE(Shown("GarageGUI"));
    EXPECT_TRUE(Shown("LevelsGUI"));
}

// A level whose file is refused: one log line, back to the level list with a notice, and the
// card says the level could not be loaded, instead of an empty level with its countdown running.
TEST_F(MenuRoadTest, ALevelWhoseFileIsRefusedGoesBackToTheListAndItsCardSaysSo) {
    testing_support::TempFolder content;
    std::filesystem::create_directories(content.path() / "levels");
    { std::ofstream(content.File("levels/level_00.json")) << R"({"name": "Broken", "countdown": 60, "start": {"position": [1e308, 1]}})"; }
    auto roots = engine::ResourceStore::Roots();
    roots.insert(roots.begin(), content.path());
    engine::ResourceStore::SetRoots(roots);

    StartAtTheMenu();
    for (int attempt = 0; attempt < 2; ++attempt) {
        Click("Play");
        Click("Level0");
        Click("Next");
        Frame();
        EXPECT_EQ(Scene(), "MainMenu");
        EXPECT_TRUE(Shown("LevelsGUI"));
        EXPECT_FALSE(Shown("GarageGUI"));
        EXPECT_TRUE(Shown("LevelNotLoaded"));
        auto* levels = game::LevelsHUDController::Agent.Get();
        ASSERT_NE(levels, nullptr);
        EXPECT_EQ(levels->ButtonText[0]->text(), "Cannot load");
        PressBack();
        Frame();
    }
    // Reached without the garage (the next-level button loads the level scene directly): the
    // scene goes straight back to the level list, nothing spawned, no countdown.
    engine::SceneManager::LoadScene("Game");
    bool reachedTheLevelScene = false;
    for (int frame = 0; frame < 10; ++frame) {
        Frame();
        reachedTheLevelScene |= Scene() == "Game";
    }
    EXPECT_TRUE(reachedTheLevelScene);
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_TRUE(Shown("LevelsGUI"));
    EXPECT_TRUE(Shown("LevelNotLoaded"));
    int refusals = 0, otherErrors = 0;
    for (const auto& line : engine::Log::Captured()) {
        refusals += line.text.find("Level 0 refused") != std::string::npos;
        otherErrors += line.level == engine::LogLevel::Error && line.text.find("refused") == std::string::npos;
    }
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(otherErrors, 0);
}

TEST_F(MenuRoadTest, ATriedBikeIsLockedAgainWhenTheGarageOpensAfterItsLevel) {
    StartAtTheMenu();
    Click("Play");
    Click("Level0");
    Click("Bike5");
    Click("Try");
    // During the trial the stored status is the same 1 that an unlocked bike has, so the garage
    // has to take it back afterwards.
    EXPECT_EQ(GameData::GetVehicleUnlockStatus(5), 1);
    Click("Next");
    WaitForScene("Game");
    EXPECT_EQ(GameData::CurrentVehicle, 5);
    game::GameManager::Agent->OnFailed();
    PressBackAndWait("MainMenu");
    ASSERT_TRUE(game::GarageController::Agent);
    EXPECT_EQ(GameData::GetVehicleUnlockStatus(5), 0);
    // The selection returns to bike 0, since the tried bike is locked again.
    EXPECT_EQ(game::GarageController::Agent->SelectionIndex(), 0);
}

}  // namespace
