// The level scene's back key by the windows it sees, without a game manager's flags: a shown
// result window leaves for the garage, and with nothing shown the key does nothing.
#include "engine/core/SceneManager.h"
#include "game/infrastructure/ManagerRunner.h"
#include "game/infrastructure/ManagersContainerTemplate.h"
#include "game/menu/GameSceneMobileInput.h"
#include "tests/unit/menu/MenuFixture.h"

namespace {

// Builds a level scene with just the runner, the back key component and its four windows, then
// judges a key press by the active scene's name.
class GameSceneBackKeyTest : public menu_testing::MenuFixture {
protected:
    game::GameSceneMobileInput& Level(bool failShown, bool completedShown) {
        engine::SceneObject::Create("ManagerRunner").AddComponent<game::ManagerRunner>(game::MakeManagersContainerTemplate());
        auto& back = engine::SceneObject::Create("BackKey").AddComponent<game::GameSceneMobileInput>();
        // All four windows are assigned before the first frame, with pause and gameplay always
        // hidden, so only the two result windows differ between cases.
        back._fail = &Window("FailedHUD", failShown);
        back._completed = &Window("VictoryHUD", completedShown);
        back._pause = &Window("PauseHUD", false);
        back._gamePlay = &Window("GameplayGUI", false);
        Frame();
        return back;
    }
    static const std::string& Scene() { return engine::SceneManager::GetActiveScene().name(); }
    // Looks the panel up by name because it belongs to the newly loaded menu scene, to which the
    // test holds no pointer.
    static bool Shown(const char* name) { return engine::Runtime::Get().FindObject(name) != nullptr; }
};

TEST_F(GameSceneBackKeyTest, AShownResultWindowLeavesForTheGarage) {
    for (auto [fail, completed] : {std::pair{true, false}, std::pair{false, true}}) {
        // Both cases run under a single SetUp, so the scene and state left by the first must be
        // cleared before the second.
        game::ResetProcessState();
        Level(fail, completed);
        PressBack();
        // The scene change does not finish within the key press; ten frames leave it ample time.
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_EQ(Scene(), "MainMenu") << fail << completed;
        EXPECT_TRUE(Shown("GarageGUI"));
        EXPECT_FALSE(Shown("MainMenuGUI"));
    }
}

TEST_F(GameSceneBackKeyTest, NothingShownNothingHappens) {
    const std::string before = Scene();
    Level(false, false);
    PressBack();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Scene(), before);
}

}  // namespace
