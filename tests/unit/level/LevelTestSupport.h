#pragma once
// Shared set-up of the level-scene tests: a fresh process state for every fixture, and a small
// "Game"-like scene with the level flow's components wired the way the real scene wires them.
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {
class SceneObject;
class Text;
class Button;
class AudioSource;
class AudioClip;
}  // namespace engine

namespace game {

class GameManager;
class TimerController;
class GUIManager;
class AudioManager;
class CustomRewardRetry;
class TempLevelDataManager;

void ResetForTest();
// Runs `frames` frames of `dt` seconds.
void Step(int frames = 1, float dt = 1.0f / 60.0f);
// Steps whole frames of 1/60 s until `seconds` of real frame time have passed.
void StepSeconds(float seconds);
// A short sound, so sources really play on the silent backend.
std::shared_ptr<engine::AudioClip> TestClip();
TempLevelDataManager& Record();

// The level flow of the "Game" scene without levels or a bike.
struct FlowScene {
    GameManager* manager = nullptr;
    TimerController* timer = nullptr;
    GUIManager* hud = nullptr;
    AudioManager* audio = nullptr;
    CustomRewardRetry* offer = nullptr;
    engine::SceneObject *victory = nullptr, *failed = nullptr, *pause = nullptr, *gameplay = nullptr,
                        *winPanel = nullptr, *loading = nullptr;
    engine::Text* timerText = nullptr;
    engine::Text* scoreText = nullptr;
    std::vector<engine::AudioSource*> deathSounds;
    engine::AudioSource* music = nullptr;

    // Builds the scene in the active scene, as one build (created and enabled together).
    static FlowScene Build(int deathSoundCount = 3);
};

}  // namespace game
