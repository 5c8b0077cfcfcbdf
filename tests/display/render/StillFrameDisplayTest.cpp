// A screen where nothing moves is not drawn again, and is drawn at once when something changes:
// the window then shows the new picture, and a screenshot of a skipped frame is still right.
#include <memory>
#include <vector>

#include "display/render/DisplayFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"

namespace engine::testing {
namespace {

class StillFrameDisplayTest : public DisplayTest {};

TEST_F(StillFrameDisplayTest, OnlyFramesWithSomethingNewAreDrawn) {
    SceneObject* box = nullptr;
    std::vector<int> drawn;
    int frame = 0;
    AppOptions options;
    options.width = 320;
    options.height = 180;
    options.vsync = false;
    options.frames = 20;
    options.fixedDelta = 1.0f / 60.0f;
    options.screenshotPath = std::string(SKARVELO_TEST_OUTPUT_DIR) + "/render/still-frames.png";
    options.onStarted = [&] {
        SceneObject& camera = SceneObject::Create("Camera");
        camera.transform().SetPosition({0, 0, -10});
        camera.AddComponent<Camera>();
        box = &SceneObject::Create("Box");
        auto material = std::make_shared<Material>("Box", glm::vec4(1, 0, 0, 1));
        material->shading = Shading::Unlit;
        box->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshShapes::Box({2, 2, 2})), material);
    };
    options.onFrameDone = [&](double) {
        if (AppLoop::renderer()->presented()) drawn.push_back(frame);
        if (++frame == 10) box->transform().SetPosition({4, 0, 0});  // seen in frame 10
    };
    ASSERT_EQ(AppLoop::Run(options), 0);
    // The first frame, the one after the move, and the last, which the screenshot had drawn.
    EXPECT_EQ(drawn, (std::vector<int>{0, 10, 19}));
    bool ok = false;
    ImageData shot = ImageFile::LoadPng(options.screenshotPath, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Pixel(shot, 160 + 60, 90), glm::ivec3(255, 0, 0));  // the box where it moved to
    EXPECT_NE(Pixel(shot, 160, 90), glm::ivec3(255, 0, 0));
}

}  // namespace
}  // namespace engine::testing
