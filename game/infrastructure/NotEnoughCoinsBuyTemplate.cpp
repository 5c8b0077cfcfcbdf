#include "game/infrastructure/NotEnoughCoinsBuyTemplate.h"

#include "engine/core/SceneObject.h"

namespace game {

engine::Template MakeNotEnoughCoinsBuyTemplate() {
    return engine::Template("NotEnoughCoinsToBuyWindow", [](engine::Transform* parent) -> engine::SceneObject& {
        return engine::SceneObject::Create("NotEnoughCoinsToBuyWindow", parent);
    });
}

}  // namespace game
