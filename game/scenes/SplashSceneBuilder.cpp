#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/scenes/BuildList.h"

namespace game {

namespace {

// Stands in for the intro video until the splash component arrives: the same 0.7 s of real
// time the splash adds to the video's length, then the main menu by build index.
class SplashPlaceholder : public engine::Component {
public:
    void OnStart() override { StartRoutine(OpenMainMenu()); }

private:
    static engine::Routine OpenMainMenu() {
        co_await engine::WaitRealSeconds{0.7f};
        engine::SceneManager::LoadScene(1);
    }
};

}  // namespace

void BuildSplashScene(engine::Scene&) {
    auto& splash = engine::SceneObject::Create("Splash");
    splash.AddComponent<SplashPlaceholder>();
}

}  // namespace game
