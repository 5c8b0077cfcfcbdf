#pragma once
// A label that says which level this is, as the player counts them: "3 · Lakeside", the number in
// the player's digits and the name in the player's words. Written when it starts and again at
// every language load. Shown on the HUD and on every result popup.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/localisation/AuthoredKeySource.h"

namespace game {

// The level names as authored (English), which are also their language keys.
const std::string& LevelNameKey(int level);
// "3 · Lakeside" for level 2, in the current language.
std::string LevelTitleText(int level);

class LevelTitle : public engine::Component, public Localisationw::Scripts::AuthoredKeySource {
public:
    int level = -1;   // -1: the level being played (GameData.CurrentLevel)
    bool withNumber = true;   // false: the name alone (a level card already says "Level 3")

    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Apply();

    void CollectAuthoredKeys(std::vector<std::string>& keys) const override;
};

}  // namespace game
