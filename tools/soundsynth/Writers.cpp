/*
 * Turns float samples into sound files by two routes. The WAV route writes its header by hand and
 * then one 16-bit value per sample; the Ogg route feeds chunks to libvorbis, gathers the packets
 * into Ogg pages and writes those. Both take their result from the output stream's state at the
 * end, so a write that failed midway still gives false.
 */
#include "Writers.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace synth {
namespace {

// Shifting sends the low byte first whatever the host's byte order, as RIFF needs: 0x01020304 goes
// out as 04 03 02 01.
void PutU32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}
void PutU16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
}
int16_t ToPcm(float s) {
    return int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
}

// Without `flush`, a page comes out only once libogg has gathered enough data; with it, the
// remainder is forced out too. The page points into the stream's own memory, so it is written
// before the next libogg call.
void WritePages(std::ofstream& out, ogg_stream_state& stream, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& mono) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        std::fprintf(stderr, "soundsynth: cannot write %s\n", path.c_str());
        return false;
    }
    const uint32_t dataBytes = uint32_t(mono.size() * 2);
    out.write("RIFF", 4);
    // The size counts what follows this field: 100 samples make 200 data bytes, so 236 here and
    // 244 in the whole file.
    PutU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, kRate);
    PutU32(out, kRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (float s : mono) PutU16(out, uint16_t(ToPcm(s)));
    return bool(out);
}

bool WriteOgg(const std::string& path, const Stereo& stereo, int channels, float quality) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        std::fprintf(stderr, "soundsynth: cannot write %s\n", path.c_str());
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, kRate, quality) != 0) {
        std::fprintf(stderr, "soundsynth: the Vorbis encoder refused %d channels\n", channels);
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "skarvelo soundsynth");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x5ca7e10);  // a fixed serial keeps the build reproducible

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Vorbis audio must begin on a fresh page, so the headers are flushed first.
    WritePages(out, stream, true);

    // Empties the encoder of every block it has ready; it runs after each submission, including
    // the final empty one.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                WritePages(out, stream, false);
            }
        }
    };
    const size_t chunk = 4096;
    // 10000 frames go in as 4096, 4096 and 1808.
    for (size_t at = 0; at < stereo.frames(); at += chunk) {
        const size_t n = std::min(chunk, stereo.frames() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, int(n));
        std::memcpy(buffer[0], stereo.left.data() + at, n * sizeof(float));
        if (channels == 2) std::memcpy(buffer[1], stereo.right.data() + at, n * sizeof(float));
        vorbis_analysis_wrote(&dsp, int(n));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);  // end of stream
    drain();
    WritePages(out, stream, true);
    // The block and encoder state refer to `info`, so it is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bool(out);
}

bool WriteOgg(const std::string& path, const std::vector<float>& mono, float quality) {
    Stereo s;
    s.left = mono;
    s.right = mono;
    return WriteOgg(path, s, 1, quality);
}

}  // namespace synth
