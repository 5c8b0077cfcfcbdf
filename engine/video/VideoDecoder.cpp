#include "engine/video/VideoDecoder.h"

#include <cmath>

#include "engine/video/LibAv.h"

namespace engine {

struct VideoDecoder::State {
    explicit State(const LibAv& functions) : av(functions) {}
    const LibAv& av;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int stream = -1;
    double length = 0.0;
    double frameRate = 0.0;
    double timeBase = 0.0;
    bool drained = false;  // the demuxer ran out; the decoder is being flushed

    ~State() {
        av.sws_freeContext(scaler);
        av.av_packet_free(&packet);
        av.av_frame_free(&frame);
        av.avcodec_free_context(&codec);
        av.avformat_close_input(&format);
    }
};

namespace {

std::string AvError(const LibAv& av, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(code, text, sizeof(text));
    return text;
}

}  // namespace

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::isOpen() const {
    return _state != nullptr;
}
void VideoDecoder::Close() {
    _state.reset();
}
double VideoDecoder::length() const {
    return _state ? _state->length : 0.0;
}
double VideoDecoder::frameRate() const {
    return _state ? _state->frameRate : 0.0;
}
int VideoDecoder::width() const {
    return _state ? _state->codec->width : 0;
}
int VideoDecoder::height() const {
    return _state ? _state->codec->height : 0;
}

bool VideoDecoder::Open(const std::string& path, std::string& error) {
    Close();
    const LibAv* functions = LibAv::Get(&error);
    if (!functions) return false;
    const LibAv& av = *functions;
    // FFmpeg would print a line for every damaged packet; our own log says what matters, once.
    av.av_log_set_level(AV_LOG_QUIET);
    auto state = std::make_unique<State>(av);
    if (int rc = av.avformat_open_input(&state->format, path.c_str(), nullptr, nullptr); rc < 0) {
        error = AvError(av, rc);
        return false;
    }
    if (int rc = av.avformat_find_stream_info(state->format, nullptr); rc < 0) {
        error = "no stream information (" + AvError(av, rc) + ")";
        return false;
    }
    const AVCodec* decoder = nullptr;
    state->stream = av.av_find_best_stream(state->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (state->stream < 0 || !decoder) {
        error = "no video stream that can be decoded";
        return false;
    }
    AVStream* stream = state->format->streams[state->stream];
    state->codec = av.avcodec_alloc_context3(decoder);
    if (!state->codec || av.avcodec_parameters_to_context(state->codec, stream->codecpar) < 0 ||
        av.avcodec_open2(state->codec, decoder, nullptr) < 0) {
        error = "the decoder would not open";
        return false;
    }
    if (state->codec->width <= 0 || state->codec->height <= 0 || state->codec->width > 8192 ||
        state->codec->height > 8192) {
        error = "implausible picture size";
        return false;
    }
    state->timeBase = av_q2d(stream->time_base);
    const AVRational rate = av.av_guess_frame_rate(state->format, stream, nullptr);
    state->frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30.0;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        state->length = double(stream->duration) * state->timeBase;
    else if (state->format->duration > 0)
        state->length = double(state->format->duration) / AV_TIME_BASE;
    if (!std::isfinite(state->length) || state->length <= 0.0) {
        error = "the file does not say how long it is";
        return false;
    }
    state->frame = av.av_frame_alloc();
    state->packet = av.av_packet_alloc();
    _state = std::move(state);
    // A file can have a sound header over broken pictures; make sure one decodes.
    ImageData first;
    double at = 0.0;
    if (!NextFrame(first, at) || !Rewind()) {
        Close();
        error = "no picture could be decoded";
        return false;
    }
    return true;
}

bool VideoDecoder::ReceiveFrame(ImageData& image, double& seconds) {
    State& s = *_state;
    const LibAv& av = s.av;
    if (av.avcodec_receive_frame(s.codec, s.frame) < 0) return false;
    const int w = s.frame->width, h = s.frame->height;
    s.scaler = av.sws_getCachedContext(s.scaler, w, h, AVPixelFormat(s.frame->format), w, h, AV_PIX_FMT_RGBA, SWS_BILINEAR,
                                    nullptr, nullptr, nullptr);
    if (!s.scaler) return false;
    image.width = w;
    image.height = h;
    image.channels = 4;
    image.pixels.resize(size_t(w) * h * 4);
    uint8_t* planes[4] = {image.pixels.data(), nullptr, nullptr, nullptr};
    int strides[4] = {w * 4, 0, 0, 0};
    av.sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, h, planes, strides);
    const int64_t pts = s.frame->best_effort_timestamp;
    seconds = pts == AV_NOPTS_VALUE ? 0.0 : double(pts) * s.timeBase;
    av.av_frame_unref(s.frame);
    return true;
}

bool VideoDecoder::NextFrame(ImageData& image, double& seconds) {
    if (!_state) return false;
    State& s = *_state;
    const LibAv& av = s.av;
    // Bounded: a stream of unusable packets ends the video instead of spinning.
    for (int attempts = 0; attempts < 512; ++attempts) {
        if (ReceiveFrame(image, seconds)) return true;
        if (s.drained) return false;
        const int rc = av.av_read_frame(s.format, s.packet);
        if (rc < 0) {
            s.drained = true;
            av.avcodec_send_packet(s.codec, nullptr);  // flush the frames still inside the decoder
            continue;
        }
        if (s.packet->stream_index == s.stream) av.avcodec_send_packet(s.codec, s.packet);
        av.av_packet_unref(s.packet);
    }
    return false;
}

bool VideoDecoder::Rewind() {
    if (!_state) return false;
    State& s = *_state;
    const LibAv& av = s.av;
    if (av.av_seek_frame(s.format, s.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    av.avcodec_flush_buffers(s.codec);
    s.drained = false;
    return true;
}

}  // namespace engine
