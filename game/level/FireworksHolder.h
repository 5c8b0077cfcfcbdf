#pragma once
// The finish fireworks of one level, hidden until the finish.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

struct FireworksHolder {
    std::vector<engine::Ref<engine::SceneObject>> Fireworks;
};

}  // namespace game
