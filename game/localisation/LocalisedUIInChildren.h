#pragma once
// Translates a list of basic UI labels (usually its children) once, when it is created.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/localisation/AuthoredKeySource.h"
#include "game/localisation/LabelKinds.h"

namespace Localisationw::Scripts {

class LocalisedUIInChildren : public engine::Component, public AuthoredKeySource {
public:
    std::vector<engine::Ref<UITextLabel>> texts;

    void OnCreate() override;
    void CollectAuthoredKeys(std::vector<std::string>& keys) const override;

private:
    std::vector<std::string> _authoredKeys;  // for tools, once the labels show the words
    bool _translated = false;
};

}  // namespace Localisationw::Scripts
