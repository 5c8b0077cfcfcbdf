#pragma once
// Changes scenes behind a loading screen and resumes game time (the pause screen leaves it at 0).
// Load replaces the scene at once; LoadAsync keeps the loading screen alive across the change,
// closes it when the new scene is ready and then calls the caller back in the new scene.
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace game {

class StaticDataManager;
class IRoutineRunner;
class IPersistOnLoad;
class LoadingScreen;

class SceneLoader {
public:
    SceneLoader(StaticDataManager& dataManager, IRoutineRunner& routineRunner, IPersistOnLoad& destroyOnLoad);

    void Load(const std::string& sceneKey);
    void LoadAsync(const std::string& sceneKey, std::function<void()> onLoaded = nullptr);

    // The screen shown last, until it is closed (reads as none once it is gone).
    LoadingScreen* CurrentLoadingScreen() const { return _loadingScreenInstance.Get(); }
    bool IsLoadInFlight() const { return _asyncInFlight; }

private:
    bool IsInBuild(const std::string& sceneKey) const;
    void CreateScreen(const std::string& sceneKey);
    void CloseScreen();
    void ResumeTime();

    StaticDataManager& _dataManager;
    IRoutineRunner& _routineRunner;
    IPersistOnLoad& _destroyOnLoad;
    engine::Ref<LoadingScreen> _loadingScreenInstance;
    bool _asyncInFlight = false;
};

}  // namespace game
