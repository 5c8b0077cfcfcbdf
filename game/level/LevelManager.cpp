#include "game/level/LevelManager.h"

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/PrefsStore.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/level/LevelAudioData.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelRideSide.h"
#include "game/level/TimerController.h"
#include "game/persistence/GameData.h"
#include "game/persistence/Preferences.h"
#include "game/persistence/PrefsKeys.h"

namespace game {

engine::Ref<LevelManager> LevelManager::Agent;

// Tests the sign before the upper bound, so -1 is rejected; with 3 entries, 2 passes and 3 does
// not.
template <class T>
static bool Has(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

void LevelManager::OnCreate() {
    Agent.Reset(this);
    LevelRideSide::Install();
}

engine::SceneObject* LevelManager::CurrentLevelRoot() const {
    return Has(mLevels, CurrentLevel) ? mLevels[CurrentLevel].Get() : nullptr;
}

const engine::Transform* LevelManager::StartPoint(int level) const {
    if (!Has(mLevelStartPoint, level) || !mLevelStartPoint[level]) return nullptr;
    return &mLevelStartPoint[level]->transform();
}

void LevelManager::OnStart() {
    if (_audioData) _audioData->Load();
    CurrentLevel = GameData::CurrentLevel;
    if (Preferences::ShowStatus() == 0 && CurrentLevel > 1) Preferences::SetShowStatus(1);
    if (!Has(mLevels, CurrentLevel)) {
        engine::Log::Error("LevelManager: no level " + std::to_string(CurrentLevel) + " in this scene");
        return;
    }
    if (LevelFile::WasRefused(CurrentLevel)) {
        // Reached without the garage (the next-level button, a reload): the level list says why.
        _levelRefused = true;
        engine::PrefsStore::Shared().SetString(PrefsKeys::TargetHUD, "Levels");
        engine::SceneManager::LoadScene(GameConstants::MainMenuSceneKey);
        return;
    }
    for (auto& root : mLevels)
        if (root) root->SetActive(false);
    if (mLevels[CurrentLevel]) mLevels[CurrentLevel]->SetActive(true);

    ManagersContainer* container = ManagersContainer::Instance();
    TempLevelDataManager* record = container ? &container->TempLevelDataManager() : nullptr;
    float start = Has(mLevelTimer, CurrentLevel) ? mLevelTimer[CurrentLevel] : 60.0f;
    if (record && record->HasCheckpointBeenSet()) start = record->CurrentCheckpointTimer();
    if (TimerController* timer = TimerController::Agent.Get()) timer->InitiateCountDownTimer(start);

    if (Has(skyboxMaterial, CurrentLevel)) engine::RenderSettings::SetSkybox(skyboxMaterial[CurrentLevel]);
    SetBGMAudio();
}

void LevelManager::SetBGMAudio() {
    if (!_audioData || !Has(_audioTypes, CurrentLevel) || !SoundSource_BGM) return;
    const BackgroundAudioSettings* settings = _audioData->GetSettings(_audioTypes[CurrentLevel]);
    if (!settings) return;
    std::shared_ptr<engine::AudioMixerGroup> group;
    if (settings->SoundMixer) {
        auto groups = settings->SoundMixer->FindMatchingGroups("Master");
        if (!groups.empty()) group = groups.front();
    }
    SoundSource_BGM->SetOutputAudioMixerGroup(group);
    SoundSource_BGM->SetClip(_audioData->Clip(settings->AudioType));
    SoundSource_BGM->Play();
}

void LevelManager::ShowFireworks() {
    if (!Has(mFireworksHolder, CurrentLevel)) return;
    for (auto& firework : mFireworksHolder[CurrentLevel].Fireworks)
        if (firework) firework->SetActive(true);
}

}  // namespace game
