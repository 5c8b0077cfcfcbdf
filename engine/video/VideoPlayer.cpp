#include "engine/video/VideoPlayer.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/TextureRegistry.h"
#include "engine/store/ResourceStore.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

VideoPlayer::VideoPlayer() : _decoder(std::make_unique<VideoDecoder>()) {}
VideoPlayer::~VideoPlayer() {
    if (_texture) TextureRegistry::Destroy(_texture);
}

std::string VideoPlayer::ResolvePath(const std::string& url) {
    std::error_code error;
    if (std::filesystem::is_regular_file(url, error)) return url;
    if (!ResourceStore::IsValidName(url)) return url;
    const auto path = ResourceStore::FindPath(url);
    return path ? path->string() : url;
}

void VideoPlayer::SetUrl(const std::string& url) {
    Stop();
    _url = url;
    _length = 0.0;
    std::string error;
    if (!_decoder->Open(ResolvePath(url), error)) {
        Log::Error("Video: cannot play \"" + url + "\" (" + error + "); treating it as a video of length 0");
        return;
    }
    _length = _decoder->length();
}

bool VideoPlayer::isPrepared() const {
    return _decoder->isOpen();
}
int VideoPlayer::width() const {
    return _decoder->width();
}
int VideoPlayer::height() const {
    return _decoder->height();
}

void VideoPlayer::Play() {
    if (!_decoder->isOpen()) return;
    if (_ended) Stop();
    if (_playing) return;
    _playing = true;
    if (_frame == 0) ShowFramesUpTo(0.0);  // the first picture shows at once
}

void VideoPlayer::Pause() {
    _playing = false;
}

void VideoPlayer::Stop() {
    _playing = _ended = false;
    _time = _nextFrameTime = 0.0;
    _frame = 0;
    if (_decoder->isOpen()) _decoder->Rewind();
}

void VideoPlayer::OnEnable() {
    if (_playOnAwake) Play();
}

// Scenes set the file after making the component; the first frame still starts it.
void VideoPlayer::OnStart() {
    if (_playOnAwake && !_playing && _frame == 0) Play();
}

void VideoPlayer::OnFrame() {
    if (!_playing) return;
    // Video runs on the wall clock: a paused game (time scale 0) does not freeze the intro.
    _time += Time::unscaledDeltaTime();
    if (_time >= _length) {
        ShowFramesUpTo(_length);
        loopPointReached.Raise();
        if (_looping) {
            const double over = _time - _length;
            Stop();
            _playing = true;
            _time = over;
            ShowFramesUpTo(_time);
        } else {
            _playing = false;
            _ended = true;  // the last picture stays up
        }
        return;
    }
    ShowFramesUpTo(_time);
}

void VideoPlayer::ShowFramesUpTo(double seconds) {
    // Decode every frame due by now, keep only the newest: a slow frame skips pictures, not time.
    bool fresh = false;
    while (_nextFrameTime <= seconds + 1e-6) {
        double at = 0.0;
        if (!_decoder->NextFrame(_image, at)) {
            _nextFrameTime = _length + 1.0;
            break;
        }
        fresh = true;
        ++_frame;
        _nextFrameTime = at + 1.0 / _decoder->frameRate();
    }
    if (fresh) Upload();
}

void VideoPlayer::Upload() {
    if (_texture)
        TextureRegistry::Update(_texture, _image);
    else
        _texture = TextureRegistry::Create(_image);
}

void VideoPlayer::OnDestroy() {
    _playing = false;
    _decoder->Close();
}

}  // namespace engine
