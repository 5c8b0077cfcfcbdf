/*
 * Keeps one label in step with the language: starting subscribes and writes the text, and
 * destruction unsubscribes, so the event keeps no pointer to a dead component.
 */
#include "game/menu/look/LocalisedFormat.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/localisation/Localisation.h"

namespace game {

using Localisationw::Scripts::Localisation;

void LocalisedFormat::OnStart() {
    Localisation::LanguageChanged.Subscribe(this, &LocalisedFormat::Apply);
    Apply();
}

void LocalisedFormat::OnDestroy() { Localisation::LanguageChanged.Unsubscribe(this, &LocalisedFormat::Apply); }

// Writes the first text label on this same object; with none there, nothing happens.
void LocalisedFormat::Apply() {
    for (auto& component : gameObject().components())
        if (auto* label = dynamic_cast<engine::TextLabel*>(component.get())) {
            label->SetText(Localisation::GetStringWithValues(key, values));
            return;
        }
}

}  // namespace game
