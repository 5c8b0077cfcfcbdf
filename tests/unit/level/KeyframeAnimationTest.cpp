/*
 * Drives keyframe playback from outside and reads the result back from the node's transform, the
 * playhead and the alpha callback. Two tests fill the clip, call Play and move time by hand with
 * Advance; the third lets engine frames drive the component, so the time scale and the active
 * state come into it. The clip must have its keys before playback is advanced.
 */
#include <gtest/gtest.h>

#include "engine/animation/KeyframeAnimation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/unit/level/LevelTestSupport.h"

namespace engine {
namespace {

class KeyframeAnimationTest : public ::testing::Test {
protected:
    void SetUp() override { game::ResetForTest(); }
};

TEST_F(KeyframeAnimationTest, InterpolatesPositionRotationAndAlpha) {
    auto& node = SceneObject::Create("Platform");
    auto& anim = node.AddComponent<KeyframeAnimation>();
    float alpha = -1.0f;
    anim.alphaTarget = [&](float a) { alpha = a; };
    anim.clip.position = {{0.0f, {0, 0, 0}}, {2.0f, {4, 2, 0}}};
    anim.clip.rotation = {{0.0f, {0, 0, 0}}, {2.0f, {0, 0, 40}}};
    anim.clip.alpha = {{0.0f, 1.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}};
    anim.Play();
    // At 1.5 s of 2 s, position and rotation are three quarters through: x = 0.75 * 4 = 3 and z =
    // 0.75 * 40 = 30. Alpha is in its second segment, halfway from 1 to 0.
    anim.Advance(1.5f);
    EXPECT_NEAR(node.transform().localPosition().x, 3.0f, 1e-5);
    EXPECT_NEAR(node.transform().localEulerAngles().z, 30.0f, 1e-3);
    EXPECT_NEAR(alpha, 0.5f, 1e-5);
    anim.Advance(5.0f);  // holds the last key and stops
    EXPECT_NEAR(alpha, 0.0f, 1e-6);
    EXPECT_FALSE(anim.isPlaying());
}

TEST_F(KeyframeAnimationTest, LoopsAndFiresTimelineEventsOncePerPass) {
    auto& node = SceneObject::Create("Pusher");
    auto& anim = node.AddComponent<KeyframeAnimation>();
    int pushes = 0;
    anim.clip.loop = true;
    anim.clip.length = 2.0f;
    anim.clip.position = {{0.0f, {0, 0, 0}}, {1.0f, {0, 3, 0}}, {2.0f, {0, 0, 0}}};
    anim.clip.events = {{1.0f, [&] { ++pushes; }}};
    anim.Play();
    anim.Advance(0.9f);
    EXPECT_EQ(pushes, 0);
    anim.Advance(0.2f);
    EXPECT_EQ(pushes, 1);
    anim.Advance(0.5f);
    EXPECT_EQ(pushes, 1);
    // The playhead runs from 1.6 to 5.6, passing the event at 3 and at 5, and wraps to 5.6 - 4 =
    // 1.6.
    anim.Advance(4.0f);  // two more passes in one long step
    EXPECT_EQ(pushes, 3);
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_NEAR(anim.playhead(), 1.6f, 1e-4);
}

TEST_F(KeyframeAnimationTest, PlaysInGameTimeAndRestartsWhenEnabledAgain) {
    auto& banner = SceneObject::Create("Banner");
    auto& anim = banner.AddComponent<KeyframeAnimation>();
    float alpha = -1.0f;
    anim.alphaTarget = [&](float a) { alpha = a; };
    anim.clip.alpha = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    Runtime::Get().StepFrame(0.5f);
    float halfway = alpha;
    Time::SetTimeScale(0.0f);
    Runtime::Get().StepFrame(0.5f);
    EXPECT_FLOAT_EQ(alpha, halfway);  // paused: no progress
    Time::SetTimeScale(1.0f);
    // No frame runs between switching on and the checks, so enabling alone must rewind the
    // playhead and write the first alpha key.
    banner.SetActive(false);
    banner.SetActive(true);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_FLOAT_EQ(anim.playhead(), 0.0f);
}

}  // namespace
}  // namespace engine
