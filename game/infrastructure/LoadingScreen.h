#pragma once
// On the root of the loading screen; everything it shows is part of its template.
#include "engine/core/Component.h"

namespace game {

class LoadingScreen : public engine::Component {
public:
    // Removes the loading screen (at the end of this frame; it reads as gone at once).
    void Close();
};

}  // namespace game
