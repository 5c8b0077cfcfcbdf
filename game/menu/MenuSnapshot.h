#pragma once
// What the menus show, for scenario snapshots: which panels and dialogs are up, the coin label's
// text, the bike on show in the garage.
#include <nlohmann/json.hpp>

namespace game {

class MenuSnapshot {
public:
    static nlohmann::json Facts();
};

}  // namespace game
