#include "game/menu/DisplayCurrency.h"

#include <string>

#include "game/persistence/GameData.h"
#include "game/localisation/LocalNumbers.h"

namespace game {

void DisplayCurrency::OnCreate() {
    Agent = this;
    GameData::CoinsChanged.Subscribe(this, &DisplayCurrency::UpdateCurrency);
}

void DisplayCurrency::OnDestroy() { GameData::CoinsChanged.Unsubscribe(this, &DisplayCurrency::UpdateCurrency); }

void DisplayCurrency::UpdateCurrency() {
    const std::string total = Localisationw::Scripts::LocalNumbers::Integer(GameData::GetTotalCoins());
    for (auto& label : mCoinsText)
        if (label) label->SetText(total);
}

}  // namespace game
