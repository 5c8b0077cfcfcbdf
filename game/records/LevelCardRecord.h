#pragma once
// On a level card of the level list: the level's best time and the medal it won, redrawn each
// time the list shows; nothing before the level has been finished.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}

namespace game {

class LevelCardRecord : public engine::Component {
public:
    int level = 0;
    engine::Ref<engine::Text> time;
    engine::Ref<engine::Image> medal;

    void Refresh();
    void OnEnable() override { Refresh(); }
};

}  // namespace game
