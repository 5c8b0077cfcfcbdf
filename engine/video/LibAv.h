#pragma once
// The libav functions the video decoder calls, loaded from the system's shared libraries the first
// time a video is opened rather than linked into the program: a game that shows its intro once
// should not pay for mapping and relocating four large libraries at every start, and a menu or a
// level that never plays a video never loads them at all.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace engine {

struct LibAv {
#define SKARVELO_LIBAV_FUNCTIONS(X)                                                                       \
    X(av_log_set_level) X(av_strerror) X(av_frame_alloc) X(av_frame_free) X(av_frame_unref)            \
    X(av_packet_alloc) X(av_packet_free) X(av_packet_unref) X(av_guess_frame_rate)                     \
    X(avformat_open_input) X(avformat_find_stream_info) X(av_find_best_stream) X(av_read_frame)        \
    X(av_seek_frame) X(avformat_close_input) X(avcodec_alloc_context3) X(avcodec_free_context)         \
    X(avcodec_parameters_to_context) X(avcodec_open2) X(avcodec_send_packet) X(avcodec_receive_frame) \
    X(avcodec_flush_buffers) X(sws_getCachedContext) X(sws_scale) X(sws_freeContext)                  \
    /* encoding (replay clips) */                                                                      \
    X(avcodec_find_encoder_by_name) X(avformat_alloc_output_context2) X(avformat_new_stream)          \
    X(avcodec_parameters_from_context) X(avio_open) X(avio_closep) X(avformat_write_header)           \
    X(av_interleaved_write_frame) X(av_write_trailer) X(avformat_free_context) X(avcodec_send_frame)  \
    X(avcodec_receive_packet) X(av_packet_rescale_ts) X(av_frame_get_buffer) X(av_frame_make_writable) \
    X(av_opt_set) X(av_opt_set_int)
#define SKARVELO_LIBAV_POINTER(name) decltype(&::name) name = nullptr;
    SKARVELO_LIBAV_FUNCTIONS(SKARVELO_LIBAV_POINTER)
#undef SKARVELO_LIBAV_POINTER

    // The loaded functions, or null when a library or a function is missing (`error` says which).
    // The first call loads; later calls return the same table (or the same failure) at once.
    // Safe to call from any thread.
    static const LibAv* Get(std::string* error = nullptr);
    // Whether a Get has loaded (or tried to load) the libraries in this process.
    static bool attempted();
};

}  // namespace engine
