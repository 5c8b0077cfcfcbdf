#include "engine/video/VideoEncoder.h"

#include <cstdio>

#include "engine/video/LibAv.h"

namespace engine {

struct VideoEncoder::State {
    const LibAv* av = nullptr;
    std::string path;
    AVFormatContext* format = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    bool headerWritten = false;
    bool finished = false;
    int64_t index = 0;

    ~State() {
        if (!av) return;
        av->sws_freeContext(scaler);
        av->av_packet_free(&packet);
        av->av_frame_free(&frame);
        av->avcodec_free_context(&codec);
        if (format) {
            if (format->pb) av->avio_closep(&format->pb);
            av->avformat_free_context(format);
        }
        if (!finished && !path.empty()) std::remove(path.c_str());  // never leave half a video
    }

    bool Drain(bool flushing) {
        for (;;) {
            int rc = av->avcodec_receive_packet(codec, packet);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
            if (rc < 0) return false;
            packet->duration = 1;
            av->av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av->av_interleaved_write_frame(format, packet) < 0) return false;
        }
        (void)flushing;
    }
};

VideoEncoder::VideoEncoder() = default;
VideoEncoder::~VideoEncoder() = default;

int VideoEncoder::framesWritten() const { return _state ? static_cast<int>(_state->index) : 0; }

bool VideoEncoder::Open(const std::string& path, int width, int height, int fps, std::string& error) {
    _state = std::make_unique<State>();
    State& s = *_state;
    s.av = LibAv::Get(&error);
    if (!s.av) return false;
    const LibAv& av = *s.av;
    const AVCodec* vp8 = av.avcodec_find_encoder_by_name("libvpx");
    if (!vp8) {
        error = "the video libraries have no VP8 encoder";
        return false;
    }
    if (av.avformat_alloc_output_context2(&s.format, nullptr, "webm", path.c_str()) < 0 || !s.format) {
        error = "no WebM writer";
        return false;
    }
    s.stream = av.avformat_new_stream(s.format, nullptr);
    s.codec = av.avcodec_alloc_context3(vp8);
    if (!s.stream || !s.codec) {
        error = "out of memory";
        return false;
    }
    s.codec->width = width;
    s.codec->height = height;
    s.codec->time_base = AVRational{1, fps};
    s.codec->framerate = AVRational{fps, 1};
    s.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    s.codec->bit_rate = 2'000'000;
    s.codec->gop_size = fps;
    s.codec->qmin = 4;
    s.codec->qmax = 40;
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER) s.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av.av_opt_set(s.codec->priv_data, "deadline", "realtime", 0);
    av.av_opt_set_int(s.codec->priv_data, "cpu-used", 8, 0);
    if (av.avcodec_open2(s.codec, vp8, nullptr) < 0 || av.avcodec_parameters_from_context(s.stream->codecpar, s.codec) < 0) {
        error = "the VP8 encoder would not open";
        return false;
    }
    s.stream->time_base = s.codec->time_base;
    if (av.avio_open(&s.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) {
        error = "cannot write " + path;
        return false;
    }
    s.path = path;
    if (av.avformat_write_header(s.format, nullptr) < 0) {
        error = "cannot write the video's header";
        return false;
    }
    s.headerWritten = true;
    s.frame = av.av_frame_alloc();
    s.packet = av.av_packet_alloc();
    if (!s.frame || !s.packet) {
        error = "out of memory";
        return false;
    }
    s.frame->format = s.codec->pix_fmt;
    s.frame->width = width;
    s.frame->height = height;
    if (av.av_frame_get_buffer(s.frame, 0) < 0) {
        error = "out of memory";
        return false;
    }
    return true;
}

bool VideoEncoder::Add(const ImageData& picture, std::string& error) {
    if (!_state || !_state->headerWritten || _state->finished) {
        error = "the video is not open";
        return false;
    }
    State& s = *_state;
    if (picture.channels != 4 || picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < size_t(picture.width) * picture.height * 4) {
        error = "not an RGBA picture";
        return false;
    }
    s.scaler = s.av->sws_getCachedContext(s.scaler, picture.width, picture.height, AV_PIX_FMT_RGBA, s.codec->width,
                                          s.codec->height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.scaler || s.av->av_frame_make_writable(s.frame) < 0) {
        error = "cannot convert the picture";
        return false;
    }
    const uint8_t* planes[1] = {picture.pixels.data()};
    const int strides[1] = {picture.width * 4};
    s.av->sws_scale(s.scaler, planes, strides, 0, picture.height, s.frame->data, s.frame->linesize);
    s.frame->pts = s.index++;
    if (s.av->avcodec_send_frame(s.codec, s.frame) < 0 || !s.Drain(false)) {
        error = "the encoder refused a picture";
        return false;
    }
    return true;
}

bool VideoEncoder::Finish(std::string& error) {
    if (!_state || !_state->headerWritten || _state->finished) {
        error = "the video is not open";
        return false;
    }
    State& s = *_state;
    s.av->avcodec_send_frame(s.codec, nullptr);
    if (!s.Drain(true) || s.av->av_write_trailer(s.format) < 0) {
        error = "cannot finish the video";
        return false;
    }
    s.finished = true;
    _state.reset();  // closes the file
    return true;
}

}  // namespace engine
