/*
 * Brings the engine and the game back to their launch state. Live objects go first, then the
 * engine's systems, then the registries are emptied and refilled, and last come the game's
 * class-wide values. Starting the game is the same reset followed by opening the progress file.
 */
#include "game/infrastructure/ProcessState.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/DataAssets.h"
#include "engine/store/PrefsStore.h"
#include "engine/store/ResourceStore.h"
#include "engine/ui/CanvasSystem.h"
#include "game/infrastructure/DataAssetCatalog.h"
#include "game/infrastructure/ExecutionOrderTable.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/level/LevelSceneState.h"
#include "game/localisation/Localisation.h"
#include "game/persistence/GameData.h"
#include "game/riding/vehicles/VehicleTemplateFactory.h"
#include "game/scenes/BuildList.h"

namespace game {

void ResetProcessState() {
    // Objects go first: their OnDestroy may still touch the state reset below.
    engine::Runtime::Reset();
    engine::PhysicsWorld::Reset();
    engine::Log::ClearCaptured();
    engine::Input::Reset();
    engine::AudioSystem::Get().ResetState();
    engine::AudioMixer::ClearLoaded();
    engine::RenderSettings::Reset();
    engine::CanvasSystem::Reset();

    // Clearing alone is not enough: without the refill, components would lose their start order
    // and data paths their builders.
    engine::ExecutionOrder::Clear();
    FillExecutionOrder();
    engine::PrefsStore::ResetShared();
    engine::ResourceStore::ResetRoots();
    engine::DataAssets::ClearLoaded();
    RegisterDataAssets();
    RegisterBuildList();

    // Construct makes a newcomer destroy itself while a live container is registered, so the old
    // registration is dropped here.
    ManagersContainer::ResetInstance();
    GameData::ResetRunValues();
    VehicleTemplateFactory::ClearCache();
    ResetLevelSceneState();
    Localisationw::Scripts::Localisation::Reset();
    engine::Device::Reset();
}

void StartGameProcess() {
    ResetProcessState();
    // Must follow the reset, which would otherwise put a fresh in-memory store in place of the
    // opened file.
    engine::PrefsStore::OpenShared(engine::PrefsStore::DefaultPath());
}

}  // namespace game
