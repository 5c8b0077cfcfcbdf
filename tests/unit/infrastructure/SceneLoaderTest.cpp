#include "game/infrastructure/SceneLoader.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/infrastructure/LoadingScreen.h"
#include "tests/unit/infrastructure/ContainerScenes.h"

namespace {

using game::LoadingScreen;
using testing_support::ContainerScenes;

// Present only in the game scene, so finding one proves that scene's objects have been built.
class GameSceneMarker : public engine::Component {};

class SceneLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        game::ResetProcessState();
        scenes.extraGame = [] { engine::SceneObject::Create("Marker").AddComponent<GameSceneMarker>(); };
        scenes.Install();
        engine::SceneManager::LoadScene("MainMenu");
        engine::Runtime::Get().FlushDeferred();
    }
    void TearDown() override { game::ResetProcessState(); }

    static LoadingScreen* AnyLoadingScreen() { return engine::FindFirstObjectOfType<LoadingScreen>(true); }
    static game::SceneLoader& Loader() { return ContainerScenes::Loader(); }

    ContainerScenes scenes;
};

TEST_F(SceneLoaderTest, LoadFromThePauseScreenStartsTheNewSceneAtNormalSpeed) {
    ContainerScenes::Step();
    engine::Time::SetTimeScale(0.0f);
    Loader().Load("Game");
    engine::Runtime::Get().FlushDeferred();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(ContainerScenes::ActiveScene(), "Game");
    EXPECT_EQ(AnyLoadingScreen(), nullptr) << "the screen went with the old scene";
    EXPECT_EQ(Loader().CurrentLoadingScreen(), nullptr);
    float before = engine::Time::time();
    ContainerScenes::Step();
    EXPECT_GT(engine::Time::time(), before);
}

TEST_F(SceneLoaderTest, LoadAsyncKeepsTheScreenUntilTheNewSceneIsReady) {
    engine::Time::SetTimeScale(0.0f);
    Loader().LoadAsync("Game");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    LoadingScreen* screen = Loader().CurrentLoadingScreen();
    ASSERT_NE(screen, nullptr);
    // The screen is destroyed while frames are stepped, so the loop asks this reference and not
    // the raw pointer.
    engine::Ref<LoadingScreen> screenRef(screen);
    EXPECT_EQ(&screen->gameObject().scene(), &engine::Runtime::Get().persistentScene());

    int frames = 0;
    bool sawNewSceneUnderTheScreen = false;
    // The limit of ten frames turns a load that never finishes into a failed check instead of a
    // hang.
    while (screenRef.IsLive() && frames < 10) {
        ContainerScenes::Step();
        ++frames;
        // Remembers whether any step ended with the new scene active and the screen still alive.
        sawNewSceneUnderTheScreen |= screenRef.IsLive() && ContainerScenes::ActiveScene() == "Game";
    }
    EXPECT_FALSE(screenRef.IsLive());
    EXPECT_GE(frames, 2) << "done is reported on a later frame than the request";
    EXPECT_EQ(ContainerScenes::ActiveScene(), "Game");
    EXPECT_FALSE(Loader().IsLoadInFlight());
    ContainerScenes::Step();
    EXPECT_EQ(AnyLoadingScreen(), nullptr);
    EXPECT_TRUE(sawNewSceneUnderTheScreen) << "the screen covers the new scene until the load reports done";
}

TEST_F(SceneLoaderTest, TheCallbackRunsAfterTheScreenClosedAndSeesTheNewScene) {
    bool called = false, screenWasClosed = false, foundNewScene = false;
    Loader().LoadAsync("Game", [&] {
        called = true;
        // Sampled inside the callback, since looking after the five frames could not show which
        // came first.
        screenWasClosed = Loader().CurrentLoadingScreen() == nullptr;
        foundNewScene = engine::FindFirstObjectOfType<GameSceneMarker>() != nullptr;
    });
    ContainerScenes::Step(5);
    EXPECT_TRUE(called);
    EXPECT_TRUE(screenWasClosed);
    EXPECT_TRUE(foundNewScene);
}

// An immediate load's screen goes with the old scene, so the loader must not keep state from it
// that would block or confuse the next background load.
TEST_F(SceneLoaderTest, AfterLoadALoadAsyncWorksNormally) {
    Loader().Load("Game");
    ContainerScenes::Step();
    int calls = 0;
    Loader().LoadAsync("MainMenu", [&] { ++calls; });
    ContainerScenes::Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ContainerScenes::ActiveScene(), "MainMenu");
    EXPECT_EQ(AnyLoadingScreen(), nullptr);
}

TEST_F(SceneLoaderTest, ASecondBackgroundLoadWhileOneIsInFlightIsRefused) {
    int first = 0, second = 0;
    Loader().LoadAsync("Game", [&] { ++first; });
    // No frame runs between the two requests, so the first is still pending. The second is
    // dropped, not queued: its callback stays at zero calls and the game remains the final scene.
    Loader().LoadAsync("MainMenu", [&] { ++second; });
    EXPECT_TRUE(engine::Log::Contains("still loading"));
    ContainerScenes::Step(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(ContainerScenes::ActiveScene(), "Game");
    EXPECT_EQ(AnyLoadingScreen(), nullptr) << "no screen is left covering the game";
}

TEST_F(SceneLoaderTest, ASceneOutsideTheBuildIsRefusedWithoutAScreen) {
    // Both kinds of load must reject the name before opening a screen, since no load would follow
    // to close it.
    Loader().Load("Nowhere");
    Loader().LoadAsync("Nowhere", [] { FAIL() << "must not be called"; });
    EXPECT_TRUE(engine::Log::Contains("no scene named \"Nowhere\""));
    EXPECT_EQ(AnyLoadingScreen(), nullptr);
    ContainerScenes::Step(3);
    EXPECT_EQ(ContainerScenes::ActiveScene(), "MainMenu");
    EXPECT_FALSE(Loader().IsLoadInFlight());
}

TEST_F(SceneLoaderTest, ALoadAskedForDuringAFrameShowsTheScreenUntilTheFrameEnds) {
    struct Requester : engine::Component {
        explicit Requester(bool& screenShown) : screenShown(screenShown) {}
        void OnFrame() override {
            ContainerScenes::Loader().Load("Game");
            // Load returns with the old scene still active, because the object making the request
            // is in the middle of its own frame callback.
            screenShown = AnyLoadingScreen() != nullptr && ContainerScenes::ActiveScene() == "MainMenu";
        }
        // Refers to a local of the test, because the requester is destroyed with the menu scene
        // before the result is read.
        bool& screenShown;
    };
    bool screenShown = false;
    engine::Ref<Requester> ref(&engine::SceneObject::Create("Requester").AddComponent<Requester>(screenShown));
    ContainerScenes::Step();
    EXPECT_TRUE(screenShown);
    EXPECT_FALSE(ref.IsLive());
    EXPECT_EQ(ContainerScenes::ActiveScene(), "Game");
    EXPECT_EQ(AnyLoadingScreen(), nullptr);
}

}  // namespace
