#pragma once
// The device's back key (Escape on desktop). One subclass per scene decides what the key means
// from which of its windows are shown.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

using WindowRef = engine::Ref<engine::SceneObject>;

class BaseMobileInput : public engine::Component {
public:
    void OnFrame() override;
    virtual void OnClickBack() = 0;

    // True when at least one of the windows is shown (active under active parents).
    static bool IsEnable(std::span<const WindowRef> objects);
    static bool IsEnable(std::initializer_list<WindowRef> objects) { return IsEnable(std::span(objects.begin(), objects.size())); }
    static void Enable(std::span<const WindowRef> objects);
    static void Enable(std::initializer_list<WindowRef> objects) { Enable(std::span(objects.begin(), objects.size())); }
    static void Disable(std::span<const WindowRef> objects);
    static void Disable(std::initializer_list<WindowRef> objects) { Disable(std::span(objects.begin(), objects.size())); }
};

}  // namespace game
