#pragma once
// An opacity group: multiplies the alpha of everything below it, and can make its content
// non-interactable or let pointers pass through it. Groups nest (alphas multiply).
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
