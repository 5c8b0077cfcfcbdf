// When the panel exists and what each scene gets; the camera-distance cheat and the follow camera.
#include "engine/core/SceneObject.h"
#include "game/cheats/Cheats.h"
#include "game/cheats/CheatsInstall.h"
#include "game/cheats/CheatsTempData.h"
#include "game/cheats/CheatsWindow.h"
#include "game/riding/CameraCheatSource.h"
#include "game/riding/SmoothFollow.h"
#include "tests/unit/cheats/CheatsFixture.h"

namespace {

using game::SmoothFollow;
using game::cheats::Cheats;
using game::cheats::CheatsTempData;

class CheatsBootstrapTest : public cheats_testing::CheatsFixture {};

TEST_F(CheatsBootstrapTest, WithoutACheatsObjectThereIsNoPanelAndTheCameraKeepsItsView) {
    game::cheats::UninstallCheats();
    Load("MainMenu");
    EXPECT_EQ(Cheats::Instance(), nullptr);
    EXPECT_EQ(Find("CheatsCanvas"), nullptr);
    EXPECT_EQ(Find("OpenCheatsButton"), nullptr);
    Load("Game");
    EXPECT_EQ(Find("CheatsCanvas"), nullptr);
    EXPECT_EQ(CheatsTempData::Instance(), nullptr);
    EXPECT_EQ(game::CameraCheatSource::Current(), nullptr);
    ASSERT_TRUE(SmoothFollow::Agent);
    EXPECT_FLOAT_EQ(SmoothFollow::Agent->distance, 7.0f);
    EXPECT_FLOAT_EQ(SmoothFollow::Agent->height, 2.0f);
}

TEST_F(CheatsBootstrapTest, EachSceneGetsItsOwnButtons) {
    Load("MainMenu");
    ASSERT_NE(Cheats::Instance(), nullptr);
    EXPECT_TRUE(Cheats::Instance()->CheatMode());
    EXPECT_NE(Find("OpenCheatsButton"), nullptr);
    EXPECT_EQ(Find("CheatsFreeMoveButton"), nullptr);
    EXPECT_EQ(CheatsTempData::Instance(), nullptr) << "the holder comes with the first level";
    EXPECT_FLOAT_EQ(Cheats::Instance()->DistanceCamera(), 0.0f);

    Load("Game");
    EXPECT_EQ(Find("OpenCheatsButton"), nullptr);
    EXPECT_NE(Find("CheatsFreeMoveButton"), nullptr);
    EXPECT_NE(Find("CheatsLanguageButton"), nullptr);
    EXPECT_NE(CheatsTempData::Instance(), nullptr);
}

TEST_F(CheatsBootstrapTest, ASceneOfAnotherNameSetsCheatModeButBuildsNoPanel) {
    engine::SceneManager::SetBuildList({{"Workshop", [](engine::Scene&) { game::cheats::AddCheatsToScene(); }}});
    engine::SceneManager::LoadScene("Workshop");
    Frames();
    ASSERT_NE(Cheats::Instance(), nullptr);
    EXPECT_TRUE(Cheats::Instance()->CheatMode());
    EXPECT_EQ(Find("CheatsCanvas"), nullptr);
}

TEST_F(CheatsBootstrapTest, ASecondCheatsObjectRemovesItself) {
    Load("MainMenu");
    Cheats* first = Cheats::Instance();
    game::cheats::AddCheatsToScene();
    Frames();
    EXPECT_EQ(Cheats::Instance(), first);
    EXPECT_EQ(engine::Runtime::Get().FindAll<Cheats>().size(), 1u);
    EXPECT_EQ(CountNamed("OpenCheatsButton"), 1) << "the duplicate built no second panel";
}

TEST_F(CheatsBootstrapTest, EveryClickOnTheCheatButtonOpensOneMoreWindow) {
    Load("MainMenu");
    Click("OpenCheatsButton");
    Click("OpenCheatsButton");
    EXPECT_EQ(engine::Runtime::Get().FindAll<game::cheats::CheatsWindow>().size(), 2u);
    Click("CheatsCloseButton");
    EXPECT_EQ(engine::Runtime::Get().FindAll<game::cheats::CheatsWindow>().size(), 1u);
}

TEST_F(CheatsBootstrapTest, TheCameraOffsetSurvivesLoadsAndReappliesToTheRememberedView) {
    Load("Game");
    CheatsTempData* holder = CheatsTempData::Instance();
    ASSERT_NE(holder, nullptr);
    Cheats::Instance()->ChangeCameraDistance(6.0f);
    SmoothFollow& camera = *SmoothFollow::Agent;
    EXPECT_FLOAT_EQ(camera.distance, 7.0f + 3.0f);
    EXPECT_FLOAT_EQ(camera.height, 2.0f + 2.0f);

    // The death view overwrites the pair without the offset; the next change starts again from
    // the riding view remembered at the first frame.
    camera.DeathCameraSetup();
    EXPECT_FLOAT_EQ(camera.distance, 2.0f);
    EXPECT_FLOAT_EQ(camera.height, 7.0f);
    Cheats::Instance()->ChangeCameraDistance(3.0f);
    EXPECT_FLOAT_EQ(camera.distance, 7.0f + 1.5f);
    EXPECT_FLOAT_EQ(camera.height, 2.0f + 1.0f);
    camera.ResetDeathCameraSetup();
    EXPECT_FLOAT_EQ(camera.distance, 7.0f);
    EXPECT_FLOAT_EQ(camera.height, 2.0f);

    Load("MainMenu");
    EXPECT_EQ(CheatsTempData::Instance(), holder) << "the holder outlives the level";
    EXPECT_FLOAT_EQ(Cheats::Instance()->DistanceCamera(), 3.0f);
    Load("Game");
    EXPECT_EQ(CheatsTempData::Instance(), holder) << "a second level scene makes no second holder";
    EXPECT_EQ(engine::Runtime::Get().FindAll<CheatsTempData>().size(), 1u);
    EXPECT_FLOAT_EQ(SmoothFollow::Agent->distance, 7.0f + 1.5f) << "applied at the camera's first frame";
    EXPECT_FLOAT_EQ(SmoothFollow::Agent->height, 2.0f + 1.0f);
}

TEST_F(CheatsBootstrapTest, WithoutTheHolderTheDistanceCheatIsIgnored) {
    Load("Game");
    CheatsTempData::Instance()->Close();
    Frames();
    int raised = 0;
    Cheats::Instance()->OnCameraDistanceChanged.Subscribe([&] { ++raised; });
    Cheats::Instance()->ChangeCameraDistance(5.0f);
    EXPECT_EQ(raised, 0);
    EXPECT_FLOAT_EQ(Cheats::Instance()->DistanceCamera(), 0.0f);
}

}  // namespace
