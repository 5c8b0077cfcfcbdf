#pragma once
// What automated runs read of the level scene: the game's facts (coins, unlocks, timer, score,
// crashes, which popups show, the bike's position and flags) and the scene tree with object
// names, active flags and label texts.
#include <functional>
#include <string>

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

    // Facts a build adds for its own tools (the developer cheat panel): each source fills the
    // top-level entry `name`. Code wiring, kept across the process-state reset.
    static void AddFactsSource(const std::string& name, std::function<nlohmann::json()> source);
    static void RemoveFactsSource(const std::string& name);
};

}  // namespace game
