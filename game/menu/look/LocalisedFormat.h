#pragma once
// A label whose words are a composite format filled with values ("Level {0}"): written when it
// starts and again at every language load.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/localisation/AuthoredKeySource.h"

namespace game {

class LocalisedFormat : public engine::Component, public Localisationw::Scripts::AuthoredKeySource {
public:
    std::string key;
    std::vector<std::string> values;

    void OnStart() override;
    void OnDestroy() override;
    void Apply();

    void CollectAuthoredKeys(std::vector<std::string>& keys) const override { keys.push_back(key); }
};

}  // namespace game
