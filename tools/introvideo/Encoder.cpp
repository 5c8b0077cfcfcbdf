/*
 * Turns RGB24 images into a compressed video file through FFmpeg. Open sets up muxer, codec and
 * converter and writes the container header; each Write converts one image to YUV, stamps it with
 * the next frame number and sends it to the codec, and Drain moves finished packets into the file.
 * Finish flushes the codec and writes the trailer, so it comes once, after the last Write.
 */
#include "Encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cstdio>

Encoder::~Encoder() {
    // Each free call here accepts null, so this also releases what an Open that stopped halfway
    // had built. _stream belongs to _format and goes with it.
    sws_freeContext(_scaler);
    av_packet_free(&_packet);
    av_frame_free(&_frame);
    avcodec_free_context(&_codec);
    if (_format) {
        if (_format->pb) avio_closep(&_format->pb);
        avformat_free_context(_format);
    }
}

bool Encoder::Open(const std::string& path, int width, int height, int fps) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libvpx");
    const char* container = "webm";
    if (!codec) {
        codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        container = "matroska";
    }
    if (!codec || avformat_alloc_output_context2(&_format, nullptr, container, path.c_str()) < 0) {
        std::fprintf(stderr, "introvideo: no usable video encoder or container\n");
        return false;
    }
    _format->flags |= AVFMT_FLAG_BITEXACT;
    _stream = avformat_new_stream(_format, nullptr);
    _codec = avcodec_alloc_context3(codec);
    _codec->width = width;
    _codec->height = height;
    _codec->time_base = AVRational{1, fps};
    _codec->framerate = AVRational{fps, 1};
    _codec->pix_fmt = AV_PIX_FMT_YUV420P;
    _codec->bit_rate = 2'500'000;
    _codec->gop_size = fps;
    _codec->thread_count = 1;  // one thread keeps the output identical from build to build
    _codec->flags |= AV_CODEC_FLAG_BITEXACT;
    // Must be set before avcodec_open2, which then puts the codec headers in extradata for
    // codecpar to carry to the muxer.
    if (_format->oformat->flags & AVFMT_GLOBALHEADER) _codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (codec->id == AV_CODEC_ID_VP8) {
        av_opt_set(_codec->priv_data, "deadline", "good", 0);
        av_opt_set_int(_codec->priv_data, "cpu-used", 4, 0);
        _codec->qmin = 4;
        _codec->qmax = 40;
    }
    if (avcodec_open2(_codec, codec, nullptr) < 0 || avcodec_parameters_from_context(_stream->codecpar, _codec) < 0) {
        std::fprintf(stderr, "introvideo: the %s encoder would not open\n", codec->name);
        return false;
    }
    _stream->time_base = _codec->time_base;
    if (avio_open(&_format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) {
        std::fprintf(stderr, "introvideo: cannot write %s\n", path.c_str());
        return false;
    }
    AVDictionary* options = nullptr;
    if (avformat_write_header(_format, &options) < 0) return false;
    _headerWritten = true;
    _frame = av_frame_alloc();
    _frame->format = _codec->pix_fmt;
    _frame->width = width;
    _frame->height = height;
    if (av_frame_get_buffer(_frame, 0) < 0) return false;
    _packet = av_packet_alloc();
    _scaler = sws_getContext(width, height, AV_PIX_FMT_RGB24, width, height, AV_PIX_FMT_YUV420P,
                             SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
    return _scaler != nullptr;
}

bool Encoder::Write(const std::vector<uint8_t>& rgb) {
    // The codec may still hold a reference to the last frame's buffers; this gives the frame its
    // own before they are overwritten.
    if (av_frame_make_writable(_frame) < 0) return false;
    const uint8_t* planes[1] = {rgb.data()};
    // Rows are packed without padding, so a 960-pixel row takes 2880 bytes and rgb must hold width
    // * height * 3.
    const int strides[1] = {_codec->width * 3};
    sws_scale(_scaler, planes, strides, 0, _codec->height, _frame->data, _frame->linesize);
    _frame->pts = _index++;
    if (avcodec_send_frame(_codec, _frame) < 0) return false;
    return Drain(false);
}

bool Encoder::Drain(bool flushing) {
    for (;;) {
        const int rc = avcodec_receive_packet(_codec, _packet);
        if (rc == AVERROR(EAGAIN) && !flushing) return true;
        if (rc == AVERROR_EOF || rc == AVERROR(EAGAIN)) return true;
        if (rc < 0) return false;
        _packet->duration = 1;  // one frame, so the container counts the last frame into the length
        // avformat_write_header may have changed the stream's time base. This converts pts, dts
        // and duration together, so the duration has to be set first. From 1/30 to 1/1000, pts 45
        // becomes 1500.
        av_packet_rescale_ts(_packet, _codec->time_base, _stream->time_base);
        _packet->stream_index = _stream->index;
        // Takes over the packet's data and leaves it blank, ready for the next receive.
        if (av_interleaved_write_frame(_format, _packet) < 0) return false;
    }
}

bool Encoder::Finish() {
    if (!_headerWritten) return false;
    avcodec_send_frame(_codec, nullptr);
    if (!Drain(true)) return false;
    return av_write_trailer(_format) == 0;
}
