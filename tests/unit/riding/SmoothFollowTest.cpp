#include <gtest/gtest.h>

#include "engine/core/Presentation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/core/RenderPose.h"
#include "game/riding/CameraFollow2D.h"
#include "game/riding/SmoothFollow.h"
#include "tests/unit/level/LevelTestSupport.h"

namespace game {
namespace {

class SmoothFollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetForTest();
        cameraObject = &engine::SceneObject::Create("Main Camera");
        camera = &cameraObject->AddComponent<SmoothFollow>();
        targetObject = &engine::SceneObject::Create("Bike");
        // The expected positions in the tests are worked out from this point.
        targetObject->transform().SetPosition({10, 2, 0});
    }
    engine::SceneObject* cameraObject = nullptr;
    SmoothFollow* camera = nullptr;
    engine::SceneObject* targetObject = nullptr;
};

TEST_F(SmoothFollowTest, RegistersAsAgentAndStartsFromAFixedPose) {
    // Holds as soon as the component is added, with no frame run.
    EXPECT_EQ(SmoothFollow::Agent.Get(), camera);
    // Moves the camera at once, before any frame. The y of 3 checked here is also the starting
    // height of the damping test.
    camera->SetTarget(&targetObject->transform());
    glm::vec3 p = cameraObject->transform().position();
    EXPECT_NEAR(p.x, 15.0f, 1e-4);
    EXPECT_NEAR(p.y, 3.0f, 1e-4);
    EXPECT_NEAR(p.z, 5.0f, 1e-4);
    EXPECT_NEAR(cameraObject->transform().eulerAngles().x, 16.0f, 1e-3);
}

