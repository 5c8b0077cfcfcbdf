#pragma once
// Reads a video file frame by frame into RGBA images (libavformat, libavcodec, libswscale).
// Open() fails with a reason for a missing, unreadable or damaged file; nothing throws.
#include <memory>
#include <string>

#include "engine/render/UIDrawList.h"

namespace engine {

class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // The video libraries are loaded by the first Open in the process, not at start: a run that
    // shows no video never pays for them (their start-up time or their memory).
    bool Open(const std::string& path, std::string& error);
    void Close();
    bool isOpen() const;

    double length() const;  // seconds
    double frameRate() const;
    int width() const;
    int height() const;

    // Decodes the next frame into `image` (RGBA8) and its presentation time in seconds.
    // False at the end of the stream or when the data stops making sense.
    bool NextFrame(ImageData& image, double& seconds);
    // Back to the first frame.
    bool Rewind();

private:
    struct State;
    bool ReceiveFrame(ImageData& image, double& seconds);
    std::unique_ptr<State> _state;
};

}  // namespace engine
