#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/locale/Culture.h"
#include "game/localisation/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/ManagerRunner.h"
#include "game/infrastructure/ManagersContainerTemplate.h"
#include "game/infrastructure/factory/NotEnoughCoinsToBuyWindow.h"
#include "game/menu/DisplayCurrency.h"
#include "game/menu/GarageController.h"
#include "game/persistence/GameData.h"
#include "tests/unit/menu/MenuFixture.h"

namespace {

using game::GameData;
using game::GarageController;

constexpr int Bikes = 10;
// Indexed by bike. The tests mostly use bike 3, whose 25000 is long enough to need a thousands
// separator.
const std::vector<int> Prices = {0, 1500, 3000, 25000, 6000, 8000, 10000, 12500, 15000, 20000};

class GarageTest : public menu_testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::Culture::SetCurrent("en_US");
        // The level scene of these tests is a bare bootstrap: enough to see the garage leave.
        engine::SceneManager::SetBuildList({
            {"Splash", [](engine::Scene&) {}},
            {"MainMenu", [this](engine::Scene&) { BuildMenu(); }},
            {"Game", [](engine::Scene&) { Bootstrap(); }},
        });
        engine::SceneManager::LoadScene("MainMenu");
        engine::Runtime::Get().FlushDeferred();
        Frame();
    }

    static void Bootstrap() {
        engine::SceneObject::Create("ManagerRunner").AddComponent<game::ManagerRunner>(game::MakeManagersContainerTemplate());
    }

    // Runs again on every load of MainMenu, so the fixture's pointers always refer to the latest
    // scene. Pointers a test copied out earlier do not survive a reload.
    void BuildMenu() {
        // The managers come first because a failed purchase needs the factory to show its message.
        Bootstrap();
        auto& canvas = engine::SceneObject::Create("Canvas");
        auto& coins = engine::SceneObject::Create("Coins", &canvas.transform()).AddComponent<engine::Text>();
        engine::SceneObject::Create("CoinDisplay").AddComponent<game::DisplayCurrency>().mCoinsText = {&coins};
        coinLabel = &coins;
        auto& panel = engine::SceneObject::Create("Garage", &canvas.transform());
        garage = &panel.AddComponent<GarageController>();
        garage->Canvas = &canvas;
        // The three lists run parallel, with one entry per bike at the same index; a missing entry
        // would shift or lose a bike's widgets.
        for (int i = 0; i < Bikes; ++i) {
            garage->ShowcaseVehicles.push_back(&engine::SceneObject::Create("Bike" + std::to_string(i)));
            garage->EquippedBorder.push_back(&engine::SceneObject::Create("Border" + std::to_string(i), &panel.transform()));
            garage->LockIcons.push_back(&engine::SceneObject::Create("Lock" + std::to_string(i), &panel.transform()));
        }
        garage->BuyButton = &engine::SceneObject::Create("Buy", &panel.transform());
        garage->NextButton = &engine::SceneObject::Create("Next", &panel.transform());
        garage->VehiclePrice = Prices;
        garage->VehiclePriceText = &engine::SceneObject::Create("Price", &panel.transform()).AddComponent<engine::Text>();
        for (int bar = 0; bar < 5; ++bar)
            garage->VehicleSpecifications[bar] =
                &engine::SceneObject::Create("Bar" + std::to_string(bar), &panel.transform()).AddComponent<engine::Image>();
        garage->UnlockAllVehiclesButton = &engine::SceneObject::Create("UnlockAll", &panel.transform());
    }

    bool Shown(const engine::Ref<engine::SceneObject>& o) const { return o->activeSelf(); }
    bool Locked(int bike) const { return Shown(garage->LockIcons[bike]); }
    int ShortageWindows() const { return static_cast<int>(engine::Runtime::Get().FindAll<game::NotEnoughCoinsToBuyWindow>().size()); }
    void Reenter() {
        engine::SceneManager::LoadScene("MainMenu");
        engine::Runtime::Get().FlushDeferred();
        Frame();
    }

    GarageController* garage = nullptr;
    engine::Text* coinLabel = nullptr;
};

