#pragma once
// Holds the labels of a screen in two lists; no game code reads them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/localisation/LabelKinds.h"

namespace Localisationw::Scripts {

class LocalisationContainerText : public engine::Component {
public:
    void SetText(std::vector<engine::Ref<RichTextLabel>> richTexts) { _richTexts = std::move(richTexts); }
    void SetText(std::vector<engine::Ref<UITextLabel>> texts) { _texts = std::move(texts); }

    const std::vector<engine::Ref<RichTextLabel>>& richTexts() const { return _richTexts; }
    const std::vector<engine::Ref<UITextLabel>>& texts() const { return _texts; }

private:
    std::vector<engine::Ref<RichTextLabel>> _richTexts;
    std::vector<engine::Ref<UITextLabel>> _texts;
};

}  // namespace Localisationw::Scripts
