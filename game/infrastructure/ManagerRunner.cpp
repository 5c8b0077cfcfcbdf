#include "game/infrastructure/ManagerRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/persistence/ControlBindings.h"
#include "game/persistence/TiltCalibration.h"

namespace game {

void ManagerRunner::OnCreate() {
    auto* container = engine::FindFirstObjectOfType<ManagersContainer>();
    if (!container) {
        if (!_managersContainerTemplate.IsSet()) {
            engine::Log::Error("ManagerRunner on \"" + gameObject().name() + "\" has no container template");
            return;
        }
        container = _managersContainerTemplate.Instantiate().GetComponent<ManagersContainer>();
        if (!container) {
            engine::Log::Error("The container template \"" + _managersContainerTemplate.name() +
                               "\" carries no ManagersContainer");
            return;
        }
        container->Construct();
        // The player's own keys and tilt calibration, once per process, now that the store is open.
        ControlBindings::LoadStored();
        TiltCalibration::Load();
    }
    container->SceneLoaded();
}

}  // namespace game