TEST(SmoothFollowMath, TurnsTheShortWayRound) {
    // The raw difference of 350 exceeds half a turn, so 360 is taken off, giving -10. From 350 to
    // 10 it is -340, which becomes 20. An exact half turn stays positive.
    EXPECT_FLOAT_EQ(SmoothFollow::DeltaAngle(0.0f, 350.0f), -10.0f);
    EXPECT_FLOAT_EQ(SmoothFollow::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(SmoothFollow::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(SmoothFollow::DeltaAngle(90.0f, 90.0f), 0.0f);
}

TEST_F(SmoothFollowTest, ALongFrameJumpsStraightToTheWantedHeightAndDistance) {
    camera->distance = 7.0f;
    camera->height = 2.0f;
    camera->SetTarget(&targetObject->transform());
    engine::Runtime::Get().StepFrame(1.0f);  // damping factors 2 and 3 both exceed 1
    glm::vec3 p = cameraObject->transform().position();
    // x matches the bike, y is 2 + 2 = 4 and z is 0 - 7 = -7, so the camera stands straight behind
    // it.
    EXPECT_NEAR(p.x, 10.0f, 1e-3);
    EXPECT_NEAR(p.y, 4.0f, 1e-3);
    EXPECT_NEAR(p.z, -7.0f, 1e-3);
    // Looking at the bike: its forward points from the camera to the target.
    glm::vec3 toTarget = glm::normalize(targetObject->transform().position() - p);
    // For unit vectors, a dot product above 0.999 means less than about 2.6 degrees apart.
    EXPECT_GT(glm::dot(cameraObject->transform().forward(), toTarget), 0.999f);
}

TEST_F(SmoothFollowTest, HeightIsDampedAndAGoneTargetIsLeftAlone) {
    camera->SetTarget(&targetObject->transform());
    engine::Runtime::Get().StepFrame(0.1f);
    // From y = 3 toward 2 + 5 = 7 by 2 x 0.1 of the difference.
    EXPECT_NEAR(cameraObject->transform().position().y, 3.0f + 4.0f * 0.2f, 1e-3);
    engine::Destroy(*targetObject);
    // One frame passes before the position is noted, so the comparison covers a frame that begins
    // with the target already gone.
    engine::Runtime::Get().StepFrame(0.1f);
    glm::vec3 held = cameraObject->transform().position();
    engine::Runtime::Get().StepFrame(0.1f);
    EXPECT_EQ(cameraObject->transform().position(), held);
    EXPECT_EQ(camera->target(), nullptr);
}

TEST_F(SmoothFollowTest, WhereNoOneWatchesTheFramesTheCameraStaysWhereItWasSet) {
    camera->SetTarget(&targetObject->transform());
    glm::vec3 set = cameraObject->transform().position();
    engine::Presentation::SetWatched(false);
    engine::Runtime::Get().StepFrame(1.0f);
    EXPECT_EQ(cameraObject->transform().position(), set);
    engine::Presentation::SetWatched(true);
    engine::Runtime::Get().StepFrame(1.0f);
    EXPECT_NE(cameraObject->transform().position(), set);
}

TEST_F(SmoothFollowTest, ViewsOfDeathAndRespawn) {
    camera->DeathCameraSetup();
    EXPECT_EQ(camera->distance, 2.0f);
    EXPECT_EQ(camera->height, 7.0f);
    // Restores 7 and 2, which is not the height of 5 that a new camera uses in the damping test.
    camera->ResetDeathCameraSetup();
    EXPECT_EQ(camera->distance, 7.0f);
    EXPECT_EQ(camera->height, 2.0f);
}

TEST_F(SmoothFollowTest, FlatCameraCopiesXAndYAndKeepsItsDepth) {
    auto& flat = engine::SceneObject::Create("Flat Camera");
    flat.transform().SetPosition({0, 0, -12});
    auto& follow = flat.AddComponent<CameraFollow2D>();
    follow.SetTarget(&targetObject->transform());
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    // Reached exactly after one short frame, so this camera has no damping. Its own z of -12 is
    // kept.
    EXPECT_EQ(flat.transform().position(), glm::vec3(10, 2, -12));
}

// The bike is drawn between physics steps, off its Transform; a camera that aimed at the
// Transform would shake against the bike on screen. Both cameras must aim where it is drawn.
class DrawnAhead : public engine::RenderPoseSource {
public:
    // Objects are matched by address. While this is null no object matches, and for any other
    // object the source returns false and supplies no pose.
    const engine::SceneObject* bike = nullptr;
    glm::vec3 offset{0.4f, 0.3f, 0.0f};
    bool InterpolatedPose(const engine::SceneObject& object, float, engine::RenderPose& out) const override {
        if (&object != bike) return false;
        out.position = object.transform().position() + offset;
        out.rotation = object.transform().rotation();
        return true;
    }
};

TEST_F(SmoothFollowTest, CamerasAimAtTheInterpolatedPoseTheBikeIsDrawnAt) {
    DrawnAhead source;
    source.bike = targetObject;
    // Hands out the address of a local variable, so it has to be withdrawn before the test ends.
    engine::RenderPoses::SetSource(&source);
    const glm::vec3 drawn = targetObject->transform().position() + source.offset;

    auto& lens = cameraObject->AddComponent<engine::Camera>();
    camera->distance = 7.0f;
    camera->height = 2.0f;
    camera->SetTarget(&targetObject->transform());
    // A full second removes the damping, so the camera reaches its place in one frame: x = 10.4
    // and y = 2.3 + 2 = 4.3.
    engine::Runtime::Get().StepFrame(1.0f);
    glm::vec3 p = cameraObject->transform().position();
    EXPECT_NEAR(p.x, drawn.x, 1e-3);
    EXPECT_NEAR(p.y, drawn.y + 2.0f, 1e-3);
    // A point appears in the middle of a 1280 x 720 screen when the camera looks straight at it.
    // Aiming at the Transform instead would put the drawn bike off centre.
    const glm::vec3 onScreen = lens.WorldToScreenPoint(drawn, {1280, 720});
    EXPECT_NEAR(onScreen.x, 640.0f, 0.05f);
    EXPECT_NEAR(onScreen.y, 360.0f, 0.05f);

    auto& flat = engine::SceneObject::Create("Flat Camera");
    flat.transform().SetPosition({0, 0, -12});
    flat.AddComponent<CameraFollow2D>().SetTarget(&targetObject->transform());
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    EXPECT_EQ(flat.transform().position(), glm::vec3(drawn.x, drawn.y, -12));
    // The checks above are EXPECTs, which do not leave the test on failure, so this line is still
    // reached and no dangling pointer stays behind.
    engine::RenderPoses::SetSource(nullptr);
}

}  // namespace
}  // namespace game
