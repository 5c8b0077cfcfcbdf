/*
 * Averages the frame rate over an interval of scaled game time, then writes it to the label and
 * starts again.
 */
#include "game/hud/HUDFPS.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

void HUDFPS::OnStart() {
    if (!GetComponent<engine::Text>()) {
        engine::Log::Info("HUDFPS: needs a text label on its object; the counter is off");
        // Switching off here lets OnFrame use the label without a null check.
        SetEnabled(false);
        return;
    }
    timeleft = updateInterval;
}

void HUDFPS::OnFrame() {
    float dt = engine::Time::deltaTime();
    // At normal speed, 30 frames of 1/60 s use up 0.5 s and add 30 * 60 = 1800, so the average is
    // 60.
    timeleft -= dt;
    // Accumulates the scaled rate of each frame (s / dt); a paused frame (dt 0) adds nothing.
    if (dt > 0.0f) accum += engine::Time::timeScale() / dt;
    ++frames;
    if (timeleft > 0.0f) return;
    float fps = accum / frames;
    auto* label = GetComponent<engine::Text>();
    char text[32];
    std::snprintf(text, sizeof text, "%.2f FPS", fps);
    label->SetText(text);
    glm::vec4 colour = fps < 10.0f ? glm::vec4(1, 0, 0, 1)
                       : fps < 30.0f ? glm::vec4(1, 0.92156863f, 0.015686275f, 1)
                                     : glm::vec4(0, 1, 0, 1);
    label->color = colour;
    timeleft = updateInterval;
    accum = 0.0f;
    frames = 0;
}

}  // namespace game
