#pragma once
// Cheat settings that outlive scene loads: the extra camera distance of the free-move cheat. Made
// by the first level scene with cheats; lives until Close() or the end of the app.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::cheats {

class CheatsTempData : public engine::Component {
public:
    static CheatsTempData* Instance() { return _instance.Get(); }

    float CameraRange = 0.0f;
    void SetCameraRange(float value) { CameraRange = value; }
    void Close();

    void OnCreate() override;

    static void ResetStatics() { _instance.Reset(); }

private:
    static inline engine::Ref<CheatsTempData> _instance;
};

}  // namespace game::cheats
