#pragma once
// Shows the coin total on every label it lists. It hears GameData's coin changes, so adding or
// spending coins shows in the same frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class DisplayCurrency : public engine::Component {
public:
    static inline engine::Ref<DisplayCurrency> Agent;

    // Set in the scene.
    std::vector<engine::Ref<engine::Text>> mCoinsText;

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override { UpdateCurrency(); }

    // Plain decimal digits, no group separators.
    void UpdateCurrency();
};

}  // namespace game
