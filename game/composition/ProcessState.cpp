#include "game/composition/ProcessState.h"

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Presentation.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/DataAssets.h"
#include "engine/store/DataFolder.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/PrefsStore.h"
#include "engine/store/ResourceStore.h"
#include "engine/ui/CanvasSystem.h"
#include "game/composition/DataAssetCatalog.h"
#include "game/composition/ExecutionOrderTable.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/level/LevelSceneState.h"
#include "game/localisation/Localisation.h"
#include "game/persistence/ControlBindings.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SaveCheck.h"
#include "game/persistence/TiltCalibration.h"
#include "game/riding/vehicles/VehicleTemplateFactory.h"
#include "game/records/ReplayLibrary.h"
#include "game/records/RunRecords.h"
#include "game/scenes/BuildList.h"

namespace game {

void ResetProcessState() {
    // Objects go first: their OnDestroy may still touch the state reset below.
    engine::Runtime::Reset();
    engine::PhysicsWorld::Reset();
    engine::Log::ClearCaptured();
    engine::Presentation::SetWatched(true);
    engine::Input::Reset();
    ControlBindings::Install();
    engine::AudioSystem::Get().ResetState();
    engine::AudioMixer::ClearLoaded();
    engine::RenderSettings::Reset();
    engine::CanvasSystem::Reset();

    engine::ExecutionOrder::Clear();
    FillExecutionOrder();
    engine::PrefsStore::ResetShared();
    TiltCalibration::Load();
    engine::ResourceStore::ResetRoots();
    engine::DataAssets::ClearLoaded();
    RegisterDataAssets();
    RegisterBuildList();

    ManagersContainer::ResetInstance();
    GameData::ResetRunValues();
    VehicleTemplateFactory::ClearCache();
    ResetLevelSceneState();
    Localisationw::Scripts::Localisation::Reset();
    engine::Device::Reset();
    // Best times and replays
    RunRecords::Reset();
    ReplayLibrary::Reset();
}

GameStart StartGameProcess(bool besideAnotherCopy) {
    ResetProcessState();
    // Held until the process ends; a relaunch of the game state in the same process keeps it.
    static std::unique_ptr<engine::DataFolderLock> held;
    if (!held || held->state() != engine::DataFolderLock::State::Held)
        held = std::make_unique<engine::DataFolderLock>(engine::DataFolder::Path());
    if (held->state() == engine::DataFolderLock::State::Taken) {
        held.reset();
        if (!besideAnotherCopy) return GameStart::AlreadyRunning;
        engine::Log::Info("Another copy of the game holds " + engine::DataFolder::Path() +
                          "; this run's progress is kept in memory only");
        return GameStart::Started;
    }
    engine::PrefsStore::OpenShared(engine::PrefsStore::DefaultPath());
    SaveCheck::Run();
    return GameStart::Started;
}

}  // namespace game