// Nothing here unlocks bike 0, yet it counts as owned and is selected when the garage first opens.
TEST_F(GarageTest, FreshInstallationShowsTheFirstBikeOwned) {
    EXPECT_EQ(GarageController::Agent.Get(), garage);
    EXPECT_EQ(garage->SelectionIndex(), 0);
    EXPECT_EQ(GameData::GetVehicleUnlockStatus(0), 1);
    EXPECT_TRUE(Shown(garage->NextButton));
    EXPECT_FALSE(Shown(garage->BuyButton));
    EXPECT_FALSE(Locked(0));
    for (int i = 1; i < Bikes; ++i) EXPECT_TRUE(Locked(i)) << i;
    for (int i = 0; i < Bikes; ++i) {
        EXPECT_EQ(Shown(garage->ShowcaseVehicles[i]), i == 0) << i;
        EXPECT_EQ(Shown(garage->EquippedBorder[i]), i == 0) << i;
    }
    // The five specification bars of bike 0, as fill amounts between 0 and 1.
    const float row0[] = {0.2f, 0.25f, 0.3f, 0.35f, 0.4f};
    for (int bar = 0; bar < 5; ++bar) EXPECT_FLOAT_EQ(garage->VehicleSpecifications[bar]->fillAmount(), row0[bar]);
}

TEST_F(GarageTest, LockedBikeShowsItsGroupedPriceAndTheBuyButton) {
    garage->SelectVehicle(3);
    EXPECT_EQ(garage->VehiclePriceText->text(), "25,000");
    EXPECT_TRUE(Shown(garage->BuyButton));
    EXPECT_FALSE(Shown(garage->NextButton));
    EXPECT_TRUE(Locked(3));
    EXPECT_TRUE(Shown(garage->ShowcaseVehicles[3]));
    EXPECT_FALSE(Shown(garage->ShowcaseVehicles[0]));
    EXPECT_FLOAT_EQ(garage->VehicleSpecifications[4]->fillAmount(), 0.5f);

    // The price is written in the culture of the player's language.
    Localisationw::Scripts::Localisation::CurrentLanguage = Localisationw::Scripts::GameLanguage::German;
    Localisationw::Scripts::Localisation::LoadLanguage();
    garage->SelectVehicle(3);
    EXPECT_EQ(garage->VehiclePriceText->text(), "25.000");
}

// The limit case: 25000 coins against a price of 25000 must succeed and leave 0.
TEST_F(GarageTest, BuyingWithExactlyThePriceLeavesNoCoins) {
    GameData::SetTotalCoins(25000);
    garage->SelectVehicle(3);
    garage->PurchaseVehicle();
    EXPECT_EQ(GameData::GetTotalCoins(), 0);
    // No frame runs between the purchase and this check, so the label must be updated during the
    // call itself.
    EXPECT_EQ(coinLabel->text(), "0") << "the coin display redraws in the same frame";
    EXPECT_EQ(GameData::GetVehicleUnlockStatus(3), 1);
    EXPECT_FALSE(Locked(3));
    EXPECT_TRUE(Shown(garage->NextButton));
    EXPECT_FALSE(Shown(garage->BuyButton));
    // Buying also makes the bike the remembered one, without a separate Select call.
    EXPECT_EQ(GameData::LastVehicle(), 3);
    EXPECT_EQ(ShortageWindows(), 0);
}

TEST_F(GarageTest, OneCoinShortShowsTheShortageWindowAndChangesNothing) {
    GameData::SetTotalCoins(24999);
    garage->SelectVehicle(3);
    garage->PurchaseVehicle();
    EXPECT_EQ(ShortageWindows(), 1);
    // The factory's gate refuses a second window, so repeated presses do not stack messages.
    garage->PurchaseVehicle();  // a second failure while it shows
    EXPECT_EQ(ShortageWindows(), 1);
    EXPECT_EQ(GameData::GetTotalCoins(), 24999);
    EXPECT_EQ(GameData::GetVehicleUnlockStatus(3), 0);
    EXPECT_TRUE(Locked(3));
    EXPECT_EQ(GameData::LastVehicle(), 0);
}

