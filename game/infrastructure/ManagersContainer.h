#pragma once
// The one service container of the process. Copied from its template by the first ManagerRunner,
// kept across every scene change, never replaced. It lends services two capabilities: routines
// that outlive a scene (IRoutineRunner) and objects kept across the next load (IPersistOnLoad).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/infrastructure/IPersistOnLoad.h"
#include "game/infrastructure/IRoutineRunner.h"

namespace game {

class StaticDataManager;
class SceneLoader;
class GameFactory;
class TempLevelDataManager;
class LoadLevelHelper;

class ManagersContainer : public engine::Component, public IRoutineRunner, public IPersistOnLoad {
public:
    ManagersContainer();
    ~ManagersContainer() override;

    // The registered container, or null before the first scene with a bootstrap.
    static ManagersContainer* Instance() { return _instance.Get(); }

    // The services exist from Construct on.
    game::StaticDataManager& StaticDataManager() const { return *_staticDataManager; }
    game::SceneLoader& SceneLoader() const { return *_sceneLoader; }
    game::TempLevelDataManager& TempLevelDataManager() const { return *_tempLevelDataManager; }
    game::GameFactory& Factory() const { return *_factory; }

    // Registers this container and creates the services, unless one is registered already:
    // then this copy removes itself and nothing else happens.
    void Construct();
    // Tells the services which scene was just entered (the active scene).
    void SceneLoaded();
    void AddPersistOnLoad(engine::Object& target) override;
    void OnAppPause(bool paused) override;

    // Forgets the registered container (process-state reset).
    static void ResetInstance() { _instance.Reset(); }

private:
    // Reachable only through IRoutineRunner.
    engine::RoutineHandle StartRoutine(engine::Routine routine) override;

    static engine::Ref<ManagersContainer> _instance;

    std::unique_ptr<game::StaticDataManager> _staticDataManager;
    std::unique_ptr<game::SceneLoader> _sceneLoader;
    std::unique_ptr<game::TempLevelDataManager> _tempLevelDataManager;
    std::unique_ptr<game::GameFactory> _factory;
    std::unique_ptr<game::LoadLevelHelper> _loadLevelHelper;
};

}  // namespace game
