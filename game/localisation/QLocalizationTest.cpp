/*
 * Re-translates a right-to-left label on every language load and switches its font and shaping for
 * Arabic, leaving the font size alone. OnStart must record the font and key before InitText first
 * changes the label.
 */
#include "game/localisation/QLocalizationTest.h"

#include "engine/core/SceneObject.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/RTLLabelOptions.h"

namespace Localisationw::Scripts {

void QLocalizationTest::OnStart() {
    _text.Reset(gameObject().GetComponent<RTLTextLabel>());
    // Without a label nothing is subscribed or recorded, and InitText does nothing.
    if (!_text) return;
    _mainFont = _text->font();
    if (!_arabicFont) _arabicFont = engine::FontLibrary::Load(engine::FontLibrary::kArabicFont);
    _started = true;
    if (!_manualTranslation) {
        // Subscribing comes before the first lookup, which may itself load the language and raise
        // this event.
        Localisation::LanguageChanged.Subscribe(this, &QLocalizationTest::InitText);
        _key = std::string(_text->text());
    }
    InitText();
}

void QLocalizationTest::InitText() {
    if (!_text) return;
    if (!_manualTranslation) _text->SetText(Localisation::GetString(_key, &gameObject()));
    ApplyCommonShapingOptions(*_text);
    if (Localisation::CurrentLanguage == GameLanguage::Arabic) {
        _text->forceShaping = true;
        _text->SetFont(_arabicFont);
    } else {
        _text->forceShaping = false;
        // Puts back the font recorded at start, undoing an earlier switch to Arabic.
        _text->SetFont(_mainFont);
    }
    _text->Rebuild();
}

void QLocalizationTest::OnDestroy() {
    Localisation::LanguageChanged.Unsubscribe(this, &QLocalizationTest::InitText);
}

void QLocalizationTest::CollectAuthoredKeys(std::vector<std::string>& keys) const {
    // A manual label's text is not a key, so none is reported.
    if (_manualTranslation) return;
    // After the start the label shows translated words, so the key comes from the saved copy.
    if (_started) {
        keys.push_back(_key);
    } else if (auto* text = gameObject().GetComponent<RTLTextLabel>()) {
        keys.emplace_back(text->text());
    }
}

}  // namespace Localisationw::Scripts
