#include "game/infrastructure/ManagersContainer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/DataAssets.h"
#include "game/composition/GameStaticData.h"
#include "game/infrastructure/StaticDataManager.h"
#include "tests/unit/infrastructure/ContainerScenes.h"

namespace {

using game::ManagersContainer;
using testing_support::ContainerScenes;

class ManagersContainerTest : public testing::Test {
protected:
    void SetUp() override {
        game::ResetProcessState();
        scenes.Install();
    }
    // The installed scene builders hold the address of the scenes member, so the reset runs while
    // the fixture still exists.
    void TearDown() override { game::ResetProcessState(); }

    ContainerScenes scenes;
};

// Reads the container while it is being enabled, as the settings controller does.
class EarlyReader : public engine::Component {
public:
    explicit EarlyReader(bool& sawContainer) : _sawContainer(sawContainer) {}
    void OnCreate() override { _sawContainer = ManagersContainer::Instance() != nullptr; }
    // The flag ends up true only if the container was there at creation and again at enabling.
    void OnEnable() override { _sawContainer = _sawContainer && ManagersContainer::Instance() != nullptr; }

private:
    bool& _sawContainer;
};

// Counts the frames its routine has lived through. The routine has no end of its own, so it runs
// until its owner is destroyed or the runtime is reset.
class Counter : public engine::Component {
public:
    int frames = 0;
    engine::Routine Count() {
        for (;;) {
            ++frames;
            co_await engine::NextFrame{};
        }
    }
};

TEST_F(ManagersContainerTest, TheFirstSceneWithABootstrapCreatesTheContainerAndItsServices) {
    EXPECT_EQ(ManagersContainer::Instance(), nullptr);
    engine::SceneManager::LoadScene("Splash");
    engine::Runtime::Get().FlushDeferred();
    EXPECT_EQ(ManagersContainer::Instance(), nullptr) << "the splash uses no service";

    engine::SceneManager::LoadScene("MainMenu");
    engine::Runtime::Get().FlushDeferred();
    ASSERT_NE(ManagersContainer::Instance(), nullptr);
    auto& container = ContainerScenes::Container();
    EXPECT_EQ(&container.gameObject().scene(), &engine::Runtime::Get().persistentScene());
    const game::GameStaticDataContainer* data = container.StaticDataManager().DataContainer();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->LoadingScreenTemplate().IsSet());
    EXPECT_TRUE(data->NotEnoughCoinsBuyTemplate().IsSet());
}

TEST_F(ManagersContainerTest, ExactlyOneContainerLivesThroughAnyNumberOfSceneChanges) {
    engine::SceneManager::LoadScene("MainMenu");
    engine::Runtime::Get().FlushDeferred();
    ManagersContainer* first = ManagersContainer::Instance();
    auto* data = first->StaticDataManager().DataContainer();
    for (int i = 0; i < 6; ++i) {
        ContainerScenes::Loader().Load(i % 2 ? "MainMenu" : "Game");
        ContainerScenes::Step();
        ContainerScenes::Loader().LoadAsync(i % 2 ? "Game" : "MainMenu");
        ContainerScenes::Step(3);
        EXPECT_EQ(ContainerScenes::ContainerCount(), 1u) << "after change " << i;
    }
    EXPECT_EQ(ManagersContainer::Instance(), first);
    EXPECT_EQ(first->StaticDataManager().DataContainer(), data) << "the data asset is loaded once";
}

TEST_F(ManagersContainerTest, TheDataAssetIsBuiltOncePerProcess) {
    int builds = 0;
    engine::DataAssets::Register<game::GameStaticDataContainer>(game::StaticDataManager::DataPath, [&] {
        ++builds;
        return game::BuildGameStaticData();
    });
    engine::SceneManager::LoadScene("MainMenu");
    engine::Runtime::Get().FlushDeferred();
    engine::SceneManager::LoadScene("Game");
    engine::Runtime::Get().FlushDeferred();
    engine::SceneManager::LoadScene("MainMenu");
    engine::Runtime::Get().FlushDeferred();
    EXPECT_EQ(builds, 1);
}

