#pragma once
// Shared behaviour of the labels that translate once, when they start: the label's authored text
// is the key, the words replace it. A later language load does not reach them until their scene
// is loaded again.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/localisation/AuthoredKeySource.h"
#include "game/localisation/Localisation.h"

namespace Localisationw::Scripts {

template <class Label>
class OneShotTranslator : public engine::Component, public AuthoredKeySource {
public:
    void OnStart() override {
        Label* label = FindLabel();
        if (!label) return;
        _authoredKey = std::string(label->text());
        _translated = true;
        label->SetText(Localisation::GetString(_authoredKey, &gameObject()));
    }

    void CollectAuthoredKeys(std::vector<std::string>& keys) const override {
        if (_translated) {
            keys.push_back(_authoredKey);
        } else if (Label* label = FindLabel()) {
            keys.emplace_back(label->text());
        }
    }

protected:
    virtual Label* FindLabel() const { return gameObject().GetComponent<Label>(); }

private:
    // Kept only so tools can still name the key after the label shows the words.
    std::string _authoredKey;
    bool _translated = false;
};

}  // namespace Localisationw::Scripts
