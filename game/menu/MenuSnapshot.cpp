#include "game/menu/MenuSnapshot.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/menu/DisplayCurrency.h"
#include "game/menu/GarageController.h"
#include "game/menu/LevelsHUDController.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MainSceneMobileInput.h"
#include "game/persistence/GameData.h"
#include "game/localisation/LocalNumbers.h"

namespace game {

namespace {

// Hidden parents count too: a panel switched on under an inactive parent gives false, as does an
// unset reference.
bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

nlohmann::json MenuSnapshot::Facts() {
    nlohmann::json facts = nlohmann::json::object();
    if (auto* back = engine::FindFirstObjectOfType<MainSceneMobileInput>()) {
        facts["mainMenu"] = Shown(back->_mainMenu);
        facts["levels"] = Shown(back->_missions);
        facts["garage"] = Shown(back->_garage);
        facts["settings"] = Shown(back->_settings);
        facts["exit"] = Shown(back->_exit);
        facts["controls"] = Shown(back->_controls);
    }
    if (auto* display = DisplayCurrency::Agent.Get(); display && !display->mCoinsText.empty() && display->mCoinsText[0])
    {
        facts["coinLabel"] = display->mCoinsText[0]->text();
        facts["coinLabelShowsTotal"] = display->mCoinsText[0]->text() == Localisationw::Scripts::LocalNumbers::Integer(GameData::GetTotalCoins());
    }
    if (auto* garage = GarageController::Agent.Get()) facts["garageBike"] = garage->SelectionIndex();
    return facts;
}

}  // namespace game
