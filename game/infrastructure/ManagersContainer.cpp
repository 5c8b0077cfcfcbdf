#include "game/infrastructure/ManagersContainer.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/store/PrefsStore.h"
#include "game/infrastructure/factory/GameFactory.h"
#include "game/infrastructure/LoadLevelHelper.h"
#include "game/infrastructure/SceneLoader.h"
#include "game/infrastructure/StaticDataManager.h"
#include "game/infrastructure/TempLevelDataManager.h"

namespace game {

engine::Ref<ManagersContainer> ManagersContainer::_instance;

ManagersContainer::ManagersContainer() = default;
ManagersContainer::~ManagersContainer() = default;

void ManagersContainer::Construct() {
    // A second copy leaves before any service is created, so its service accessors must not be
    // used.
    if (_instance.IsLive()) {
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    _instance.Reset(this);

    // The loader and the factory hold references to the data manager, so it is created first and,
    // being declared first, destroyed last.
    _staticDataManager = std::make_unique<game::StaticDataManager>();
    _staticDataManager->Load();
    _sceneLoader = std::make_unique<game::SceneLoader>(*_staticDataManager, *this, *this);
    _factory = std::make_unique<game::GameFactory>(*_staticDataManager, *this);
    _tempLevelDataManager = std::make_unique<game::TempLevelDataManager>();
    _loadLevelHelper = std::make_unique<game::LoadLevelHelper>();
}

void ManagersContainer::SceneLoaded() {
    // Every scene change and app pause tries again whatever the disk refused earlier.
    engine::PrefsStore::Shared().RetryPendingWrites();
    if (_loadLevelHelper) _loadLevelHelper->SceneLoaded(engine::SceneManager::GetActiveScene().name());
}

void ManagersContainer::OnAppPause(bool paused) {
    if (paused) engine::PrefsStore::Shared().RetryPendingWrites();
}

void ManagersContainer::AddPersistOnLoad(engine::Object& target) {
    if (auto* object = dynamic_cast<engine::SceneObject*>(&target)) {
        engine::DontDestroyOnLoad(*object);
    } else if (auto* component = dynamic_cast<engine::Component*>(&target)) {
        // A component survives through its scene object; any other kind of object is ignored.
        engine::DontDestroyOnLoad(component->gameObject());
    }
}

engine::RoutineHandle ManagersContainer::StartRoutine(engine::Routine routine) {
    // The qualified name picks the base class's version; without it this override would call
    // itself endlessly.
    return engine::Component::StartRoutine(std::move(routine));
}

}  // namespace game