TEST_F(ManagersContainerTest, EnteringTheMainMenuClearsTheRecordAndEnteringTheGameKeepsIt) {
    engine::SceneManager::LoadScene("Game");
    engine::Runtime::Get().FlushDeferred();
    auto& record = ContainerScenes::Record();
    int raised = 0;
    record.OnCrashCountChange.Subscribe([&] { ++raised; });
    record.SetCurrentCheckPoint({4, 5, 0});
    record.SetCheckpointTime(42.0f);
    record.IncrementCrashCount(2);
    record.IncrementScore(250);
    record.AddId("Game_a");

    engine::SceneManager::LoadScene("Game");
    engine::Runtime::Get().FlushDeferred();
    EXPECT_TRUE(record.HasCheckpointBeenSet());
    EXPECT_EQ(record.CurrentCheckpointTimer(), 42.0f);
    EXPECT_EQ(record.TotalCrashes(), 2);
    EXPECT_EQ(record.Score(), 250);
    EXPECT_TRUE(record.IdPresent("Game_a"));

    engine::SceneManager::LoadScene("MainMenu");
    engine::Runtime::Get().FlushDeferred();
    EXPECT_FALSE(record.HasCheckpointBeenSet());
    EXPECT_EQ(record.TotalCrashes(), 0);
    EXPECT_EQ(record.Score(), 0);
    EXPECT_EQ(record.CurrentCheckpointTimer(), 0.0f);
    EXPECT_FALSE(record.IdPresent("Game_a"));
    EXPECT_FALSE(record.OnCrashCountChange.HasSubscribers());
    EXPECT_EQ(raised, 1) << "only the increment raised; the clean-up is quiet";
}

TEST_F(ManagersContainerTest, TheBootstrapRunsBeforeComponentsCreatedEarlierInItsScene) {
    bool sawContainer = false;
    scenes.beforeBootstrap = [&] { engine::SceneObject::Create("Settings").AddComponent<EarlyReader>(sawContainer); };
    engine::SceneManager::LoadScene("MainMenu");
    engine::Runtime::Get().FlushDeferred();
    EXPECT_TRUE(sawContainer);
}

TEST_F(ManagersContainerTest, RoutinesOnTheContainerOutliveTheScene) {
    engine::SceneManager::LoadScene("Game");
    engine::Runtime::Get().FlushDeferred();
    auto& sceneCounter = engine::SceneObject::Create("SceneCounter").AddComponent<Counter>();
    Counter keeper;  // the routine's body; it only needs the counter to outlive the test
    auto sceneRoutine = sceneCounter.StartRoutine(sceneCounter.Count());
    game::IRoutineRunner& runner = ContainerScenes::Container();
    auto containerRoutine = runner.StartRoutine(keeper.Count());
    ContainerScenes::Step(2);

    ContainerScenes::Loader().Load("MainMenu");
    ContainerScenes::Step(3);
    EXPECT_TRUE(containerRoutine.IsRunning());
    EXPECT_FALSE(sceneRoutine.IsRunning());
    EXPECT_EQ(keeper.frames, 6);
}

TEST_F(ManagersContainerTest, AnObjectMarkedToPersistStaysUntilDestroyed) {
    engine::SceneManager::LoadScene("Game");
    engine::Runtime::Get().FlushDeferred();
    auto& kept = engine::SceneObject::Create("Kept");
    auto& component = engine::SceneObject::Create("KeptThroughItsComponent").AddComponent<Counter>();
    engine::Ref<engine::SceneObject> keptRef(&kept);
    engine::Ref<Counter> componentRef(&component);
    game::IPersistOnLoad& persist = ContainerScenes::Container();
    persist.AddPersistOnLoad(kept);
    persist.AddPersistOnLoad(component);

    engine::SceneManager::LoadScene("MainMenu");
    engine::Runtime::Get().FlushDeferred();
    engine::SceneManager::LoadScene("Game");
    engine::Runtime::Get().FlushDeferred();
    ASSERT_TRUE(keptRef.IsLive());
    EXPECT_TRUE(componentRef.IsLive());
    engine::Destroy(*keptRef);
    ContainerScenes::Step();
    EXPECT_FALSE(keptRef.IsLive());
}

TEST_F(ManagersContainerTest, ASecondContainerRemovesItselfAndCreatesNoServices) {
    engine::SceneManager::LoadScene("MainMenu");
    engine::Runtime::Get().FlushDeferred();
    ManagersContainer* first = ManagersContainer::Instance();
    auto& copy = game::MakeManagersContainerTemplate().Instantiate();
    engine::Ref<engine::SceneObject> copyRef(&copy);
    copy.GetComponent<ManagersContainer>()->Construct();
    EXPECT_FALSE(copyRef.IsLive());
    EXPECT_EQ(ManagersContainer::Instance(), first);
    ContainerScenes::Step();
    EXPECT_EQ(ContainerScenes::ContainerCount(), 1u);
}

TEST_F(ManagersContainerTest, WithoutItsDataAssetTheGameStillChangesScenes) {
    engine::DataAssets::Clear();
    engine::SceneManager::LoadScene("MainMenu");
    engine::Runtime::Get().FlushDeferred();
    EXPECT_EQ(ContainerScenes::Container().StaticDataManager().DataContainer(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("GameStaticDataContainer"));
    ContainerScenes::Loader().LoadAsync("Game");
    ContainerScenes::Step(3);
    EXPECT_EQ(ContainerScenes::ActiveScene(), "Game");
    EXPECT_FALSE(ContainerScenes::Loader().IsLoadInFlight());
}

}  // namespace
