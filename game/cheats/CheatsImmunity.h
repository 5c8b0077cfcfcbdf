#pragma once
// Marks a rigid body of the player that stays kinematic when free movement ends.
#include "engine/core/Component.h"

namespace game::cheats {

class CheatsImmunity : public engine::Component {};

}  // namespace game::cheats
