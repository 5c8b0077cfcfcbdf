#pragma once
// Watches a replay in the level scene from its poses: no physics, so a replay of other physics
// plays as recorded. A bar at the bottom pauses and plays, steps the speed from 0.25x to 4x,
// scrubs with a slider and closes. The camera follows the replayed rider; the real bike is
// hidden while it plays. Used for the run just ridden (from the result popups) and for a saved
// replay opened from the Replays screen (the level scene then opens in watching mode).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/records/Replay.h"

namespace engine {
class Image;
class VideoEncoder;
struct ImageData;
class SceneObject;
class Slider;
class Text;
class Transform;
}

namespace game {

class ReplayTheatre : public engine::Component {
public:
    static engine::Ref<ReplayTheatre> Agent;
    static constexpr std::array<float, 5> kSpeeds{0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

    ReplayTheatre();
    ~ReplayTheatre() override;

    // A saved replay to watch when the level scene opens next.
    static std::optional<Replay>& Pending();

    // The bar, built once under the level's canvas; hidden until something plays.
    void BuildBar(engine::Transform& canvas);

    void Watch(const Replay& replay, std::function<void()> onClose);
    void Close();
    bool playing() const { return _replay.has_value() && !_paused; }
    bool watching() const { return _replay.has_value(); }
    float time() const;  // seconds into the replay
    float speed() const { return kSpeeds[_speedIndex]; }
    // How far the camera is from where it rests behind and above the replayed bike (metres).
    float cameraGap() const;
    void SetSpeed(float speed);
    void SetPaused(bool paused);
    void Seek(float seconds);

    // "Export video": the replay, drawn frame by frame by the renderer (its 3D scene, without the
    // bar), becomes a WebM clip in the replays folder. Needs a window; a progress bar runs meanwhile.
    static constexpr int kClipWidth = 640, kClipHeight = 360, kClipFps = 30;
    void StartExport();
    bool exporting() const { return _encoder != nullptr; }
    float exportProgress() const;
    const std::string& lastClip() const { return _lastClip; }

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ShowRealBike(bool shown);
    // Puts the replayed bike at the current step and keeps the camera on it (`cut`: no damping).
    void PlaceAndFollow(bool cut);
    void Refresh();
    void ExportFrame(const engine::ImageData& picture);
    void EndExport(bool saved, const std::string& why);
    void Notice(const char* key);

    std::optional<Replay> _replay;
    std::function<void()> _onClose;
    engine::Ref<engine::SceneObject> _look;
    // What the camera follows: the replayed frame's position without its turn, so a loop or a
    // fall never swings the camera round to the far side of the track.
    engine::Ref<engine::SceneObject> _cameraAnchor;
    engine::Ref<engine::SceneObject> _bar;
    engine::Ref<engine::Text> _clock;
    engine::Ref<engine::Text> _speedLabel;
    engine::Ref<engine::Text> _notice;
    engine::Ref<engine::Text> _playLabel;
    engine::Ref<engine::Slider> _scrub;
    float _step = 0.0f;
    glm::vec2 _cameraBefore{0.0f};  // the follow camera's distance and height before watching
    size_t _speedIndex = 2;
    bool _paused = false;
    bool _settingScrub = false;
    std::unique_ptr<engine::VideoEncoder> _encoder;
    std::string _clipPath;
    std::string _lastClip;
    int _clipFrame = 0;
    int _clipFrames = 0;
    int _framesWithoutPicture = 0;
    engine::Ref<engine::SceneObject> _progress;
    engine::Ref<engine::Image> _progressBar;
};

}  // namespace game
