#include "game/cheats/CheatChangeLanguageWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusScope.h"
#include "game/cheats/CheatLanguageButton.h"
#include "game/cheats/CheatLocalization.h"
#include "game/cheats/Cheats.h"
#include "game/cheats/CheatsFactory.h"
#include "game/cheats/CheatsLook.h"
#include "game/cheats/CheatsWindow.h"
#include "game/localisation/Localisation.h"

namespace game::cheats {

using Localisationw::Scripts::GameLanguage;

void CheatChangeLanguageWindow::OnStart() {
    Cheats* cheats = Cheats::Instance();
    if (!cheats || !Root) return;
    const std::vector<std::string>& languages = cheats->CheatLocalization()->Languages;
    for (size_t i = 0; i < languages.size(); ++i) {
        const std::string name = languages[i];
        CheatLanguageButton* button = cheats->CheatsFactory()->CreateLanguageButton(
            name, *Root, engine::WhileLive(*this, [name](CheatChangeLanguageWindow& window) {
                // The list holds only language names, so this reads every time.
                if (auto language = Localisationw::Scripts::GameLanguageFromName(name))
                    window.OnClick(*language);
                else
                    engine::Log::Error("CheatChangeLanguageWindow: \"" + name + "\" is not a language of the game");
            }));
        if (!button) continue;
        // Named after its language, so tools and scripts can find it.
        button->gameObject().SetName("Language" + name);
        look::PlaceInGrid(button->gameObject(), static_cast<int>(i));
        FocusFirst(*button);
    }
}

// Keyboard and gamepad start on the first language.
void CheatChangeLanguageWindow::FocusFirst(CheatLanguageButton& button) {
    auto* scope = GetComponent<engine::FocusScope>();
    if (!scope || !scope->startFocus.empty() || !button._button) return;
    scope->startFocus.emplace_back(button._button.Get());
    engine::FocusNavigator::Get().Focus(button._button.Get());
}

void CheatChangeLanguageWindow::ChangeLanguage(GameLanguage language) {
    Localisationw::Scripts::Localisation::CurrentLanguage = language;
    Localisationw::Scripts::Localisation::LoadLanguage();
}

void CheatChangeLanguageWindow::OnClick(GameLanguage language) {
    ChangeLanguage(language);
    if (CheatsWindow* window = engine::FindFirstObjectOfType<CheatsWindow>()) engine::Destroy(window->gameObject());
    engine::Destroy(gameObject());
}

}  // namespace game::cheats
