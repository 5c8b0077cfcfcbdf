#pragma once
// The coin total's badge grows with its number (ten digits and more) and keeps its corner: the
// badge hangs from the corner by its pivot, so only its far edge moves. Sized again whenever the
// number changes, late in the frame, after the coin setters wrote it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class CoinBadge : public engine::Component {
public:
    engine::Ref<engine::Text> total;
    engine::Ref<engine::RectTransform> badge;
    float fixedWidth = 0.0f;      // the coin icon and the margins
    float minimumTextWidth = 0.0f;

    void OnEnable() override { Fit(); }
    void OnLateFrame() override { Fit(); }
    void Fit();

private:
    std::string _fittedText;
    bool _fitted = false;
};

}  // namespace game
