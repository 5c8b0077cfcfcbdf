#pragma once
// The full localiser of a right-to-left capable label: it re-translates on every language load,
// and while the language is Arabic it shapes right to left, uses the Arabic font and scales the
// font size. A manual label (_manualTranslation) keeps the text other code writes and only gets
// the language's font, size and shaping options, again at every language load.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/text/FontAsset.h"
#include "game/localisation/AuthoredKeySource.h"
#include "game/localisation/LabelKinds.h"

namespace Localisationw::Scripts {

class QLocalization : public engine::Component, public AuthoredKeySource {
public:
    std::shared_ptr<const engine::FontAsset> _arabicFont;
    bool _manualTranslation = false;
    float _arabicScale = 1.0f;

    // Told after every InitText (a plain callback list other components add to).
    engine::Event<> OnTextUpdate;

    void OnStart() override;
    void OnDestroy() override;

    // Re-applies the translation and the language's font, size and shaping options.
    void InitText();
    // The new factor shows at the next InitText.
    void SetArabicSizeFont(float value) { _arabicScale = value; }

    void CollectAuthoredKeys(std::vector<std::string>& keys) const override;

    RTLTextLabel* label() const { return _text.Get(); }
    const std::string& key() const { return _key; }

private:
    std::shared_ptr<const engine::FontAsset> _mainFont;
    engine::Ref<RTLTextLabel> _text;
    std::string _key;
    float _mainSize = 0.0f;
    bool _started = false;
};

}  // namespace Localisationw::Scripts
