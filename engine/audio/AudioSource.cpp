/*
 * Drives one reusable voice for the source's clip and an extra voice for each one-shot. Volume,
 * pitch, loop and pause are kept here, so they can be set before a voice exists and survive its
 * loss. OnEnable registers the source with AudioSystem, which then calls Update every frame until
 * OnDestroy or the destructor removes it; a disabled source stays registered but stopped. Gain is
 * pushed by the setters and again in Update, which is how mixer and master volume changes reach
 * the voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {
float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}
}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    // Runtime::Reset drops objects without callbacks; never leave a dangling entry behind.
    if (_registered) AudioSystem::Get().Unregister(this);
}

// The voice is made on first use, and again after DropVoices, so the stored pitch, loop and gain
// must be handed to each new one.
AudioVoice& AudioSource::Voice() {
    if (!_voice) {
        _voice = AudioSystem::Get().backend().CreateVoice();
        _voice->SetPitch(_pitch);
        _voice->SetLoop(_loop);
        ApplyGain();
    }
    return *_voice;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the current clip again leaves it playing. A different clip ends the one-shots too,
    // because Stop clears them.
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    _group = std::move(group);
    ApplyGain();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(Finite(volume, 1.0f), 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = Finite(pitch, 1.0f);
    if (_voice) _voice->SetPitch(_pitch);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyGain();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_voice) _voice->SetLoop(loop);
}

float AudioSource::effectiveGain() const {
    if (_mute) return 0.0f;
    const float group = _group ? _group->effectiveVolume() : 1.0f;
    // Volume 0.5, a group at 0.8 and a master volume of 0.5 give a gain of 0.2.
    return _volume * group * AudioSystem::Get().masterVolume();
}

void AudioSource::ApplyGain() {
    const float gain = effectiveGain();
    if (_voice) _voice->SetGain(gain);
    for (auto& shot : _oneShots) shot.voice->SetGain(gain * shot.scale);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;  // a disabled source stays silent
    _paused = false;
    if (!_clip || !_clip->valid()) {  // a missing clip was logged when it loaded: silence
        if (_voice) _voice->Stop();
        return;
    }
    // Playback starts from the beginning, even when the clip is already playing.
    Voice().Play(_clip, _loop, 0.0);
    _voice->SetPitch(_pitch);
    // A clip started while the whole system is paused has to wait for it to resume.
    if (AudioSystem::Get().paused()) _voice->SetPaused(true);
    ApplyGain();
}

void AudioSource::Stop() {
    _paused = false;
    if (_voice) _voice->Stop();
    _oneShots.clear();
}

void AudioSource::Pause() {
    // With nothing playing, _paused stays false and a later UnPause does nothing. One-shots are
    // not held by this pause.
    if (!_voice || !_voice->playing()) return;
    _paused = true;
    _voice->SetPaused(true);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    // Passes on the system's state rather than false, so lifting the source's own pause does not
    // bring sound back while the system is paused.
    if (_voice) _voice->SetPaused(AudioSystem::Get().paused());
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!isActiveAndEnabled() || !clip || !clip->valid()) return;
    // The scale is stored with the voice because ApplyGain needs it each time it recomputes the
    // gain.
    OneShot shot{AudioSystem::Get().backend().CreateVoice(), std::clamp(Finite(volumeScale, 1.0f), 0.0f, 1.0f)};
    shot.voice->SetPitch(_pitch);
    shot.voice->SetGain(effectiveGain() * shot.scale);
    shot.voice->Play(clip, false, 0.0);
    _oneShots.push_back(std::move(shot));
}

bool AudioSource::isPlaying() const {
    // A paused source is not playing, as players hear it.
    if (_voice && _voice->playing() && !_paused) return true;
    // One-shots count even while the source itself is paused.
    return std::any_of(_oneShots.begin(), _oneShots.end(), [](const OneShot& s) { return s.voice->playing(); });
}

double AudioSource::time() const {
    return _voice ? _voice->time() : 0.0;
}

void AudioSource::OnEnable() {
    AudioSystem::Get().Register(this);
    _registered = true;
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
    DropVoices();
    if (_registered) AudioSystem::Get().Unregister(this);
    // Clearing the flag keeps the destructor from unregistering a second time.
    _registered = false;
}

void AudioSource::Update(float realSeconds) {
    if (_voice) _voice->Update(realSeconds);
    for (auto& shot : _oneShots) shot.voice->Update(realSeconds);
    // Runs after the voices have advanced, so a one-shot that ended in this frame is released in
    // the same call.
    std::erase_if(_oneShots, [](const OneShot& s) { return !s.voice->playing(); });
    ApplyGain();
}

void AudioSource::SetSystemPaused(bool paused) {
    // The source's own pause stays as it was; only the output holds.
    if (_voice && !_paused) _voice->SetPaused(paused);
    for (auto& shot : _oneShots) shot.voice->SetPaused(paused);
}

void AudioSource::DropVoices() {
    _voice.reset();
    _oneShots.clear();
}

}  // namespace engine
