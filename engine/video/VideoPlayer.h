#pragma once
// Plays a video file on its scene object: by itself when its scene starts (playOnAwake), in real
// time, into a texture that a UI image shows. The length is known as soon as the file is set.
// A missing or damaged file is logged once and behaves as a video of length 0 that never plays.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/UIDrawList.h"

namespace engine {

class VideoDecoder;

class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // A file path, or a content resource name such as "video/intro" (looked up with .webm/.mkv).
    const std::string& url() const { return _url; }
    void SetUrl(const std::string& url);

    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    bool isLooping() const { return _looping; }
    void SetLooping(bool loop) { _looping = loop; }

    double length() const { return _length; }  // seconds; 0 when there is no usable video
    bool isPrepared() const;
    bool isPlaying() const { return _playing; }
    double time() const { return _time; }
    long frame() const { return _frame; }  // frames shown so far, from 0
    int width() const;
    int height() const;
    // The texture the frames go to (TextureRegistry); 0 (white) until the first frame.
    TextureId texture() const { return _texture; }

    void Play();
    void Pause();
    void Stop();  // back to the start

    // Raised when a video reaches its end (each time round when looping).
    Event<> loopPointReached;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ShowFramesUpTo(double seconds);
    void Upload();
    static std::string ResolvePath(const std::string& url);

    std::string _url;
    std::unique_ptr<VideoDecoder> _decoder;
    ImageData _image;
    TextureId _texture = 0;
    double _length = 0.0, _time = 0.0, _nextFrameTime = 0.0;
    long _frame = 0;
    bool _playOnAwake = true, _looping = false, _playing = false, _ended = false;
};

}  // namespace engine
