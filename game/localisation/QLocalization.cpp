#include "game/localisation/QLocalization.h"

#include "engine/core/SceneObject.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/RTLLabelOptions.h"

namespace Localisationw::Scripts {

void QLocalization::OnStart() {
    _text.Reset(gameObject().GetComponent<RTLTextLabel>());
    if (!_text) return;
    _mainSize = _text->fontSize();
    _mainFont = _text->font();
    if (!_arabicFont) _arabicFont = engine::FontLibrary::Load(engine::FontLibrary::kArabicFont);
    _started = true;
    // Subscribed before the first lookup, so the load that lookup may start reaches us too. A
    // manual label listens as well: its words come from other code, its font, size and shaping
    // from the language of now.
    Localisation::LanguageChanged.Subscribe(this, &QLocalization::InitText);
    if (!_manualTranslation) _key = std::string(_text->text());
    InitText();
}

void QLocalization::InitText() {
    if (!_text) return;
    // If this lookup starts the first load, LanguageChanged runs InitText again inside it, before
    // this call goes on.
    if (!_manualTranslation) _text->SetText(Localisation::GetString(_key, &gameObject()));
    ApplyCommonShapingOptions(*_text);
    if (Localisation::CurrentLanguage == GameLanguage::Arabic) {
        _text->forceShaping = true;
        _text->SetFont(_arabicFont);
        // Scaled from the recorded size, not the current one, so repeated calls do not compound:
        // 40 at a scale of 0.5 stays 20.
        _text->SetFontSize(_arabicScale * _mainSize);
    } else {
        _text->forceShaping = false;
        _text->SetFont(_mainFont);
        _text->SetFontSize(_mainSize);
    }
    // Rebuilt after text, font and size are all set, so listeners are told once the label is up to
    // date.
    _text->Rebuild();
    OnTextUpdate.Raise();
}

void QLocalization::OnDestroy() {
    Localisation::LanguageChanged.Unsubscribe(this, &QLocalization::InitText);
}

void QLocalization::CollectAuthoredKeys(std::vector<std::string>& keys) const {
    if (_manualTranslation) return;
    if (_started) {
        keys.push_back(_key);
    } else if (auto* text = gameObject().GetComponent<RTLTextLabel>()) {
        keys.emplace_back(text->text());
    }
}

}  // namespace Localisationw::Scripts
