#pragma once
// Cheat button: adds 99 to the level's crash count (to see the HUD and popups with big counts).
#include "engine/core/Component.h"

namespace game::cheats {

class CheatsIncrementCrushCount : public engine::Component {
public:
    static constexpr int Amount = 99;
    void Increment();
};

}  // namespace game::cheats
