#pragma once
// The language window: one button per language file; choosing one switches the game's language
// on the spot (for this run only) and closes this window and any cheat window.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/localisation/GameLanguage.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game::cheats {

class CheatLanguageButton;

class CheatChangeLanguageWindow : public engine::Component {
public:
    engine::Transform* Root = nullptr;

    void OnClick(Localisationw::Scripts::GameLanguage language);
    static void ChangeLanguage(Localisationw::Scripts::GameLanguage language);

    void OnStart() override;

private:
    void FocusFirst(CheatLanguageButton& button);
};

}  // namespace game::cheats
