#pragma once
// The audio output and the sources using it. Install() chooses the backend once at start:
// OpenAL when a device opens, else the silent backend with one log line. Opening a sound card can
// take tens of milliseconds, so the automatic output opens it on a worker thread while the game
// draws its first frames; the first call that needs the backend (a sound played) waits for it. Each frame it feeds
// streams, advances silent time and applies mixer volumes; when scenes are replaced it stops
// every source of the scene going away. Minimising the window pauses the sound.
#include <future>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

class AudioBackend;
class AudioSource;

class AudioSystem final : public RuntimeSystem {
public:
    enum class Output { Automatic, Silent };

    static AudioSystem& Install(Output output);
    // The installed system; a silent one is installed on first use if none was.
    static AudioSystem& Get();
    // Back to full volume and unpaused, keeping the backend (process reset between tests).
    void ResetState();

    AudioBackend& backend();
    bool silent() const;

    // Every source's gain is multiplied by this (the listener's volume), 0..1.
    float masterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);
    int playingCount() const;
    // Holds every voice where it is, as when the app goes to the background (the window is
    // minimised): sources keep reading as playing and carry on when it comes back.
    void SetPaused(bool paused);
    bool paused() const { return _paused; }

    // Last in the frame, so every Play call of the frame is heard this frame.
    void RunPhase(FramePhase) override { EndFrame(); }
    void EndFrame();
    void SceneUnloading() override;

private:
    friend class AudioSource;
    AudioSystem() = default;
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    // Takes the device the worker opened (waiting for it when it is not ready and `wait`).
    void FinishOpening(bool wait) const;

    mutable std::unique_ptr<AudioBackend> _backend;
    mutable std::future<std::unique_ptr<AudioBackend>> _opening;
    std::vector<AudioSource*> _sources;
    float _masterVolume = 1.0f;
    bool _paused = false;
    int _listener = 0;
};

}  // namespace engine
