#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameView.h"
#include "game/composition/ProcessState.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::ResetProcessState();
        SceneObject& object = SceneObject::Create("Camera");
        object.transform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<Camera>();
    }
    Camera* camera = nullptr;
    // Half of this size, (640, 360), is where a point straight ahead must land.
    const glm::vec2 screen{1280, 720};
};

// The world's +x is right and +y up on screen with the camera at negative z looking along +z.
TEST_F(CameraTest, WorldAxesAreNotMirrored) {
    glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 0}, screen);
    glm::vec3 right = camera->WorldToScreenPoint({1, 0, 0}, screen);
    glm::vec3 up = camera->WorldToScreenPoint({0, 1, 0}, screen);
    EXPECT_NEAR(centre.x, 640, 1e-3);
    EXPECT_NEAR(centre.y, 360, 1e-3);
    // z holds the distance ahead of the camera: from -10 to 0 is 10.
    EXPECT_NEAR(centre.z, 10, 1e-4);
    EXPECT_GT(right.x, centre.x);
    EXPECT_LT(up.y, centre.y);  // pixels run downwards
}

TEST_F(CameraTest, ScreenRaysHitWhatWorldToScreenShows) {
    // Turning about two axes makes the round trip sensitive to a wrong sign or rotation order,
    // which a camera looking straight ahead could hide.
    camera->transform().SetEulerAngles({12, 20, 0});
    glm::vec3 target(2, -1, 5);
    glm::vec3 pixel = camera->WorldToScreenPoint(target, screen);
    glm::vec3 origin, direction;
    camera->ScreenPointToRay({pixel.x, pixel.y}, screen, origin, direction);
    glm::vec3 toTarget = glm::normalize(target - origin);
    // A dot product of 0.99999 between unit vectors allows an angle of about a quarter of a
    // degree.
    EXPECT_GT(glm::dot(direction, toTarget), 0.99999f);
}

TEST_F(CameraTest, FrustumKeepsWhatIsAheadAndCullsWhatIsBehindOrBeside) {
    FrameView frame;
    frame.SetCamera(camera->ViewMatrix(), camera->ProjectionMatrix(screen.x / screen.y));
    EXPECT_TRUE(frame.SphereVisible({0, 0, 0}, 0.5f));
    EXPECT_FALSE(frame.SphereVisible({0, 0, -20}, 0.5f));   // behind the camera
    EXPECT_FALSE(frame.SphereVisible({100, 0, 0}, 0.5f));   // far to the side
    // 100 - 95 = 5, so the sphere's near side comes to within 5 units of the view axis.
    EXPECT_TRUE(frame.SphereVisible({100, 0, 0}, 95.0f));   // but big enough to reach into view
    EXPECT_NEAR(frame.cameraPosition.z, -10.0f, 1e-4f);
}

TEST_F(CameraTest, MainCameraPrefersTheTagThenTheLowestDepth) {
    SceneObject& second = SceneObject::Create("Second");
    Camera& other = second.AddComponent<Camera>();
    other.depth = -1;
    EXPECT_EQ(Camera::main(), &other);
    // The tag has to win even though the other camera still has the lower depth.
    camera->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), camera);
    second.SetActive(false);
    camera->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
