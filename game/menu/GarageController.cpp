#include "game/menu/GarageController.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/PrefsStore.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/SceneLoader.h"
#include "game/infrastructure/factory/GameFactory.h"
#include "game/persistence/GameConstants.h"
#include "game/persistence/GameData.h"
#include "game/localisation/LocalNumbers.h"
#include "game/level/LevelFile.h"
#include "game/menu/LevelsHUDController.h"
#include "game/menu/MainMenu.h"
#include "game/settings/MainMenuSceneComponentContainer.h"

namespace game {

namespace {
constexpr int GarageBikeCount = 10;  // bikes 0 to 9 count towards "everything owned"
}

void GarageController::OnCreate() {
    Agent = this;
    // A trial that ends while the garage is up locks the bike again in front of the player.
    GameData::TrialEnded.Subscribe(this, &GarageController::CheckVehicleUnlockStatus);
}

void GarageController::OnDestroy() {
    GameData::TrialEnded.Unsubscribe(this, &GarageController::CheckVehicleUnlockStatus);
}

void GarageController::OnStart() {
    // Bike 0 is always owned; this must precede the redraw, or a new save would draw it locked.
    GameData::SetVehicleUnlockStatus(0);
    RedrawAllBikes();
    int remembered = GameData::LastVehicle();
    if (remembered < 0 || remembered >= BikeCount()) {
        // A stored bike this garage does not have (an older or damaged save): show the first.
        engine::Log::Error("Garage: the remembered bike " + std::to_string(remembered) +
                           " is not in the garage; showing bike 0");
        remembered = 0;
    }
    SelectVehicle(remembered);
}

void GarageController::UpdateUI() {
    RedrawAllBikes();
    SelectVehicle(GameData::LastVehicle());
}

void GarageController::OnDisable() {
    if (auto* container = ManagersContainer::Instance()) container->Factory().HideCoinsMessage();
}

// Sets every lock icon, but each pass also overwrites the shared buy and next buttons and the
// price. They end up describing the last bike, so callers follow with SelectVehicle to set them
// for the right one.
void GarageController::RedrawAllBikes() {
    for (int i = 0; i < BikeCount(); ++i) CheckVehicleUnlockStatus(i);
}

// Only ever hides the button; nothing here shows it again.
void GarageController::HideUnlockAllWhenEverythingIsOwned() {
    int owned = 0;
    for (int i = 0; i < GarageBikeCount; ++i) owned += GameData::GetVehicleUnlockStatus(i) == 1;
    if (owned == GarageBikeCount) SetShown(UnlockAllVehiclesButton, false);
}

void GarageController::CheckVehicleUnlockStatus(int index) {
    HideUnlockAllWhenEverythingIsOwned();
    const bool owned = GameData::GetVehicleUnlockStatus(index) != 0;
    SetShown(BuyButton, !owned);
    SetShown(NextButton, owned);
    if (auto* lock = At(LockIcons, index)) SetShown(*lock, !owned);
    if (!owned && index >= 0 && index < static_cast<int>(VehiclePrice.size()) && VehiclePriceText)
        VehiclePriceText->SetText(Localisationw::Scripts::LocalNumbers::Grouped(VehiclePrice[index]));
}

// Looking at another bike ends a running trial, with -1 standing for none. All showcases and
// borders are hidden first so that exactly one bike can remain visible; an index outside a list
// simply shows nothing from it.
void GarageController::SelectVehicle(int index) {
    if (GameData::GetTryVehicle() >= 0) GameData::SetTryVehicle(-1);
    _selectionIndex = index;
    for (int i = 0; i < BikeCount(); ++i) {
        SetShown(ShowcaseVehicles[i], false);
        if (auto* border = At(EquippedBorder, i)) SetShown(*border, false);
    }
    if (auto* showcase = At(ShowcaseVehicles, index)) SetShown(*showcase, true);
    if (auto* border = At(EquippedBorder, index)) SetShown(*border, true);
    CheckVehicleUnlockStatus(index);
    ShowSpecifications(index);
}

void GarageController::ShowSpecifications(int index) {
    auto row = VehicleSpecificationsOf(index);
    if (!row) return;
    for (int bar = 0; bar < VehicleSpecificationBarCount; ++bar)
        if (VehicleSpecifications[bar]) VehicleSpecifications[bar]->SetFillAmount((*row)[bar]);
}

void GarageController::Select(int index) {
    if (GameData::GetVehicleUnlockStatus(index) != 0) GameData::SetLastVehicle(index);
}

void GarageController::PurchaseVehicle() {
    if (_selectionIndex < 0 || _selectionIndex >= static_cast<int>(VehiclePrice.size())) return;
    const int price = VehiclePrice[_selectionIndex];
    if (GameData::GetTotalCoins() < price) {
        if (auto* container = ManagersContainer::Instance(); container && Canvas)
            container->Factory().CreateMessageNotEnoughCoinsToBuy(Canvas->transform());
        return;
    }
    // The coins and the bike change hands in one commit: a kill never takes one without the other.
    engine::PrefsStore::Transaction purchase;
    GameData::SetTotalCoins(GameData::GetTotalCoins() - price);
    GameData::SetVehicleUnlockStatus(_selectionIndex);
    SelectVehicle(_selectionIndex);
    GameData::SetLastVehicle(_selectionIndex);
}

// Does not go through SelectVehicle, which would cancel the trial just set. BuyButton is hidden
// last because the status check shows it again for a locked bike.
void GarageController::TryVehicle() {
    GameData::SetTryVehicle(_selectionIndex);
    CheckVehicleUnlockStatus(_selectionIndex);
    SetShown(BuyButton, false);
}

void GarageController::OnNext() {
    // The first level is always open; any other must have been unlocked. Arriving with a locked
    // one chosen (an old save, a lost write) goes back to the level list instead of starting it.
    const int level = GameData::CurrentLevel;
    // A level whose file is refused is not started either (its refusal is logged once): the
    // level list says so instead of an empty level with its countdown running.
    const bool locked = level != 0 && GameData::GetLevelUnlockStatus(level) == 0;
    if (locked || !LevelFile::LoadLevel(level)) {
        if (locked) engine::Log::Info("Garage: level " + std::to_string(level) + " is locked; back to the level list");
        auto* components = engine::FindFirstObjectOfType<MainMenuSceneComponentContainer>();
        if (components && components->GarageWindow) components->GarageWindow->SetActive(false);
        if (MainMenu* menu = MainMenu::Agent.Get(); menu && menu->LevelsGUI) menu->LevelsGUI->SetActive(true);
        if (auto* levels = LevelsHUDController::Agent.Get(); levels && !locked) levels->ShowRefused(level);
        return;
    }
    GameData::CurrentVehicle = _selectionIndex;
    if (auto* container = ManagersContainer::Instance())
        container->SceneLoader().LoadAsync(GameConstants::GameSceneKey, nullptr);
}

void GarageController::SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace game
