#pragma once
// Widens a UI rectangle with the length of a localised label's text: a base width plus a width
// per character that depends on the language.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/localisation/GameLanguage.h"
#include "game/localisation/LabelKinds.h"

namespace Localisationw::Scripts {

class QLocalization;

class UITextScaling : public engine::Component {
public:
    struct ScalingSettings {
        std::string _inspectorName;  // only a caption for the editor's list
        GameLanguage Language = GameLanguage::English;
        float Offset = 0.0f;  // width per character in that language
    };

    float _offset = 18.0f;
    float _startValueFromOneSymbol = 150.0f;
    std::vector<ScalingSettings> _settings;
    engine::Ref<RTLTextLabel> _text;
    engine::Ref<QLocalization> _qLocalization;
    engine::Ref<engine::RectTransform> _rect;

    void OnStart() override;
    void OnDestroy() override;
    void Resize();

    // The width per character for `language`: the first matching entry, else _offset.
    float OffsetFor(GameLanguage language) const;
};

}  // namespace Localisationw::Scripts
