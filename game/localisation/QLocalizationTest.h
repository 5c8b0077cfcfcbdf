#pragma once
// The simpler variant of QLocalization, kept for the test scene: it switches shaping and font for
// Arabic but leaves the font size alone and tells no one after an update.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/FontAsset.h"
#include "game/localisation/AuthoredKeySource.h"
#include "game/localisation/LabelKinds.h"

namespace Localisationw::Scripts {

class QLocalizationTest : public engine::Component, public AuthoredKeySource {
public:
    std::shared_ptr<const engine::FontAsset> _arabicFont;
    bool _manualTranslation = false;

    void OnStart() override;
    void OnDestroy() override;
    void InitText();

    void CollectAuthoredKeys(std::vector<std::string>& keys) const override;

private:
    std::shared_ptr<const engine::FontAsset> _mainFont;
    engine::Ref<RTLTextLabel> _text;
    std::string _key;
    bool _started = false;
};

}  // namespace Localisationw::Scripts
