#pragma once
// Encodes RGB24 frames into a WebM file: VP8 where Debian's FFmpeg has libvpx, else MPEG-4
// part 2 in Matroska (which the same demuxer reads). Bit-exact, so every build makes the same file.
#include <cstdint>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

class Encoder {
public:
    ~Encoder();
    bool Open(const std::string& path, int width, int height, int fps);
    bool Write(const std::vector<uint8_t>& rgb);
    bool Finish();

private:
    bool Drain(bool flushing);
    AVFormatContext* _format = nullptr;
    AVCodecContext* _codec = nullptr;
    AVStream* _stream = nullptr;
    AVFrame* _frame = nullptr;
    AVPacket* _packet = nullptr;
    SwsContext* _scaler = nullptr;
    int64_t _index = 0;
    bool _headerWritten = false;
};
