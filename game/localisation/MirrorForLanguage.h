#pragma once
// On the root of a menu or popup tree: while the language reads right to left (Arabic), the tree
// is mirrored (button rows, caption and value columns, back arrows); back to left to right when
// the language changes again. Subtrees marked engine::KeepsItsSides stay as they are.
#include "engine/core/Component.h"

namespace Localisationw::Scripts {

class MirrorForLanguage : public engine::Component {
public:
    void OnStart() override;
    void OnDestroy() override;
    void Apply();
    bool mirrored() const { return _mirrored; }

private:
    bool _mirrored = false;
};

// Arabic and Hebrew read right to left.
bool ReadsRightToLeft();

}  // namespace Localisationw::Scripts
