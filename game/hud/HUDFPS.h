#pragma once
// A frames-per-second counter on a HUD label, coloured by how smooth the game runs.
#include "engine/core/Component.h"

namespace game {

class HUDFPS : public engine::Component {
public:
    float updateInterval = 0.5f;

    void OnStart() override;
    void OnFrame() override;

private:
    float accum = 0.0f;
    int frames = 0;
    float timeleft = 0.0f;
};

}  // namespace game
