#pragma once
// Writes RGBA pictures as a VP8 video in a WebM file (libavformat, libavcodec, libswscale, loaded
// on first use). Pictures of any size are scaled to the video's. Nothing throws: Open and Add
// report a failure with its reason, and a video that was not finished is removed.
#include <memory>
#include <string>

#include "engine/render/UIDrawList.h"

namespace engine {

class VideoEncoder {
public:
    VideoEncoder();
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    bool Open(const std::string& path, int width, int height, int fps, std::string& error);
    bool Add(const ImageData& picture, std::string& error);
    // Writes what the encoder still holds and closes the file.
    bool Finish(std::string& error);
    int framesWritten() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
