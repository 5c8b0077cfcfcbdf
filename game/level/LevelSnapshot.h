#pragma once
// What automated runs read of the level scene: the game's facts (coins, unlocks, timer, score,
// crashes, which popups show, the bike's position and flags) and the scene tree with object
// names, active flags and label texts.
#include <nlohmann/json.hpp>

namespace game {

class LevelSnapshot {
public:
    static nlohmann::json Facts();
    static nlohmann::json Tree();
    // Facts plus the tree, as one object.
    static nlohmann::json Full();
    // The value at a dotted path ("popups.victory", "bike.position"), or null.
    static const nlohmann::json* Find(const nlohmann::json& facts, const std::string& path);
};

}  // namespace game
