#include "game/menu/CoinBadge.h"

#include <algorithm>
#include <cmath>

namespace game {

void CoinBadge::Fit() {
    if (!total || !badge) return;
    if (_fitted && total->text() == _fittedText) return;
    // The number's own width on one line, at the label's full size.
    engine::Text measure;
    measure.SetText(total->text());
    measure.SetFont(total->font());
    measure.SetFontSize(total->fontSize());
    measure.SetWrap(false);
    const float textWidth = std::max(minimumTextWidth, std::ceil(measure.Layout({0.0f, 0.0f}, 1.0f).size.x) + 8.0f);
    total->rectTransform().SetWidth(textWidth);
    badge->SetWidth(fixedWidth + textWidth);
    _fittedText = total->text();
    _fitted = true;
}

}  // namespace game
