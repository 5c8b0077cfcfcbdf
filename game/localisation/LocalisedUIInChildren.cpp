/*
 * Replaces the text of each listed label with its translation and remembers the original texts as
 * keys. Key collection reads the labels before translation and the remembered list after it.
 */
#include "game/localisation/LocalisedUIInChildren.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/localisation/Localisation.h"

namespace Localisationw::Scripts {

void LocalisedUIInChildren::OnCreate() {
    if (texts.empty()) engine::Log::Info("Не выставлен текст! (scene object '" + gameObject().name() + "')");
    _translated = true;
    for (auto& label : texts) {
        if (!label) continue;
        // Copied before SetText replaces it, because the key is stored afterwards.
        std::string key(label->text());
        // The label's own object is passed, so a missing key is reported against that label and
        // not this component.
        label->SetText(Localisation::GetString(key, &label->gameObject()));
        _authoredKeys.push_back(std::move(key));
    }
}

void LocalisedUIInChildren::CollectAuthoredKeys(std::vector<std::string>& keys) const {
    if (_translated) {
        keys.insert(keys.end(), _authoredKeys.begin(), _authoredKeys.end());
        return;
    }
    for (auto& label : texts)
        if (label) keys.emplace_back(label->text());
}

}  // namespace Localisationw::Scripts
