#pragma once
// Cheat button: clears the level's crash count and gives the countdown 30 more seconds.
#include "engine/core/Component.h"

namespace game::cheats {

class CheatsCleanTryCount : public engine::Component {
public:
    void CleanTryCount();
};

}  // namespace game::cheats
