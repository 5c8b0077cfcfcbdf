#pragma once
// Shows the level the menus chose, starts its countdown (from the checkpoint's time when resuming),
// sets its sky and plays its music. Exposes the level's start point, root and fireworks to the
// riding components.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/FireworksHolder.h"
#include "game/level/LevelAudioType.h"

namespace engine {
class AudioSource;
class Material;
}  // namespace engine

namespace game {

class LevelAudioData;

class LevelManager : public engine::Component {
public:
    static engine::Ref<LevelManager> Agent;

    // One entry per level index. The level scene builds only the level being played; the entries
    // of the others are empty (no root, no start point, no sky).
    std::vector<engine::Ref<engine::SceneObject>> mLevels;
    std::vector<engine::Ref<engine::SceneObject>> mLevelStartPoint;
    std::vector<float> mLevelTimer;
    int CurrentLevel = 0;
    std::vector<std::shared_ptr<engine::Material>> skyboxMaterial;
    engine::Ref<engine::AudioSource> SoundSource_BGM;
    std::vector<FireworksHolder> mFireworksHolder;
    int Test = 0;

    // Set in the scene.
    LevelAudioData* _audioData = nullptr;
    std::vector<LevelAudioType> _audioTypes;

    void ShowFireworks();
    // Starts the level music again (after a respawn that follows a failure's silence).
    void RestartMusic() { SetBGMAudio(); }

    engine::SceneObject* CurrentLevelRoot() const;
    // The chosen level's file was refused: the scene goes back to the level list instead of
    // starting an empty level (its refusal was logged once, where it was read).
    bool LevelRefused() const { return _levelRefused; }
    const engine::Transform* StartPoint(int level) const;

    void OnCreate() override;
    void OnStart() override;

    static void ResetStatics() { Agent.Reset(); }

private:
    void SetBGMAudio();
    bool _levelRefused = false;
};

}  // namespace game