TEST_F(GarageTest, LeavingTheGarageClosesTheShortageWindow) {
    garage->SelectVehicle(3);
    garage->PurchaseVehicle();
    Seconds(0.3f);
    ASSERT_EQ(ShortageWindows(), 1);
    // Hiding the panel is what closes the message. After 0.3 s it is about 0.3 opaque and fades
    // out within the next 0.5 s; left alone it would last about 3.5 s.
    garage->gameObject().SetActive(false);
    Seconds(0.5f);
    EXPECT_EQ(ShortageWindows(), 0);
}

// A try unlocks the bike for the time being, and -1 in GetTryVehicle means that none is running.
// Choosing another bike ends the try and takes the unlock back.
TEST_F(GarageTest, ATriedBikeIsLockedAgainByTheNextSelection) {
    garage->SelectVehicle(3);
    garage->TryVehicle();
    EXPECT_EQ(GameData::GetTryVehicle(), 3);
    EXPECT_FALSE(Locked(3));
    EXPECT_TRUE(Shown(garage->NextButton));
    EXPECT_FALSE(Shown(garage->BuyButton)) << "a tried bike cannot be bought until the try ends";
    garage->SelectVehicle(5);
    EXPECT_EQ(GameData::GetTryVehicle(), -1);
    EXPECT_EQ(GameData::GetVehicleUnlockStatus(3), 0);
    EXPECT_TRUE(Locked(3));
}

TEST_F(GarageTest, ATriedBikeRidesOneLevelAndIsLockedWhenTheGarageOpensAgain) {
    garage->SelectVehicle(3);
    garage->TryVehicle();
    garage->OnNext();
    // The chosen bike is recorded during OnNext, before the level scene loads over the following
    // frames.
    EXPECT_EQ(GameData::CurrentVehicle, 3);
    Frame();
    Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(GameData::GetVehicleUnlockStatus(3), 1) << "owned while its level runs";

    // The try survives the level scene and ends only when the garage opens again.
    Reenter();
    EXPECT_EQ(GameData::GetTryVehicle(), -1);
    EXPECT_EQ(GameData::GetVehicleUnlockStatus(3), 0);
    EXPECT_TRUE(Locked(3));
    // The selection returns to bike 0 because trying a bike did not replace the remembered one.
    EXPECT_EQ(garage->SelectionIndex(), 0) << "the remembered bike is shown again";
}

TEST_F(GarageTest, UnlockAllHidesWhenEveryBikeIsOwnedEvenByATry) {
    // Bikes 0 to 8 become owned, so bike 9 alone keeps the button visible; trying it makes ten of
    // ten.
    for (int i = 0; i < Bikes - 1; ++i) GameData::SetVehicleUnlockStatus(i);
    garage->SelectVehicle(9);
    EXPECT_TRUE(Shown(garage->UnlockAllVehiclesButton));
    garage->TryVehicle();
    EXPECT_FALSE(Shown(garage->UnlockAllVehiclesButton));
}

// Selecting a locked bike is allowed but not stored; once bike 4 is owned, the same call stores it
// and the next visit starts there.
TEST_F(GarageTest, SelectRemembersOnlyOwnedBikes) {
    garage->Select(4);
    EXPECT_EQ(GameData::LastVehicle(), 0);
    GameData::SetVehicleUnlockStatus(4);
    garage->Select(4);
    EXPECT_EQ(GameData::LastVehicle(), 4);
    Reenter();
    EXPECT_EQ(garage->SelectionIndex(), 4);
}

TEST_F(GarageTest, ARememberedBikeTheGarageLacksFallsBackToTheFirst) {
    // With ten bikes the valid indexes are 0 to 9, so 42 must be caught before it is used on the
    // lists.
    GameData::SetLastVehicle(42);
    Reenter();
    EXPECT_EQ(garage->SelectionIndex(), 0);
    EXPECT_TRUE(Shown(garage->ShowcaseVehicles[0]));
    EXPECT_TRUE(engine::Log::Contains("remembered bike 42"));
}

}  // namespace
