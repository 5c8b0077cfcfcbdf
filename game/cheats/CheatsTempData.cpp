#include "game/cheats/CheatsTempData.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace game::cheats {

void CheatsTempData::OnCreate() {
    if (_instance) {
        engine::Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    engine::DontDestroyOnLoad(gameObject());
}

void CheatsTempData::Close() {
    _instance.Reset();
    engine::Destroy(gameObject());
}

}  // namespace game::cheats
