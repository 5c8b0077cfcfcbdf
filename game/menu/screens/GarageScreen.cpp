#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/QLocalization.h"
#include "game/menu/GarageController.h"
#include "game/menu/look/MenuLook.h"
#include "game/menu/screens/MenuScreens.h"
#include "game/menu/showcase/GarageShowcase.h"
#include "game/localisation/LocalNumbers.h"
#include "game/hud/LevelTitle.h"

namespace game {

namespace {

// Coins for each bike, by bike number; the first comes with the game.
const std::vector<int> BikePrices = {0, 1500, 3000, 5000, 7500, 10000, 13000, 16000, 20000, 25000};

// Shows the name of the bike the garage has on show.
class GarageBikeName : public engine::Component {
public:
    engine::Ref<GarageController> garage;
    std::vector<std::string> names;
    void OnLateFrame() override {
        if (!garage) return;
        const int bike = garage->SelectionIndex();
        // The text is set only when the selection changes, so polling costs one comparison in most
        // frames.
        if (bike == _shown) return;
        _shown = bike;
        // An index outside the names clears the label instead of reading past the list.
        if (auto* label = GetComponent<engine::Text>())
            label->SetText(bike >= 0 && bike < static_cast<int>(names.size()) ? names[bike] : std::string());
    }

private:
    // Neither a bike number nor -1, so the first frame writes the label even when the selection
    // starts at -1.
    int _shown = -2;
};

// Matched by position: the caption at index n labels the fill stored in VehicleSpecifications[n],
// so reordering one means reordering the other.
const char* const BarCaptions[VehicleSpecificationBarCount] = {"SPEED", "ACCELERATION", "HANDLING", "BRAKING", "GRIP"};

void BuildSpecificationBars(engine::Transform& panel, GarageController& garage) {
    using namespace look;
    auto& card = Panel(panel, "Specifications", {{0.5f, 0.5f}, {470.0f, 40.0f}, {470.0f, 520.0f}});
    for (int bar = 0; bar < VehicleSpecificationBarCount; ++bar) {
        const float y = 130.0f - bar * 86.0f;
        auto& caption = Words(card.transform(), BarCaptions[bar], BarCaptions[bar],
                              {{0.5f, 0.5f}, {0.0f, y + 22.0f}, {410.0f, 40.0f}}, 30.0f, White);
        caption.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
        // Captions start where the language reads from: the right edge in Arabic.
        caption.gameObject().GetComponent<Localisationw::Scripts::QLocalization>()->OnTextUpdate.Subscribe(
            engine::WhileLive(caption, [](engine::RTLText& words) {
                words.SetAlignment(words.isRightToLeft() ? engine::HorizontalAlignment::Right : engine::HorizontalAlignment::Left,
                                   engine::VerticalAlignment::Middle);
            }));
        Picture(card.transform(), std::string(BarCaptions[bar]) + "Track", {{0.5f, 0.5f}, {0.0f, y - 16.0f}, {410.0f, 24.0f}},
                {0.05f, 0.07f, 0.12f, 1.0f}, "UI/Bar");
        auto& fill = Picture(card.transform(), std::string(BarCaptions[bar]) + "Fill",
                             {{0.5f, 0.5f}, {0.0f, y - 16.0f}, {410.0f, 24.0f}}, bar % 2 ? Gold : Ember, "UI/Bar");
        fill.type = engine::Image::Type::Filled;
        fill.fillMethod = engine::Image::FillMethod::Horizontal;
        garage.VehicleSpecifications[bar] = &fill;
    }
}

void BuildBikeList(engine::Transform& panel, GarageController& garage, const std::vector<ShowcaseBikeLook>& looks) {
    const int bikes = static_cast<int>(looks.size());
    using namespace look;
    constexpr glm::vec2 entry{118.0f, 96.0f};
    constexpr float gap = 14.0f;
    const float width = bikes * entry.x + (bikes - 1) * gap;
    auto& strip = Group(panel, "BikeList", {{0.5f, 0.0f}, {0.0f, 90.0f}, {width, entry.y}});
    for (int bike = 0; bike < bikes; ++bike) {
        const float x = -width * 0.5f + entry.x * 0.5f + bike * (entry.x + gap);
        auto& border = Picture(strip.transform(), "Border" + std::to_string(bike), {{0.5f, 0.5f}, {x, 0.0f}, entry + 14.0f},
                               Ember, "UI/Panel");
        auto& button = TextButton(strip.transform(), "Bike" + std::to_string(bike), "",
                                  {{0.5f, 0.5f}, {x, 0.0f}, entry}, glm::vec4(looks[bike].paint, 1.0f), 40.0f);
        // Bike numbers in the player's digits, like every other number on the screen.
        auto* caption = button.transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
        caption->SetText(Localisationw::Scripts::LocalNumbers::Integer(bike + 1));
        auto& lock = Picture(button.transform(), "Lock", {{1.0f, 1.0f}, {16.0f, 16.0f}, {46.0f, 46.0f}}, White, "UI/Lock");
        lock.raycastTarget = false;
        garage.EquippedBorder.push_back(&border.gameObject());
        garage.LockIcons.push_back(&lock.gameObject());
        // Tapping a bike shows it, and remembers it when it is owned.
        button.onClick.Subscribe(engine::WhileLive(garage, [bike](GarageController& g) {
            g.SelectVehicle(bike);
            g.Select(bike);
        }));
    }
}

}  // namespace

GarageScreen BuildGarageScreen(engine::Transform& canvas, engine::Transform& showcaseRoot) {
    using namespace look;
    GarageScreen screen;
    auto& panel = Stretched(canvas, "GarageGUI");
    screen.panel = &panel;
    auto& garage = panel.AddComponent<GarageController>();
    screen.garage = &garage;
    garage.Canvas = &canvas.gameObject();

    Words(panel.transform(), "Title", "CHOOSE YOUR BIKE", {{0.5f, 1.0f}, {0.0f, -150.0f}, {900.0f, 100.0f}}, 72.0f, Ember, true);
    // The level the bike is chosen for.
    ManualWords(panel.transform(), "LevelTitle", {{0.5f, 1.0f}, {0.0f, -234.0f}, {440.0f, 44.0f}}, 34.0f, Gold)
        .gameObject()
        .AddComponent<LevelTitle>();
    screen.back = &BackButton(panel.transform());

    const std::vector<ShowcaseBikeLook> looks = GarageShowcase::LoadLooks();
    for (auto* model : GarageShowcase::BuildBikes(showcaseRoot, looks)) garage.ShowcaseVehicles.push_back(model);
    panel.AddComponent<ShowWithPanel>().stage = &showcaseRoot.gameObject();
    BuildSpecificationBars(panel.transform(), garage);
    BuildBikeList(panel.transform(), garage, looks);

    // The name of the bike on show, at the head of its bars; names are the same in every language.
    auto& name = Plain(panel.transform(), "BikeName", "", {{0.5f, 0.5f}, {470.0f, 255.0f}, {440.0f, 64.0f}}, 50.0f, Gold);
    auto& namer = name.gameObject().AddComponent<GarageBikeName>();
    namer.garage = &garage;
    for (const auto& look : looks) namer.names.push_back(look.name);

    // The price and the buy and try buttons only show for a locked bike: they hang from the buy
    // button, which the garage hides for an owned one.
    // One row under the bike: the price, then buy, then try.
    auto& buy = TextButton(panel.transform(), "Buy", "BUY", {{0.5f, 0.5f}, {-225.0f, -285.0f}, {250.0f, 100.0f}}, Ember);
    auto& priceTag = Panel(buy.transform(), "PriceTag", {{0.5f, 0.5f}, {-270.0f, 0.0f}, {270.0f, 90.0f}});
    Picture(priceTag.transform(), "Coin", {{0.5f, 0.5f}, {-96.0f, 0.0f}, {56.0f, 56.0f}}, White, "UI/Coin");
    garage.VehiclePriceText = &Plain(priceTag.transform(), "Price", "", {{0.5f, 0.5f}, {30.0f, 0.0f}, {190.0f, 64.0f}}, 42.0f,
                                     Gold);
    auto& tryButton = TextButton(buy.transform(), "Try", "TRY", {{0.5f, 0.5f}, {270.0f, 0.0f}, {250.0f, 100.0f}}, Sky);
    garage.BuyButton = &buy.gameObject();
    buy.onClick.Subscribe(&garage, &GarageController::PurchaseVehicle);
    tryButton.onClick.Subscribe(&garage, &GarageController::TryVehicle);

    // In the row of the buy button, and no taller, so its focus ring keeps clear of the bike list.
    auto& next = TextButton(panel.transform(), "Next", "PLAY", {{0.5f, 0.5f}, {470.0f, -285.0f}, {470.0f, 100.0f}}, Go, 56.0f);
    garage.NextButton = &next.gameObject();
    next.onClick.Subscribe(&garage, &GarageController::OnNext);
    garage.VehiclePrice = BikePrices;
    return screen;
}

}  // namespace game
