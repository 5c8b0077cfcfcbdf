#pragma once
// The level's language button: every press opens one more language window.
#include "engine/core/Component.h"

namespace game::cheats {

class CheatsOpenLanguageButton : public engine::Component {
public:
    void Open();
};

}  // namespace game::cheats
