#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "tests/unit/core/CoreFixture.h"

using namespace engine;
using testing_support::CoreFixture;
using testing_support::Probe;

class Scenes : public CoreFixture {
protected:
    // The base set-up goes first because it resets the runtime; its tear-down empties the build
    // list again.
    void SetUp() override {
        CoreFixture::SetUp();
        SceneManager::SetBuildList({{"Splash", [](Scene&) { SceneObject::Create("splash"); }},
                                    {"MainMenu", [](Scene&) { SceneObject::Create("menu"); }},
                                    {"Game", [](Scene&) { SceneObject::Create("game"); }}});
    }
};

// Lets a test run its own code in the middle of a frame, where loads are deferred.
class Loader : public Component {
public:
    std::function<void()> onFrame;
    void OnFrame() override {
        if (onFrame) {
            // Moved to a local before the call, so the function may set a new onFrame without
            // destroying itself while it runs.
            auto f = std::move(onFrame);
            f();
        }
    }
};

TEST_F(Scenes, LoadDuringAFrameReplacesTheSceneAtTheEndOfThatFrame) {
    SceneManager::LoadScene(1);
    Runtime::Get().FlushDeferred();
    auto& keeper = SceneObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    auto& loader = keeper.AddComponent<Loader>();
    bool stillOldInsideFrame = false;
    loader.onFrame = [&] {
        SceneManager::LoadScene("Game");
        stillOldInsideFrame = SceneManager::GetActiveScene().name() == "MainMenu";
    };
    Frame();
    EXPECT_TRUE(stillOldInsideFrame);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
}

TEST_F(Scenes, BackgroundLoadReportsDoneOnALaterFrame) {
    SceneManager::LoadScene("MainMenu");
    Runtime::Get().FlushDeferred();
    auto op = SceneManager::LoadSceneAsync("Game");
    EXPECT_FALSE(op->isDone);
    Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");

    // Asked during a frame, it is not done before the end of the next one.
    auto& keeper = SceneObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    auto& loader = keeper.AddComponent<Loader>();
    Frame();
    std::shared_ptr<AsyncOperation> op2;
    loader.onFrame = [&] { op2 = SceneManager::LoadSceneAsync("MainMenu"); };
    Frame();
    ASSERT_TRUE(op2);
    EXPECT_FALSE(op2->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    Frame();
    EXPECT_TRUE(op2->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainMenu");
}

TEST_F(Scenes, UnknownScenesAreRefusedWithALogLine) {
    SceneManager::LoadScene("MainMenu");
    Runtime::Get().FlushDeferred();
    Log::ClearCaptured();
    SceneManager::LoadScene("Nowhere");
    Runtime::Get().FlushDeferred();
    SceneManager::LoadScene(7);
    Runtime::Get().FlushDeferred();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainMenu");
    EXPECT_TRUE(Log::Contains("Nowhere"));
    EXPECT_TRUE(Log::Contains("build index 7"));
}

TEST_F(Scenes, UnloadDisablesAndDestroysTheOldScenesComponents) {
    SceneManager::LoadScene("MainMenu");
    Runtime::Get().FlushDeferred();
    SceneObject::Create("p").AddComponent<Probe>(journal, "p");
    SceneManager::LoadScene("Game");
    Runtime::Get().FlushDeferred();
    EXPECT_LT(journal.IndexOf("p.disable"), journal.IndexOf("p.destroy"));
}

TEST_F(Scenes, TemplatesBuildFreshTreesAtAPose) {
    int built = 0;
    // The builder runs once per Instantiate, and the counter gives each tree's probe its own id.
    Template tpl("Crate", [&](Transform* parent) -> SceneObject& {
        ++built;
        auto& root = SceneObject::Create("Crate", parent);
        SceneObject::Create("Lid", &root.transform());
        root.AddComponent<Probe>(journal, "crate" + std::to_string(built));
        return root;
    });
    auto& a = tpl.Instantiate(glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    // Moving the first crate's lid must not show in the second, whose lid is expected at its
    // default position.
    a.transform().Find("Lid")->SetLocalPosition({5, 5, 5});
    auto& b = tpl.Instantiate();
    EXPECT_EQ(built, 2);
    EXPECT_EQ(a.transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(b.transform().Find("Lid")->localPosition(), glm::vec3(0));
    EXPECT_TRUE(journal.Has("crate1.create"));
    EXPECT_TRUE(journal.Has("crate2.enable"));
}

TEST_F(Scenes, ChangesAskedForUnderADeferGuardWaitForItsEnd) {
    SceneManager::LoadScene("MainMenu");
    Runtime::Get().FlushDeferred();
    auto& o = SceneObject::Create("o");
    Ref<SceneObject> ref = &o;
    {
        Runtime::DeferChanges guard;
        SceneManager::LoadScene("Game");
        Destroy(o);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainMenu");  // still standing for later listeners
        EXPECT_EQ(o.name(), "o");
    }
    EXPECT_FALSE(ref.IsLive());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}
