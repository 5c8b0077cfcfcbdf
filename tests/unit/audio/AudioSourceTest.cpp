/*
 * Plays generated tones through audio sources on the silent backend and checks the results as
 * arithmetic, since each stepped frame is worth exactly 0.05 s unless a test says otherwise.
 * Sources hang on scene objects, advance when the runtime steps, and are read back through their
 * playing flag, time and gain, or through the system's count of playing sources. The fixture
 * resets the runtime before and after each test, so nothing created here is deleted by hand.
 */
#include <SDL.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/EventPump.h"
#include "tests/unit/audio/AudioTestSupport.h"

using engine::AudioSource;
using engine::SceneObject;

namespace {

class AudioSourceTest : public audio_test::SilentAudioTest {};

// The source belongs to its scene object, so the returned reference is good only until that object
// is destroyed or the runtime is reset.
AudioSource& MakeSource(std::shared_ptr<engine::AudioClip> clip, bool playOnAwake = false) {
    auto& source = SceneObject::Create("speaker").AddComponent<AudioSource>();
    source.SetPlayOnAwake(playOnAwake);
    source.SetClip(std::move(clip));
    return source;
}

TEST_F(AudioSourceTest, SilentBackendKeepsTimeAndEndsAOneShot) {
    ASSERT_TRUE(engine::AudioSystem::Get().silent());
    auto& source = MakeSource(audio_test::Tone(1.0));
    // A frame passes before Play to show that, with play-on-awake off, having a clip does not
    // start the source.
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Frames(6);  // 0.3 s
    EXPECT_NEAR(source.time(), 0.3, 1e-4);
    source.SetPitch(2.0f);
    Frames(4);  // 0.2 s at double speed
    EXPECT_NEAR(source.time(), 0.7, 1e-4);
    // Four more frames at double speed would reach 0.7 + 0.4 = 1.1 s, past the end of the 1 s
    // clip, so the source stops and its time goes back to 0.
    Frames(4);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
}

TEST_F(AudioSourceTest, LoopingSourceWrapsAndStopResets) {
    auto& source = MakeSource(audio_test::Tone(0.5));
    source.SetLoop(true);
    source.Play();
    // 14 frames of 0.05 s pass the 0.5 s end once, leaving 0.7 - 0.5 = 0.2 s.
    Frames(14);  // 0.7 s
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2, 1e-4);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheScene) {
    auto& source = MakeSource(nullptr, true);
    EXPECT_FALSE(source.isPlaying());  // no clip yet: nothing to play
    // Made without MakeSource, so it keeps the default play-on-awake setting; the last expectation
    // depends on that default being on.
    auto& withClip = SceneObject::Create("music").AddComponent<AudioSource>();
    EXPECT_FALSE(withClip.isPlaying());
    withClip.SetClip(audio_test::Tone(2.0));
    withClip.gameObject().SetActive(false);
    withClip.gameObject().SetActive(true);  // each enable plays again
    EXPECT_TRUE(withClip.isPlaying());
}

TEST_F(AudioSourceTest, VolumeMuteAndGroupShapeTheGain) {
    auto mixer = engine::AudioMixer::CreateDefault("Music");
    auto& source = MakeSource(audio_test::Tone(1.0));
    source.SetVolume(0.3f);
    EXPECT_FLOAT_EQ(source.volume(), 0.3f);
    EXPECT_FLOAT_EQ(source.effectiveGain(), 0.3f);
    source.SetOutputAudioMixerGroup(mixer->FindGroup("Master/Music"));
    // The source plays into Music, yet a change on its parent Master reaches it: 0.3 * 0.5 = 0.15.
    mixer->FindGroup("Master")->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source.effectiveGain(), 0.15f);
    source.SetMute(true);
    EXPECT_TRUE(source.mute());
    EXPECT_EQ(source.effectiveGain(), 0.0f);
    EXPECT_FLOAT_EQ(source.volume(), 0.3f);  // mute keeps the volume
    source.SetVolume(7.0f);
    EXPECT_EQ(source.volume(), 1.0f);
    // A NaN does not get through: the volume still reads 1, the value the upper limit left.
    source.SetVolume(std::nanf(""));
    EXPECT_EQ(source.volume(), 1.0f);
}

TEST_F(AudioSourceTest, DisablingStopsAndADisabledSourceStaysSilent) {
    auto& source = MakeSource(audio_test::Tone(1.0));
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    // Play on a disabled source has no effect, so callers need not check first.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePosition) {
    auto& source = MakeSource(audio_test::Tone(1.0));
    source.Play();
    Frames(4);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // These four frames add nothing to the 0.2 s already played, and the two after UnPause bring
    // it to 0.3 s.
    Frames(4);
    EXPECT_NEAR(source.time(), 0.2, 1e-4);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    Frames(2);
    EXPECT_NEAR(source.time(), 0.3, 1e-4);
}

TEST_F(AudioSourceTest, MinimisingTheWindowHoldsTheSoundUntilItComesBack) {
    auto& source = MakeSource(audio_test::Tone(5.0));
    source.Play();
    Frames(2);
    // Hands a made-up window event straight to the dispatcher, so no real window or SDL queue is
    // needed.
    auto window = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        engine::EventPump::Dispatch(e);
    };
    window(SDL_WINDOWEVENT_MINIMIZED);
    Frames(10);
    // Unlike Pause, the hold leaves the source reporting that it plays; only its time stands
    // still, at the 0.1 s reached before.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1, 1e-4);
    window(SDL_WINDOWEVENT_RESTORED);
    Frames(2);
    EXPECT_NEAR(source.time(), 0.2, 1e-4);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndFinishOnTheirOwn) {
    auto& source = MakeSource(nullptr);
    // There is no clip, so the playing flag here comes from the one-shot alone. Three frames make
    // 0.15 s, enough to outlast its 0.1 s.
    source.PlayOneShot(audio_test::Tone(0.1), 0.5f);
    EXPECT_TRUE(source.isPlaying());
    Frames(3);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, EmptyClipPlaysAsSilenceWithoutComplaint) {
    auto& source = MakeSource(engine::AudioClip::FromSamples("nothing", {}, 1, 8000));
    source.Play();
    Frames(3);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(engine::Log::Captured().empty());  // the loader already said why; never per frame
}

TEST_F(AudioSourceTest, SceneChangeStopsTheOldSceneButNotPersistentSources) {
    engine::SceneManager::SetBuildList({{"First", [](engine::Scene&) {}}, {"Second", [](engine::Scene&) {}}});
    engine::SceneManager::LoadScene("First");
    auto& inScene = MakeSource(audio_test::Tone(5.0));
    auto& kept = MakeSource(audio_test::Tone(5.0));
    // Must come before the second load, which destroys whatever still belongs to First.
    engine::DontDestroyOnLoad(kept.gameObject());
    inScene.Play();
    kept.Play();
    Frames(1);
    engine::SceneManager::LoadScene("Second");
    Frames(1);
    EXPECT_TRUE(kept.isPlaying());
    // The old source is checked through the count, because inScene refers to a destroyed component
    // after the load.
    EXPECT_EQ(engine::AudioSystem::Get().playingCount(), 1);
}

TEST_F(AudioSourceTest, ResetWithoutCallbacksLeavesNoDanglingSource) {
    MakeSource(audio_test::Tone(5.0)).Play();
    engine::Runtime::Reset();
    Frames(2);  // would touch a freed source if it were still registered
    EXPECT_EQ(engine::AudioSystem::Get().playingCount(), 0);
}

}  // namespace
