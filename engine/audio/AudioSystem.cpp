#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/EventPump.h"

#include <SDL.h>

namespace engine {
namespace {

std::unique_ptr<AudioSystem>& Instance() {
    static std::unique_ptr<AudioSystem> instance;
    return instance;
}

}  // namespace

AudioSystem& AudioSystem::Install(Output output) {
    auto& instance = Instance();
    if (!instance) instance.reset(new AudioSystem());
    // Voices belong to the backend that made them.
    for (AudioSource* source : instance->_sources) source->DropVoices();
    instance->FinishOpening(true);  // a device still opening for an earlier install is closed below
    instance->_backend.reset();
    if (output == Output::Automatic) {
        PrepareOpenAL();  // on this thread: it sets the environment
        instance->_opening = std::async(std::launch::async, CreateOpenALBackend);
    } else {
        instance->_backend = CreateSilentBackend();
    }
    instance->_paused = false;
    if (!instance->_listener)
        instance->_listener = EventPump::AddListener([system = instance.get()](const SDL_Event& e) {
            const bool window = e.type == SDL_WINDOWEVENT;
            if ((window && e.window.event == SDL_WINDOWEVENT_MINIMIZED) || e.type == SDL_APP_WILLENTERBACKGROUND)
                system->SetPaused(true);
            else if ((window && e.window.event == SDL_WINDOWEVENT_RESTORED) || e.type == SDL_APP_DIDENTERFOREGROUND)
                system->SetPaused(false);
        });
    Runtime::Get().AddSystem(instance.get(), {FramePhase::Audio});
    return *instance;
}

void AudioSystem::FinishOpening(bool wait) const {
    if (!_opening.valid()) return;
    if (!wait && _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    _backend = _opening.get();
    if (!_backend) {
        Log::Info("Audio: no sound device could be opened; running silent");
        _backend = CreateSilentBackend();
    }
}

AudioBackend& AudioSystem::backend() {
    FinishOpening(true);
    return *_backend;
}

AudioSystem& AudioSystem::Get() {
    if (!Instance()) return Install(Output::Silent);
    return *Instance();
}

void AudioSystem::ResetState() {
    // Goes through SetPaused rather than setting the field, so that held voices are released as
    // well.
    SetPaused(false);
    _masterVolume = 1.0f;
}

bool AudioSystem::silent() const {
    FinishOpening(true);
    return _backend->silent();
}

void AudioSystem::SetMasterVolume(float volume) {
    _masterVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

int AudioSystem::playingCount() const {
    return int(std::count_if(_sources.begin(), _sources.end(), [](AudioSource* s) { return s->isPlaying(); }));
}

void AudioSystem::SetPaused(bool paused) {
    // Pauses do not nest: two pause events in a row are undone by the first resume.
    if (_paused == paused) return;
    _paused = paused;
    for (AudioSource* source : _sources) source->SetSystemPaused(paused);
}

void AudioSystem::Register(AudioSource* source) {
    // A source registers at every OnEnable and stays listed while disabled, so without this search
    // it would be updated twice a frame.
    if (std::find(_sources.begin(), _sources.end(), source) == _sources.end()) _sources.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(_sources, source);
}

void AudioSystem::EndFrame() {
    FinishOpening(false);
    const float dt = _paused ? 0.0f : Time::unscaledDeltaTime();
    for (AudioSource* source : std::vector<AudioSource*>(_sources)) source->Update(dt);
}

void AudioSystem::SceneUnloading() {
    // Sources in the persistent scene are left playing, so their sound carries across a scene
    // change.
    Scene* persistent = &Runtime::Get().persistentScene();
    for (AudioSource* source : std::vector<AudioSource*>(_sources))
        if (&source->gameObject().scene() != persistent) source->Stop();
}

}  // namespace engine
