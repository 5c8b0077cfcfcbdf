#include "game/menu/screens/MenuFocus.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusScope.h"
#include "game/localisation/MirrorForLanguage.h"
#include "game/menu/FreeDailyRewardsManager.h"
#include "game/menu/GarageController.h"
#include "game/persistence/GameConstants.h"
#include "game/persistence/GameData.h"

namespace game {

namespace {

engine::FocusScope& ScopeOn(engine::SceneObject& panel) {
    auto* scope = panel.GetComponent<engine::FocusScope>();
    return scope ? *scope : panel.AddComponent<engine::FocusScope>();
}

engine::Button* ButtonOn(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

void WireGarage(const GarageScreen& screen) {
    GarageController* garage = screen.garage;
    auto& scope = ScopeOn(*screen.panel);
    // The shown bike's main action: play it when owned, else buy it (try sits beside buy).
    scope.startFocus = {ButtonOn(garage->NextButton), ButtonOn(garage->BuyButton)};
    engine::Ref<GarageController> held(garage);
    scope.onMove = [held](engine::FocusDirection direction, engine::Selectable* focused) {
        GarageController* g = held.Get();
        if (!g || (direction != engine::FocusDirection::Left && direction != engine::FocusDirection::Right)) return false;
        // Left and right on the main action browse the bikes; elsewhere they move the focus.
        engine::Button* play = ButtonOn(g->NextButton);
        engine::Button* buy = ButtonOn(g->BuyButton);
        engine::Transform* tryChild = g->BuyButton ? g->BuyButton->transform().Find("Try") : nullptr;
        engine::Button* tryButton = tryChild ? tryChild->gameObject().GetComponent<engine::Button>() : nullptr;
        if (!focused || (focused != play && focused != buy && focused != tryButton)) return false;
        // Buy and Try share a row (its sides swap in a mirrored layout): step to the other one
        // when it lies that way, so a pad can reach Try; past the row's ends, browse the bikes.
        if (buy && tryButton && (focused == buy || focused == tryButton)) {
            engine::Button* other = focused == buy ? tryButton : buy;
            auto& navigator = engine::FocusNavigator::Get();
            const bool otherOnTheRight = other->rectTransform().WorldRect().center().x >
                                         focused->rectTransform().WorldRect().center().x;
            if (navigator.CanTakeFocus(*other) && otherOnTheRight == (direction == engine::FocusDirection::Right))
                return navigator.Focus(other);
        }
        const int bikes = static_cast<int>(g->ShowcaseVehicles.size());
        // The bike strip runs the way the language reads: in a mirrored layout the next bike is
        // to the left.
        const bool towardsTheNext = (direction == engine::FocusDirection::Right) != Localisationw::Scripts::ReadsRightToLeft();
        const int next = g->SelectionIndex() + (towardsTheNext ? 1 : -1);
        if (next < 0 || next >= bikes) return true;   // at the end of the row: stay
        g->SelectVehicle(next);
        g->Select(next);
        return true;
    };
}

// The menu's bottom band reads as one row: Exit in its corner, Replays in the middle and the
// daily reward's Claim in the other corner. By the layout alone Exit sits too far out to be
// anyone's neighbour but Settings' left, and Replays' sides lead back up into the row above.
void WireMainMenu(const MainMenuScreen& menu) {
    engine::Button* claim = menu.dailyReward ? menu.dailyReward->DailyRewardBtn.Get() : nullptr;
    menu.exit->navigateRight = menu.replays;
    menu.replays->navigateLeft = menu.exit;
    menu.settings->navigateDown = menu.exit;
    if (!claim) return;
    // While the reward waits for tomorrow, Claim is covered and these fall back to the layout.
    menu.replays->navigateRight = claim;
    claim->navigateLeft = menu.replays;
    menu.share->navigateDown = claim;
}

}  // namespace

int FurthestUnlockedLevel() {
    int furthest = 0;
    for (int level = 0; level < GameConstants::MaxLevelCount; ++level)
        if (GameData::GetLevelUnlockStatus(level) != 0) furthest = level;
    return furthest;
}

void WireMenuFocus(const MenuPanels& panels) {
    ScopeOn(*panels.menu.panel).startFocus = {panels.menu.play};
    WireMainMenu(panels.menu);

    auto& levels = ScopeOn(*panels.levels.panel);
    std::vector<engine::Ref<engine::Button>> cards(panels.levels.levels.begin(), panels.levels.levels.end());
    levels.pickStart = [cards]() -> engine::Selectable* {
        const auto level = static_cast<size_t>(FurthestUnlockedLevel());
        return level < cards.size() ? cards[level].Get() : nullptr;
    };

    WireGarage(panels.garage);
    // Settings start on their first control, in reading order.
    ScopeOn(*panels.settings.panel);
    // Dialogs start on the safe choice.
    ScopeOn(*panels.exit.window).startFocus = {panels.exit.no};
    ScopeOn(*panels.rate.window).startFocus = {panels.rate.later};
}

}  // namespace game
