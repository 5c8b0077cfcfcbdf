#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "tests/unit/audio/AudioTestSupport.h"

using engine::AudioClip;

namespace {

class AudioClipTest : public audio_test::SilentAudioTest {};

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(AudioClipTest, GeneratedSoundsLoadWithTheirLengths) {
    struct Case {
        const char* file;
        int channels;
        // Both ends are allowed, so equal bounds demand an exact length: engine_loop.wav must last
        // 1.0 s to the sample, or its loop would drift.
        double minSeconds, maxSeconds;
        bool streams;
    };
    const Case cases[] = {
        {"engine_loop.wav", 1, 1.0, 1.0, false}, {"click.wav", 1, 0.02, 0.1, false},
        {"crash1.ogg", 1, 0.5, 1.5, false},      {"win.ogg", 1, 1.0, 3.0, false},
        {"RevensLoop.ogg", 2, 19.9, 20.1, true},  // music is too long to decode whole
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::LoadFile(audio_test::GeneratedAudio(c.file));
        ASSERT_TRUE(clip->valid()) << c.file;
        EXPECT_EQ(clip->channels(), c.channels) << c.file;
        EXPECT_EQ(clip->frequency(), 44100) << c.file;
        EXPECT_GE(clip->length(), c.minSeconds) << c.file;
        EXPECT_LE(clip->length(), c.maxSeconds) << c.file;
        EXPECT_EQ(clip->streaming(), c.streams) << c.file;
    }
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(AudioClipTest, LoopsJoinWithoutAClick) {
    for (const char* file : {"engine_loop.wav", "Jungle_birds.ogg", "LakeAndWater.ogg", "SnowWind.ogg", "nature003.ogg",
                             "RevensLoop.ogg"}) {
        // Decoding whole is forced because RevensLoop.ogg streams by default, and the seam check
        // needs the first and last samples together.
        auto clip = AudioClip::LoadFile(audio_test::GeneratedAudio(file), AudioClip::LoadType::DecompressOnLoad);
        ASSERT_TRUE(clip->valid()) << file;
        const auto& s = clip->samples();
        const int ch = clip->channels();
        double step = 0;  // the usual change from one sample to the next
        // Channels are interleaved, so the previous sample of the same channel lies ch places
        // back: in stereo, s[2] is compared with s[0].
        for (size_t i = size_t(ch); i < s.size(); ++i) step += std::abs(s[i] - s[i - size_t(ch)]);
        step /= double(s.size() - size_t(ch));
        for (int c = 0; c < ch; ++c) {
            // Looping plays the first frame right after the last. In stereo with 10 samples,
            // channel 1 compares s[1] with s[9].
            const int seam = std::abs(s[size_t(c)] - s[s.size() - size_t(ch) + size_t(c)]);
            // The limit scales with how lively the sound is, and the fixed 64 keeps very quiet
            // files from failing on tiny steps. An average step of 10 allows a seam below 144.
            EXPECT_LT(seam, 8.0 * step + 64.0) << file << " channel " << c;
        }
        if (std::string(file) == "engine_loop.wav") continue;
        // Music is a bed under the game, not a wall of noise: quieter on average than its peaks.
        double energy = 0;
        int peak = 0;
        for (int16_t v : s) {
            energy += double(v) * v;
            peak = std::max(peak, std::abs(int(v)));
        }
        const double rms = std::sqrt(energy / double(s.size()));
        EXPECT_GT(rms, 300.0) << file;
        EXPECT_LT(rms, 0.5 * peak) << file;
    }
}

TEST_F(AudioClipTest, DecodedSoundIsNotSilenceAndDoesNotClip) {
    auto clip = AudioClip::LoadFile(audio_test::GeneratedAudio("crash2.ogg"));
    ASSERT_TRUE(clip->valid());
    int peak = 0;
    double energy = 0;
    for (int16_t s : clip->samples()) {
        peak = std::max(peak, std::abs(int(s)));
        energy += double(s) * s;
    }
    EXPECT_GT(peak, 16000);
    // A full-scale sample of either sign fails here: 32767 directly, and -32768 as 32768, because
    // the absolute value is taken as an int.
    EXPECT_LT(peak, 32767);
    EXPECT_GT(std::sqrt(energy / double(clip->samples().size())), 500.0);
}

TEST_F(AudioClipTest, ResourceNamesFindTheFileWhateverItsFormat) {
    EXPECT_TRUE(AudioClip::LoadResource("audio/click")->valid());
    EXPECT_TRUE(AudioClip::LoadResource("audio/checkpoint")->valid());
    EXPECT_EQ(AudioClip::LoadResource("audio/click")->name(), "audio/click");
    // A name that climbs out of the resource folders must give an invalid clip.
    EXPECT_FALSE(AudioClip::LoadResource("../../etc/passwd")->valid());
}

TEST_F(AudioClipTest, DamagedOrMissingFilesGiveSilenceAndOneLineNamingThem) {
    const auto ogg = ReadAll(audio_test::GeneratedAudio("win.ogg"));
    const auto wav = ReadAll(audio_test::GeneratedAudio("click.wav"));
    std::vector<uint8_t> truncatedOgg(ogg.begin(), ogg.begin() + 200);  // cut inside the headers
    std::vector<uint8_t> garbledOgg = ogg;
    // The first 30 bytes stay intact, so the data still starts like an Ogg file and the damage is
    // met further in.
    for (size_t i = 30; i < garbledOgg.size(); i += 7) garbledOgg[i] ^= 0x5A;
    // A plain WAV header takes 44 bytes, so this keeps the description of the sound and none of
    // its samples.
    std::vector<uint8_t> headerOnlyWav(wav.begin(), wav.begin() + 44);
    std::vector<uint8_t> badFormatWav = wav;
    badFormatWav[20] = 7;  // an unknown sample format
    std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {{"TruncatedOgg", truncatedOgg},
                          {"GarbledOgg", garbledOgg},
                          {"HeaderOnlyWav", headerOnlyWav},
                          {"BadFormatWav", badFormatWav},
                          {"Text", text},
                          {"Empty", {}}};
    for (const Case& c : cases) {
        // Cleared for each case, so the count of one line below belongs to this case alone.
        engine::Log::ClearCaptured();
        auto clip = AudioClip::LoadFromMemory(c.bytes, c.name);
        // A garbled stream may still yield some sound; what matters is no crash and a usable clip.
        if (std::string(c.name) != "GarbledOgg") {
            EXPECT_FALSE(clip->valid()) << c.name;
            EXPECT_EQ(clip->length(), 0.0) << c.name;
            EXPECT_EQ(engine::Log::Captured().size(), 1u) << c.name;
            EXPECT_TRUE(engine::Log::Contains(c.name)) << c.name;
        }
    }
    engine::Log::ClearCaptured();
    EXPECT_FALSE(AudioClip::LoadFile("/nonexistent/folder/boom.ogg")->valid());
    EXPECT_TRUE(engine::Log::Contains("boom"));
}

TEST_F(AudioClipTest, TruncatedWavKeepsTheSamplesItHas) {
    auto wav = ReadAll(audio_test::GeneratedAudio("engine_loop.wav"));
    // After the 44-byte header come 4410 mono samples of 2 bytes, and 4410 / 44100 is 0.1 s. The
    // header still announces the full length, so the clip must go by the bytes present.
    wav.resize(44 + 2 * 4410);  // the first 0.1 s
    auto clip = AudioClip::LoadFromMemory(wav, "cut");
    ASSERT_TRUE(clip->valid());
    EXPECT_NEAR(clip->length(), 0.1, 1e-6);
}

TEST_F(AudioClipTest, AFileIsDecodedOnceUntilItChanges) {
    const auto dir = std::filesystem::temp_directory_path() / ("skarvelo-clip-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "sound.ogg").string();
    std::filesystem::copy_file(audio_test::GeneratedAudio("crash1.ogg"), path,
                               std::filesystem::copy_options::overwrite_existing);

    auto first = AudioClip::LoadFile(path);
    auto again = AudioClip::LoadFile(path);
    ASSERT_TRUE(first->valid());
    EXPECT_NE(first, again);
    EXPECT_EQ(first->samples().data(), again->samples().data());  // shared, not decoded again
    first->backendData() = std::make_shared<int>(1);
    EXPECT_EQ(again->backendData(), nullptr);                      // each clip has its own backend copy
    EXPECT_EQ(AudioClip::LoadFile(path)->backendData(), nullptr);

    // The file replaced, or asked for another way of loading: read again.
    std::filesystem::copy_file(audio_test::GeneratedAudio("win.ogg"), path,
                               std::filesystem::copy_options::overwrite_existing);
    auto replaced = AudioClip::LoadFile(path);
    EXPECT_NE(replaced->frames(), first->frames());
    EXPECT_EQ(replaced->frames(), AudioClip::LoadFile(audio_test::GeneratedAudio("win.ogg"))->frames());
    EXPECT_FALSE(replaced->streaming());
    EXPECT_TRUE(AudioClip::LoadFile(path, AudioClip::LoadType::Streaming)->streaming());

    // Streamed music is not kept: its encoded file goes with the last clip that plays it, and a
    // second clip reads it again, the same.
    {
        auto streamed = AudioClip::LoadFile(path, AudioClip::LoadType::Streaming);
        auto again = AudioClip::LoadFile(path, AudioClip::LoadType::Streaming);
        ASSERT_TRUE(again->streaming());
        EXPECT_NE(again->encoded(), streamed->encoded());
        EXPECT_EQ(*again->encoded(), *streamed->encoded());
        EXPECT_EQ(again->frames(), streamed->frames());
        EXPECT_EQ(again->channels(), streamed->channels());
        EXPECT_EQ(again->frequency(), streamed->frequency());
    }
    std::weak_ptr<const std::vector<uint8_t>> encoded =
        AudioClip::LoadFile(path, AudioClip::LoadType::Streaming)->encoded();
    EXPECT_TRUE(encoded.expired());
    std::filesystem::remove_all(dir);
}

}  // namespace
