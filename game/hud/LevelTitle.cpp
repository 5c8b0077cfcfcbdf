#include "game/hud/LevelTitle.h"

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocalNumbers.h"
#include "game/localisation/Localisation.h"
#include "game/persistence/GameConstants.h"
#include "game/persistence/GameData.h"

namespace game {

using Localisationw::Scripts::LocalNumbers;
using Localisationw::Scripts::Localisation;

namespace {
// Must match the "name" of content/levels/level_NN.json.
const std::array<std::string, GameConstants::MaxLevelCount> kLevelNames = {
    "Jungle Trail",  "River Crossing",  "Canopy Run", "Lakeside",     "Ferry Crossing",
    "Stepping Stones", "Frozen Pass",   "Avalanche Ridge", "Ice Cave", "Green Rollers",
    "Windmill Way",  "Hayloft Hill",    "Ember Road", "Raven Cliffs", "Last Light",
};
}  // namespace

const std::string& LevelNameKey(int level) {
    static const std::string none;
    return level >= 0 && level < GameConstants::MaxLevelCount ? kLevelNames[static_cast<size_t>(level)] : none;
}

std::string LevelTitleText(int level) {
    const std::string& key = LevelNameKey(level);
    const std::string number = LocalNumbers::Integer(level + 1);
    return key.empty() ? number : number + " \u00B7 " + Localisation::GetString(key);
}

void LevelTitle::OnStart() {
    Localisation::LanguageChanged.Subscribe(this, &LevelTitle::Apply);
    Apply();
}

// A popup shows the level of now from its first drawn frame, also after a level change without a
// reload.
void LevelTitle::OnEnable() { Apply(); }

void LevelTitle::OnDestroy() { Localisation::LanguageChanged.Unsubscribe(this, &LevelTitle::Apply); }

void LevelTitle::Apply() {
    for (auto& component : gameObject().components())
        if (auto* label = dynamic_cast<engine::TextLabel*>(component.get())) {
            const int shown = level >= 0 ? level : GameData::CurrentLevel;
            label->SetText(withNumber ? LevelTitleText(shown) : Localisation::GetString(LevelNameKey(shown)));
            return;
        }
}

void LevelTitle::CollectAuthoredKeys(std::vector<std::string>& keys) const {
    if (level >= 0) keys.push_back(LevelNameKey(level));
    else keys.insert(keys.end(), kLevelNames.begin(), kLevelNames.end());
}

}  // namespace game
