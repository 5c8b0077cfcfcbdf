#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>

#include "engine/audio/AudioDecoding.h"
#include "engine/core/Log.h"
#include "engine/store/ResourceStore.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> Empty(const std::string& name) {
    return AudioClip::FromSamples(name, {}, 1, 44100);
}

void ReportFailure(const std::string& name, const std::string& why) {
    Log::Error("Audio: cannot load clip \"" + name + "\" (" + why + "); it will play as silence");
}

// Decoded clips read from files, by path, with what the file was when it was read: a file that
// changed is read again. Only good clips are kept; their backend copies are never shared.
struct DecodedFile {
    AudioClip::LoadType type;
    std::uintmax_t size;
    std::filesystem::file_time_type written;
    std::shared_ptr<const AudioClip> clip;
};

std::mutex& DecodedFilesMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, DecodedFile>& DecodedFiles() {
    static std::map<std::string, DecodedFile> files;
    return files;
}

// Streamed files keep only what their header said: the bytes are read again for each clip (and
// freed with it), but not probed again. Guarded by the same mutex.
struct StreamedFile {
    AudioClip::LoadType type;
    std::uintmax_t size;
    std::filesystem::file_time_type written;
    int channels, frequency;
    int64_t frames;
};

std::map<std::string, StreamedFile>& StreamedFiles() {
    static std::map<std::string, StreamedFile> files;
    return files;
}

// The whole file in one read; nullopt when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

}  // namespace

const std::vector<int16_t>& AudioClip::samples() const {
    static const std::vector<int16_t> none;
    return _samples ? *_samples : none;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples, int channels,
                                                  int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->_name = std::move(name);
    clip->_channels = channels < 1 ? 1 : channels;
    clip->_frequency = frequency > 0 ? frequency : 44100;
    clip->_frames = int64_t(samples.size()) / clip->_channels;
    samples.resize(size_t(clip->_frames) * clip->_channels);
    clip->_samples = std::make_shared<const std::vector<int16_t>>(std::move(samples));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::vector<uint8_t> bytes, const std::string& name,
                                                     LoadType type) {
    // WAV data returns from this branch before the streaming choice, so `type` has no effect on
    // it.
    if (LooksLikeWav(bytes)) {
        DecodedAudio wav = DecodeWav(bytes);
        if (!wav.error.empty()) {
            ReportFailure(name, wav.error);
            return Empty(name);
        }
        return FromSamples(name, std::move(wav.samples), wav.channels, wav.frequency);
    }
    if (!LooksLikeOgg(bytes)) {
        ReportFailure(name, bytes.empty() ? "empty file" : "neither Ogg Vorbis nor WAV");
        return Empty(name);
    }
    DecodedAudio probe = DecodeOgg(bytes, true);
    if (!probe.error.empty()) {
        ReportFailure(name, probe.error);
        return Empty(name);
    }
    // One minute of stereo at 44.1 kHz is 2,646,000 frames, or 10,584,000 bytes, which is over the
    // limit and streams under Automatic; one second is 176,400 bytes and is decoded here.
    const size_t decodedBytes = size_t(probe.frames) * probe.channels * sizeof(int16_t);
    const bool stream =
        type == LoadType::Streaming || (type == LoadType::Automatic && decodedBytes > kStreamAboveBytes);
    if (stream) {
        auto clip = std::make_shared<AudioClip>();
        clip->_name = name;
        clip->_channels = probe.channels;
        clip->_frequency = probe.frequency;
        // The length has to come from the probe, because _samples stays empty and valid() and
        // length() depend on _frames.
        clip->_frames = probe.frames;
        clip->_encoded = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
        return clip;
    }
    DecodedAudio ogg = DecodeOgg(bytes, false);
    if (!ogg.error.empty()) {
        ReportFailure(name, ogg.error);
        return Empty(name);
    }
    return FromSamples(name, std::move(ogg.samples), ogg.channels, ogg.frequency);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path, LoadType type) {
    const std::string name = std::filesystem::path(path).stem().string();
    std::error_code sizeError, timeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    const auto written = std::filesystem::last_write_time(path, timeError);
    const bool known = !sizeError && !timeError;
    if (known) {
        std::lock_guard lock(DecodedFilesMutex());
        auto it = DecodedFiles().find(path);
        if (it != DecodedFiles().end() && it->second.type == type && it->second.size == size &&
            it->second.written == written) {
            auto clip = std::make_shared<AudioClip>(*it->second.clip);
            clip->_name = name;
            return clip;
        }
    }
    auto bytes = ReadWhole(path);
    if (!bytes) {
        ReportFailure(name, "no file at " + path);
        return Empty(name);
    }
    if (known) {
        std::unique_lock lock(DecodedFilesMutex());
        auto it = StreamedFiles().find(path);
        if (it != StreamedFiles().end() && it->second.type == type && it->second.size == size &&
            it->second.written == written && bytes->size() == size) {
            auto clip = std::make_shared<AudioClip>();
            clip->_name = name;
            clip->_channels = it->second.channels;
            clip->_frequency = it->second.frequency;
            clip->_frames = it->second.frames;
            lock.unlock();
            clip->_encoded = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
            return clip;
        }
    }
    auto clip = LoadFromMemory(std::move(*bytes), name, type);
    // Streamed music keeps its whole file in memory: only its header is kept, the bytes go with
    // the last clip that plays them.
    if (known && clip->valid()) {
        std::lock_guard lock(DecodedFilesMutex());
        if (clip->streaming())
            StreamedFiles()[path] = {type, size, written, clip->_channels, clip->_frequency, clip->_frames};
        else
            DecodedFiles()[path] = {type, size, written, std::make_shared<const AudioClip>(*clip)};
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& name, LoadType type) {
    // The resource store keeps names inside the content folders and finds the file's extension.
    const auto path = ResourceStore::IsValidName(name) ? ResourceStore::FindPath(name) : std::nullopt;
    if (!path) {
        ReportFailure(name, ResourceStore::IsValidName(name) ? "no such resource" : "not a resource name");
        return Empty(name);
    }
    auto clip = LoadFile(path->string(), type);
    // LoadFile names the clip after the file stem, "click" for "audio/click", so the full resource
    // name is put back, on an empty clip as well.
    clip->_name = name;
    return clip;
}

}  // namespace engine
