#include "game/records/ReplayTheatre.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoEncoder.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hud/UiKit.h"
#include "game/localisation/LocalNumbers.h"
#include "game/localisation/Localisation.h"
#include "game/records/GhostRider.h"
#include "game/records/ReplayLibrary.h"
#include "game/records/RunRecords.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/SmoothFollow.h"
#include "game/riding/vehicles/VehicleParts.h"

namespace game {

engine::Ref<ReplayTheatre> ReplayTheatre::Agent;

std::optional<Replay>& ReplayTheatre::Pending() {
    static std::optional<Replay> pending;
    return pending;
}

ReplayTheatre::ReplayTheatre() = default;
ReplayTheatre::~ReplayTheatre() = default;

void ReplayTheatre::OnCreate() { Agent.Reset(this); }

void ReplayTheatre::OnDestroy() {
    if (_encoder) EndExport(false, "");
    if (Agent.Get() == this) Agent.Reset();
}

void ReplayTheatre::BuildBar(engine::Transform& canvas) {
    using namespace ui;
    // Narrower than a 4:3 screen (1440 units), so every control stays on it.
    auto& bar = Panel(canvas, "ReplayBar", Anchor::Bottom, {0, 90}, {1400, 150}, Colours::Panel).gameObject();
    _bar.Reset(&bar);
    engine::Transform& row = bar.transform();
    // Its words change with the state, so they are looked up here rather than by the label.
    auto& play = Button(row, "ReplayPlayPause", "", Anchor::Left, {120, 0}, {200, 100}, Colours::Primary, 36);
    _playLabel.Reset(&ValueLabel(play.transform(), "Label", "", Anchor::Centre, {0, 0}, {176, 92}, 36));
    play.onClick.Subscribe([this] { SetPaused(!_paused); });
    auto& slower = Button(row, "ReplaySlower", "", Anchor::Left, {290, 0}, {100, 100}, Colours::Secondary);
    ValueLabel(slower.transform(), "Glyph", "-", Anchor::Centre, {0, 0}, {90, 90}, 56);
    slower.onClick.Subscribe([this] { SetSpeed(kSpeeds[_speedIndex > 0 ? _speedIndex - 1 : 0]); });
    _speedLabel.Reset(&ValueLabel(row, "ReplaySpeed", "1x", Anchor::Left, {400, 0}, {110, 80}, 40, Colours::Gold));
    auto& faster = Button(row, "ReplayFaster", "", Anchor::Left, {510, 0}, {100, 100}, Colours::Secondary);
    ValueLabel(faster.transform(), "Glyph", "+", Anchor::Centre, {0, 0}, {90, 90}, 56);
    faster.onClick.Subscribe([this] { SetSpeed(kSpeeds[std::min(_speedIndex + 1, kSpeeds.size() - 1)]); });
    _scrub.Reset(&Slider(row, "ReplayScrub", Anchor::Left, {800, 0}, {400, 36}));
    // Left and right seek while it has the focus, so down leads back to the start of the bar
    // (by the layout alone nothing would lead a pad from here to play/pause or the speeds).
    _scrub->navigateDown = &play;
    _scrub->onValueChanged.Subscribe([this](float value) {
        if (!_settingScrub && _replay) Seek(value * Replay::Seconds(static_cast<uint32_t>(_replay->stepCount())));
    });
    _clock.Reset(&ValueLabel(row, "ReplayClock", "0:00.00", Anchor::Right, {-300, 0}, {180, 80}, 40));
    Button(row, "ReplayClose", "CLOSE", Anchor::Right, {-110, 0}, {180, 100}, Colours::Secondary, 36)
        .onClick.Subscribe([this] { Close(); });
    _notice.Reset(&ValueLabel(row, "ReplayNotice", "", Anchor::Top, {0, 40}, {900, 50}, 32, Colours::Gold));
    _notice->gameObject().SetActive(false);
    Button(row, "ExportVideoButton", "EXPORT VIDEO", Anchor::TopRight, {-150, 45}, {280, 70}, Colours::Secondary, 30)
        .onClick.Subscribe([this] { StartExport(); });
    auto& progress = Panel(row, "ExportProgress", Anchor::TopLeft, {230, 45}, {420, 30}, {0, 0, 0, 0.5f}, "UI/Bar");
    engine::Image& fill = Panel(progress.transform(), "Bar", Anchor::Centre, {0, 0}, {420, 30}, Colours::Good, "UI/Bar");
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    _progressBar.Reset(&fill);
    _progress.Reset(&progress.gameObject());
    _progress->SetActive(false);
    // Keys and the pad work the bar like a popup, starting on play/pause.
    bar.AddComponent<engine::FocusScope>().startFocus.emplace_back(&play);
    bar.SetActive(false);
}

void ReplayTheatre::Watch(const Replay& replay, std::function<void()> onClose) {
    if (replay.stepCount() == 0) return;
    if (_look) engine::Destroy(*_look);
    _replay = replay;
    _onClose = std::move(onClose);
    _step = 0.0f;
    _paused = false;
    _look.Reset(&GhostRider::BuildLook(replay.vehicle, 1.0f));
    ShowRealBike(false);
    if (!_cameraAnchor) _cameraAnchor.Reset(&engine::SceneObject::Create("ReplayCameraAnchor"));
    // The riding view, whatever view the run ended in (a fall looks down from above).
    if (SmoothFollow* camera = SmoothFollow::Agent.Get()) {
        _cameraBefore = {camera->distance, camera->height};
        camera->distance = 7.0f;
        camera->height = 2.0f;
    }
    // The camera starts on the replayed bike, not where the run ended or the last replay stopped.
    PlaceAndFollow(true);
    if (_bar) _bar->SetActive(true);
    // What to know about what is shown: recorded with other physics, or changed by a cheat.
    const char* notice = replay.physicsVersion != kPhysicsVersion ? "OTHER PHYSICS" : replay.cheated ? "CHEATS USED" : "";
    if (_notice) {
        _notice->gameObject().SetActive(notice[0] != 0);
        if (notice[0]) _notice->SetText(Localisationw::Scripts::Localisation::GetString(notice));
    }
    Refresh();
}

void ReplayTheatre::Close() {
    if (!_replay) return;
    if (_encoder) EndExport(false, "");  // closing mid-way drops the half-made clip
    _replay.reset();
    if (_look) engine::Destroy(*_look);
    _look.Reset();
    ShowRealBike(true);
    if (SmoothFollow* camera = SmoothFollow::Agent.Get()) {
        camera->distance = _cameraBefore.x;
        camera->height = _cameraBefore.y;
    }
    if (_bar) _bar->SetActive(false);
    if (_onClose) {
        auto onClose = std::move(_onClose);
        _onClose = {};
        onClose();
    }
}

// The real bike stands where its run ended; hidden while the replay rides, so only one bike shows.
void ReplayTheatre::ShowRealBike(bool shown) {
    for (auto* bike : engine::Runtime::Get().FindAll<Motorcycle_Controller>(true)) {
        for (auto* renderer : bike->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
            renderer->SetEnabled(shown);
        if (shown && bike->body)
            if (SmoothFollow* camera = SmoothFollow::Agent.Get()) camera->SetTarget(&bike->body->transform());
    }
}

float ReplayTheatre::cameraGap() const {
    SmoothFollow* camera = SmoothFollow::Agent.Get();
    if (!_replay || !_cameraAnchor || !camera) return 0.0f;
    glm::vec3 rest = _cameraAnchor->transform().position() + glm::vec3(0.0f, camera->height, -camera->distance);
    return glm::length(camera->transform().position() - rest);
}

float ReplayTheatre::time() const { return _replay ? _step * engine::Time::fixedDeltaTime : 0.0f; }

void ReplayTheatre::SetSpeed(float speed) {
    auto found = std::min_element(kSpeeds.begin(), kSpeeds.end(),
                                  [speed](float a, float b) { return std::abs(a - speed) < std::abs(b - speed); });
    _speedIndex = static_cast<size_t>(found - kSpeeds.begin());
    Refresh();
}

void ReplayTheatre::SetPaused(bool paused) {
    _paused = paused;
    Refresh();
}

void ReplayTheatre::Seek(float seconds) {
    if (!_replay) return;
    _step = std::clamp(seconds / engine::Time::fixedDeltaTime, 0.0f, static_cast<float>(_replay->stepCount() - 1));
    Refresh();
}

void ReplayTheatre::OnFrame() {
    if (!_replay || !_look) return;
    // The riding view, even when the real bike falls meanwhile (its fall turns the camera).
    if (SmoothFollow* camera = SmoothFollow::Agent.Get()) {
        camera->distance = 7.0f;
        camera->height = 2.0f;
    }
    if (_encoder) {
        // One clip frame per drawn frame, whatever the frame rate: the picture of this frame is
        // read after the scene is drawn (ExportFrame).
        _step = std::min(static_cast<float>(_clipFrame) * (1.0f / kClipFps) / engine::Time::fixedDeltaTime,
                         static_cast<float>(_replay->stepCount() - 1));
        if (++_framesWithoutPicture > 60) EndExport(false, "no picture is drawn (a clip needs the game's window)");
    } else if (!_paused) {
        // Real time, so a replay plays at its speed whatever the game's time scale.
        _step += engine::Time::unscaledDeltaTime() / engine::Time::fixedDeltaTime * speed();
        float last = static_cast<float>(_replay->stepCount() - 1);
        if (_step >= last) {
            _step = last;
            _paused = true;  // stays on its last moment; play starts it again
        }
    }
    PlaceAndFollow(false);
    Refresh();
}

void ReplayTheatre::PlaceAndFollow(bool cut) {
    glm::vec3 frame = GhostRider::Place(*_look, *_replay, _step);
    if (!_cameraAnchor) return;
    _cameraAnchor->transform().SetPosition(frame);
    SmoothFollow* camera = SmoothFollow::Agent.Get();
    if (!camera) return;
    // The real bike, left to itself after its run, may still fall off the track's end and point
    // the camera at its rider: the replay keeps the camera.
    if (camera->target() != &_cameraAnchor->transform()) {
        camera->SetTarget(&_cameraAnchor->transform());
        cut = true;
    }
    if (cut) camera->Snap();
}

float ReplayTheatre::exportProgress() const {
    return _clipFrames > 0 ? static_cast<float>(_clipFrame) / static_cast<float>(_clipFrames) : 0.0f;
}

void ReplayTheatre::Notice(const char* key) {
    if (!_notice) return;
    _notice->SetText(Localisationw::Scripts::Localisation::GetString(key));
    _notice->gameObject().SetActive(true);
}

void ReplayTheatre::StartExport() {
    if (!_replay || _encoder) return;
    std::string folder = ReplayLibrary::Folder();
    std::error_code made;
    if (!folder.empty()) std::filesystem::create_directories(folder, made);
    if (folder.empty() || !std::filesystem::is_directory(folder, made)) {
        EndExport(false, "the replays folder cannot be written");
        return;
    }
    char name[64];
    std::snprintf(name, sizeof name, "level%02d-%lld.webm", _replay->level + 1, static_cast<long long>(_replay->date));
    _clipPath = (std::filesystem::path(folder) / name).string();
    _encoder = std::make_unique<engine::VideoEncoder>();
    std::string error;
    if (!_encoder->Open(_clipPath, kClipWidth, kClipHeight, kClipFps, error)) {
        EndExport(false, error);
        return;
    }
    _clipFrame = 0;
    _framesWithoutPicture = 0;
    _clipFrames = static_cast<int>(std::ceil(Replay::Seconds(static_cast<uint32_t>(_replay->stepCount())) * kClipFps));
    _paused = true;
    if (_progress) _progress->SetActive(true);
    engine::Renderer::SetSceneReader([this](const engine::ImageData& picture) { ExportFrame(picture); });
}

void ReplayTheatre::ExportFrame(const engine::ImageData& picture) {
    if (!_encoder) return;
    _framesWithoutPicture = 0;
    std::string error;
    if (!_encoder->Add(picture, error)) {
        EndExport(false, error);
        return;
    }
    if (++_clipFrame >= _clipFrames) {
        bool finished = _encoder->Finish(error);
        EndExport(finished, error);
    }
}

void ReplayTheatre::EndExport(bool saved, const std::string& why) {
    engine::Renderer::SetSceneReader({});
    _encoder.reset();  // an unfinished clip is removed
    if (_progress) _progress->SetActive(false);
    if (saved) {
        _lastClip = _clipPath;
        engine::Log::Info("replays: video written to " + _clipPath);
        Notice("VIDEO SAVED");
    } else if (!why.empty()) {
        engine::Log::Error("replays: no video: " + why);
        Notice("VIDEO FAILED");
    }
}

void ReplayTheatre::Refresh() {
    if (!_replay) return;
    if (_progressBar) _progressBar->SetFillAmount(exportProgress());
    if (_clock) _clock->SetText(RunRecords::ShownTime(static_cast<uint32_t>(_step)));
    if (_speedLabel) {
        char text[16];
        float s = speed();
        std::snprintf(text, sizeof text, s < 1.0f ? "%.2gx" : "%.0fx", s);
        _speedLabel->SetText(Localisationw::Scripts::LocalNumbers::Digits(text));
    }
    if (_playLabel) _playLabel->SetText(Localisationw::Scripts::Localisation::GetString(_paused ? "PLAY" : "PAUSE"));
    if (_scrub && _replay->stepCount() > 1) {
        _settingScrub = true;
        _scrub->SetValue(_step / static_cast<float>(_replay->stepCount() - 1));
        _settingScrub = false;
    }
}

}  // namespace game
