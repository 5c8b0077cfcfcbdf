/*
 * Copies the stored volumes onto two lists of sources. The settings events carry no value: they
 * only trigger a refresh, which reads GameData again.
 */
#include "game/settings/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "game/persistence/GameData.h"
#include "game/settings/SettingsController.h"

namespace game {

void AudioManager::OnStart() {
    if (_settings) {
        _settings->OnMusicChanged.Subscribe(this, &AudioManager::RefreshMusicSources);
        _settings->OnFXMusicChanged.Subscribe(this, &AudioManager::RefreshFXSources);
    }
    // Applied even without a settings controller, since no event announces the volumes already
    // stored.
    RefreshMusicSources();
    RefreshFXSources();
}

void AudioManager::OnDestroy() {
    if (_settings) {
        _settings->OnMusicChanged.Unsubscribe(this, &AudioManager::RefreshMusicSources);
        _settings->OnFXMusicChanged.Unsubscribe(this, &AudioManager::RefreshFXSources);
    }
}

void AudioManager::RefreshMusicSources() {
    // References to destroyed sources test false and are skipped.
    for (auto& source : BackgroundSoundSources)
        if (source) source->SetVolume(GameData::GetBackgroundSoundVolume());
}

void AudioManager::RefreshFXSources() {
    for (auto& source : FxSoundSources)
        if (source) source->SetVolume(GameData::GetFXVolume());
}

}  // namespace game
