/*
 * Checks the riding rules as free functions, with no scene or physics: merging input sources,
 * detecting flips, limiting engine pitch and easing the lean. Values go in as arguments and
 * results are compared with worked numbers. Flip detection is the one rule here with memory
 * between calls, and its caller holds that memory in a flag.
 */
#include <gtest/gtest.h>

#include "game/riding/MotorcycleRules.h"

namespace game {
namespace {

TEST(MotorcycleRules, MergesEverySourceIntoFourBooleans) {
    struct Case {
        const char* what;
        MotorcycleInputSources in;
        bool accelerate, brake, left, right, any;
    };
    MotorcycleInputSources none;
    // Starts from a default struct and applies one change, so a case names just the sources it
    // switches on.
    auto with = [](auto change) { MotorcycleInputSources s; change(s); return s; };
    // The booleans follow the order of the fields above. The last one covers steering alone, so
    // throttle and brake leave it false. Opposite inputs do not cancel: a left button with a right
    // tilt gives both left and right. A partial axis value such as -0.2 already counts as a full
    // left.
    const Case cases[] = {
        {"nothing", none, false, false, false, false, false},
        {"axis right", with([](auto& s) { s.horizontal = 1; }), false, false, false, true, true},
        {"axis left", with([](auto& s) { s.horizontal = -0.2f; }), false, false, true, false, true},
        {"axis up", with([](auto& s) { s.vertical = 1; }), true, false, false, false, false},
        {"axis down", with([](auto& s) { s.vertical = -1; }), false, true, false, false, false},
        {"pad button 2 throttles", with([](auto& s) { s.joystickButton2 = true; }), true, false, false, false, false},
        {"pad button 1 brakes", with([](auto& s) { s.joystickButton1 = true; }), false, true, false, false, false},
        {"touch throttle and brake", with([](auto& s) { s.throttleTouched = s.brakeTouched = true; }), true, true,
         false, false, false},
        {"left button with right tilt", with([](auto& s) { s.leftTouched = s.tiltRight = true; }), false, false,
         true, true, true},
        {"tilt left", with([](auto& s) { s.tiltLeft = true; }), false, false, true, false, true},
    };
    for (const auto& c : cases) {
        MotorcycleInput out = MergeMotorcycleInput(c.in);
        EXPECT_EQ(out.accelerate, c.accelerate) << c.what;
        EXPECT_EQ(out.brake, c.brake) << c.what;
        EXPECT_EQ(out.left, c.left) << c.what;
        EXPECT_EQ(out.right, c.right) << c.what;
        EXPECT_EQ(out.leftOrRight, c.any) << c.what;
    }
}

// Feeds a sequence of frame angles and returns what was scored.
std::vector<FlipKind> Ride(std::initializer_list<float> angles) {
    // Declared outside the loop so that arming at one angle lasts into later frames. Results of
    // None are dropped, leaving the scored flips in order.
    bool armed = false;
    std::vector<FlipKind> scored;
    for (float z : angles)
        if (FlipKind f = StepFlip(z, armed); f != FlipKind::None) scored.push_back(f);
    return scored;
}

TEST(MotorcycleRules, FlipNeedsTheArmingWindowAndScoresOncePerArming) {
    using F = FlipKind;
    // 215 arms, 300 is still short of the scoring range, and 330 lies above 320 and scores a back
    // flip.
    EXPECT_EQ(Ride({0, 90, 180, 215, 300, 330}), (std::vector<F>{F::Back}));
    // The other direction: 215 arms, 100 does nothing, and 20 lies below 30 and scores a front
    // flip.
    EXPECT_EQ(Ride({350, 270, 215, 100, 20}), (std::vector<F>{F::Front}));
    // Skipping the 10-degree window in one frame scores nothing.
    EXPECT_TRUE(Ride({180, 225, 330, 10}).empty());
    // The bounds themselves do not score.
    EXPECT_TRUE(Ride({215, 320, 30}).empty());
    // One arming, one flip: passing 330 twice without re-arming scores once.
    EXPECT_EQ(Ride({215, 330, 10, 330}), (std::vector<F>{F::Back}));
    // Passing 215 again arms a second time, so the same exit angle scores twice.
    EXPECT_EQ(Ride({215, 330, 215, 330}), (std::vector<F>{F::Back, F::Back}));
}

TEST(MotorcycleRules, EnginePitchStaysInsideItsRange) {
    EXPECT_FLOAT_EQ(ControlledEnginePitch(1.0f, true, 0.0f, 60.0f, 0.02f), 1.0f);
    EXPECT_FLOAT_EQ(ControlledEnginePitch(1.0f, true, 60.0f * 60.0f, 60.0f, 0.02f), 1.8f);
    // Without throttle, 0.1 s takes a pitch of 1.0 down to 0.8, but one already at the floor of
    // 0.5 stays there.
    EXPECT_FLOAT_EQ(ControlledEnginePitch(0.5f, false, 0.0f, 60.0f, 0.1f), 0.5f);
    EXPECT_FLOAT_EQ(ControlledEnginePitch(1.0f, false, 0.0f, 60.0f, 0.1f), 0.8f);
    EXPECT_FLOAT_EQ(DecayedEnginePitch(0.51f, 1.0f), 0.5f);
    // No time passes, so nothing decays, yet a value above the range is still brought down to 1.8.
    EXPECT_FLOAT_EQ(DecayedEnginePitch(3.0f, 0.0f), 1.8f);
}

TEST(MotorcycleRules, LeanMovesAFractionOfTheRemainingDifference) {
    glm::vec3 from(0.0f), goal(1.0f, -2.0f, 0.0f);
    // The fraction is speed times time, 2 x 0.1 = 0.2, applied to each component: 0.2 of 1 and 0.2
    // of -2.
    glm::vec3 step = LeanToward(from, goal, 2.0f, 0.1f);
    EXPECT_FLOAT_EQ(step.x, 0.2f);
    EXPECT_FLOAT_EQ(step.y, -0.4f);
    // A huge frame lands exactly on the goal, never past it.
    glm::vec3 jump = LeanToward(from, goal, 2.0f, 5.0f);
    // 2 x 5 = 10 would overshoot tenfold, so the fraction has to be capped at 1.
    EXPECT_EQ(jump, goal);
}

}  // namespace
}  // namespace game
