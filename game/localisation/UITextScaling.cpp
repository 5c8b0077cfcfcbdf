#include "game/localisation/UITextScaling.h"

#include "game/localisation/Localisation.h"
#include "game/localisation/QLocalization.h"

namespace Localisationw::Scripts {

namespace {

// The text's length in UTF-16 code units, the unit the widths were tuned in.
size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;  // characters beyond the basic plane take a surrogate pair
    }
    return units;
}

}  // namespace

void UITextScaling::OnStart() {
    Resize();
    if (_qLocalization) _qLocalization->OnTextUpdate.Subscribe(this, &UITextScaling::Resize);
}

void UITextScaling::OnDestroy() {
    if (_qLocalization) _qLocalization->OnTextUpdate.Unsubscribe(this, &UITextScaling::Resize);
}

float UITextScaling::OffsetFor(GameLanguage language) const {
    for (const ScalingSettings& entry : _settings)
        if (entry.Language == language) return entry.Offset;
    return _offset;
}

void UITextScaling::Resize() {
    if (!_rect) return;
    float perCharacter = OffsetFor(Localisation::CurrentLanguage);
    size_t length = _text ? Utf16Length(_text->text()) : 0;
    _rect->SetWidth(_startValueFromOneSymbol + static_cast<float>(length) * perCharacter);
}

}  // namespace Localisationw::Scripts
