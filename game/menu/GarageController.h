#pragma once
// The garage panel: one bike at a time on show with its five specification bars, owned or locked,
// bought for coins, tried for the coming level, and the level started with the bike on show.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/VehicleSpecifications.h"

namespace game {

class GarageController : public engine::Component {
public:
    static inline engine::Ref<GarageController> Agent;

    // Set in the scene. The four arrays are indexed by bike number; the showcase list decides
    // how many bikes the garage walks through.
    engine::Ref<engine::SceneObject> Canvas;
    std::vector<engine::Ref<engine::SceneObject>> ShowcaseVehicles;
    std::vector<engine::Ref<engine::SceneObject>> EquippedBorder;
    std::vector<engine::Ref<engine::SceneObject>> LockIcons;
    engine::Ref<engine::SceneObject> BuyButton;
    engine::Ref<engine::SceneObject> NextButton;
    std::vector<int> VehiclePrice;
    engine::Ref<engine::Text> VehiclePriceText;
    engine::Ref<engine::SceneObject> LoadingBG;
    std::array<engine::Ref<engine::Image>, VehicleSpecificationBarCount> VehicleSpecifications;
    engine::Ref<engine::SceneObject> UnlockAllVehiclesPopup;
    engine::Ref<engine::SceneObject> UnlockAllVehiclesButton;

    int SelectionIndex() const { return _selectionIndex; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override { HideUnlockAllWhenEverythingIsOwned(); }
    void OnStart() override;
    void OnDisable() override;

    // Button actions.
    void SelectVehicle(int index);
    void Select(int index);
    void PurchaseVehicle();
    void TryVehicle();
    void OnNext();

    void CheckVehicleUnlockStatus(int index);
    void UpdateUI();

private:
    int BikeCount() const { return static_cast<int>(ShowcaseVehicles.size()); }
    void RedrawAllBikes();
    void HideUnlockAllWhenEverythingIsOwned();
    void ShowSpecifications(int index);
    static void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);
    template <class T>
    static const engine::Ref<T>* At(const std::vector<engine::Ref<T>>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
    }

    int _selectionIndex = 0;
};

}  // namespace game
