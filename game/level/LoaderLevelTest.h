#pragma once
// A test-scene helper: writes its 1-based level number, minus one, into the level manager's Test
// field when created. Nothing reads that field.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class LevelManager;

class LoaderLevelTest : public engine::Component {
public:
    int Staerlevel = 1;
    engine::Ref<LevelManager> _levelManager;

    void OnCreate() override;
};

}  // namespace game
