#include "game/menu/MainSceneMobileInput.h"
#include "tests/unit/menu/MenuFixture.h"

namespace {

using game::MainSceneMobileInput;

// The five windows of the main menu scene, shown or hidden as a case asks.
struct Shown {
    bool mainMenu, settings, garage, exit, missions;
};

class MainSceneBackKeyTest : public menu_testing::MenuFixture {
protected:
    MainSceneMobileInput& Build(Shown shown) {
        auto& handler = engine::SceneObject::Create("BackKey").AddComponent<MainSceneMobileInput>();
        handler._mainMenu = &Window("MainMenu", shown.mainMenu);
        handler._settings = &Window("Settings", shown.settings);
        handler._garage = &Window("Garage", shown.garage);
        handler._exit = &Window("Exit", shown.exit);
        handler._missions = &Window("Missions", shown.missions);
        // One frame passes with all five references in place before a test injects a key.
        Frame();
        return handler;
    }
    // Takes each window's own flag, not whether its parents are shown. For windows without a
    // parent the two are the same.
    static Shown Read(const MainSceneMobileInput& h) {
        return {h._mainMenu->activeSelf(), h._settings->activeSelf(), h._garage->activeSelf(), h._exit->activeSelf(),
                h._missions->activeSelf()};
    }
};

struct BackCase {
    const char* name;
    Shown before;
    Shown after;
};

// The order of the rules shows where two windows are up: with settings and garage shown, one press
// closes settings and leaves the garage. Likewise the exit window over the main menu closes, so
// its rule must win over the one that opens it from the bare main menu.
TEST_F(MainSceneBackKeyTest, EachPressAppliesTheFirstRuleThatHolds) {
    const BackCase cases[] = {
        {"settings over garage: settings close first", {false, true, true, false, false}, {false, false, true, false, false}},
        {"garage returns to the main menu", {false, false, true, false, false}, {true, false, false, false, false}},
        {"level select returns to the main menu", {false, false, false, false, true}, {true, false, false, false, false}},
        {"exit window closes", {true, false, false, true, false}, {true, false, false, false, false}},
        {"bare main menu asks to quit", {true, false, false, false, false}, {true, false, false, true, false}},
        {"nothing shown: nothing happens", {false, false, false, false, false}, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        // Each row needs a fresh runtime, or the handler and windows of earlier rows would still
        // be there for the next press.
        engine::Runtime::Reset();
        auto& handler = Build(c.before);
        PressBack();
        Shown after = Read(handler);
        EXPECT_EQ(after.mainMenu, c.after.mainMenu) << c.name;
        EXPECT_EQ(after.settings, c.after.settings) << c.name;
        EXPECT_EQ(after.garage, c.after.garage) << c.name;
        EXPECT_EQ(after.exit, c.after.exit) << c.name;
        EXPECT_EQ(after.missions, c.after.missions) << c.name;
    }
}

// The presses share one handler, so each starts from the state the last one left: settings close,
// the garage gives way to the main menu, the exit window opens, and the exit window closes again.
TEST_F(MainSceneBackKeyTest, GarageAndSettingsCloseOneAtATime) {
    auto& handler = Build({false, true, true, false, false});
    PressBack();
    EXPECT_FALSE(handler._settings->activeSelf());
    EXPECT_TRUE(handler._garage->activeSelf());
    PressBack();
    EXPECT_FALSE(handler._garage->activeSelf());
    EXPECT_TRUE(handler._mainMenu->activeSelf());
    PressBack();
    EXPECT_TRUE(handler._exit->activeSelf());
    PressBack();
    EXPECT_FALSE(handler._exit->activeSelf());
}

TEST_F(MainSceneBackKeyTest, BackClosesTheRatingDialogInsteadOfAskingToQuitOverIt) {
    auto& handler = Build({true, false, false, false, false});
    handler._rate = &Window("Rate", true);
    PressBack();
    EXPECT_FALSE(handler._rate->activeSelf());
    EXPECT_FALSE(handler._exit->activeSelf()) << "the quit question must not open over the rating dialog";
    EXPECT_TRUE(handler._mainMenu->activeSelf());
    PressBack();
    EXPECT_TRUE(handler._exit->activeSelf());
}

TEST_F(MainSceneBackKeyTest, AWindowUnderAHiddenParentCountsAsHidden) {
    auto& handler = Build({true, false, false, false, false});
    auto& hiddenPanel = Window("HiddenPanel", false);
    handler._settings->transform().SetParent(&hiddenPanel.transform());
    // Its own flag is now on while the parent keeps it off screen. A handler that went by the own
    // flag would close settings and leave the exit window hidden, failing both checks below.
    handler._settings->SetActive(true);
    PressBack();
    EXPECT_TRUE(handler._settings->activeSelf()) << "settings under a hidden parent are not shown, so not closed";
    EXPECT_TRUE(handler._exit->activeSelf());
}

TEST_F(MainSceneBackKeyTest, HeldKeyActsOnceAndOtherKeysDoNothing) {
    auto& handler = Build({true, false, false, false, false});
    engine::Input::InjectKey(engine::KeyCode::Return, true);
    Frame();
    EXPECT_FALSE(handler._exit->activeSelf());
    // PressBack would release the key after one frame, so the key is injected directly and stays
    // down over the frames that follow.
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    Frame();
    Frame();
    Frame();
    EXPECT_TRUE(handler._exit->activeSelf()) << "holding the key is one press";
}

}  // namespace
