/*
 * Writes the coin total to each listed label, formatting it once and skipping empty references.
 */
#include "game/menu/DisplayCurrency.h"

#include <string>

#include "game/persistence/GameData.h"

namespace game {

void DisplayCurrency::UpdateCurrency() {
    const std::string total = std::to_string(GameData::GetTotalCoins());
    for (auto& label : mCoinsText)
        if (label) label->SetText(total);
}

}  // namespace game
