#include "game/menu/MainMenu.h"

#include "engine/platform/EventPump.h"
#include "engine/store/PrefsStore.h"
#include "game/persistence/GameData.h"
#include "tests/unit/menu/MenuFixture.h"

namespace {

using game::GameData;
using game::MainMenu;

engine::PrefsStore& Store() { return engine::PrefsStore::Shared(); }

class MainMenuTest : public menu_testing::MenuFixture {
protected:
    // One entry into the menu scene: its panels and the main menu component.
    MainMenu& Enter() {
        engine::Runtime::Reset();
        auto& menuPanel = Window("MainMenuGUI", true);
        auto& levelsPanel = Window("LevelsGUI", false);
        auto& menu = engine::SceneObject::Create("MainMenu").AddComponent<MainMenu>();
        menu.MainMenuGUI = &menuPanel;
        menu.LevelsGUI = &levelsPanel;
        Frame();
        return menu;
    }
    // A new launch of the app: the run values go, the store stays.
    static void Relaunch() { GameData::ResetRunValues(); }
    static int Sessions() { return Store().GetInt("SessionsCount", 0); }
};

TEST_F(MainMenuTest, FirstLaunchPaysTheBonusOnceAndEveryEntryCounts) {
    Enter();
    EXPECT_EQ(GameData::GetTotalCoins(), 500);
    EXPECT_EQ(Sessions(), 1);
    EXPECT_TRUE(GameData::GameRunning);
    EXPECT_EQ(MainMenu::Agent.Get(), engine::FindFirstObjectOfType<MainMenu>());

    Enter();  // back from a level in the same run
    EXPECT_EQ(GameData::GetTotalCoins(), 500);
    EXPECT_EQ(Sessions(), 2);

    Relaunch();
    Enter();
    EXPECT_EQ(GameData::GetTotalCoins(), 500);
    EXPECT_EQ(Sessions(), 3);
}

TEST_F(MainMenuTest, BonusIsNotPaidTwiceWhenTheRunAlreadyEnteredTheMenu) {
    // A store that lost its count while the app runs (the cheat panel deletes keys) pays nothing.
    Enter();
    Store().DeleteKey("SessionsCount");
    Enter();
    EXPECT_EQ(GameData::GetTotalCoins(), 500);
    EXPECT_EQ(Sessions(), 1);
}

TEST_F(MainMenuTest, LevelListOpensOnlyOnTheEntryThatAskedForIt) {
    struct Case {
        const char* stored;
        bool levelsShown;
    };
    const Case cases[] = {{"Levels", true}, {"Menu", false}, {"levels", false}, {"", false}};
    for (const auto& c : cases) {
        Store().SetString("TargetHUD", c.stored);
        auto& menu = Enter();
        EXPECT_EQ(menu.LevelsGUI->activeSelf(), c.levelsShown) << '"' << c.stored << '"';
        EXPECT_EQ(menu.MainMenuGUI->activeSelf(), !c.levelsShown) << '"' << c.stored << '"';
        EXPECT_EQ(Store().GetString("TargetHUD"), "Menu");
    }
    auto& next = Enter();
    EXPECT_FALSE(next.LevelsGUI->activeSelf());
}

TEST_F(MainMenuTest, WelcomeBonusAndExit) {
    auto& menu = Enter();
    menu.OnWelcomeBonus();
    EXPECT_EQ(GameData::GetTotalCoins(), 1000);
    engine::EventPump::ClearQuitRequest();
    menu.OnExit();
    EXPECT_TRUE(engine::EventPump::quitRequested());
    engine::EventPump::ClearQuitRequest();
}

}  // namespace
