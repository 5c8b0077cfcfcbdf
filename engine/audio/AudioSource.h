#pragma once
// Plays a clip on its scene object: play, stop, pause, loop, mute, volume, pitch and the mixer
// group it goes through. The state reads back the same on the silent backend as on a sound card.
// A source stops when it is disabled, when its scene unloads and when it is destroyed.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioVoice;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);  // stops what was playing
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return _group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    float volume() const { return _volume; }
    void SetVolume(float volume);  // 0..1
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever this source plays, at volume() * volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    bool isPlaying() const;
    double time() const;  // seconds into the clip

    // The gain the output gets: volume, mute and the mixer group chain.
    float effectiveGain() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    void Update(float realSeconds);
    void ApplyGain();
    void DropVoices();
    void SetSystemPaused(bool paused);
    AudioVoice& Voice();

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _group;
    std::unique_ptr<AudioVoice> _voice;
    struct OneShot {
        std::unique_ptr<AudioVoice> voice;
        float scale;
    };
    std::vector<OneShot> _oneShots;
    float _volume = 1.0f, _pitch = 1.0f;
    bool _mute = false, _loop = false, _playOnAwake = true, _paused = false;
    bool _registered = false;
};

}  // namespace engine
