#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/RenderPose.h"
#include "engine/render/UIDrawListProvider.h"

namespace engine {
namespace {

struct TaggedProvider : UIDrawListProvider {
    explicit TaggedProvider(float tag) : tag(tag) {}
    // Appends to the list and leaves what is already there, so several providers can fill one list
    // in turn.
    void BuildUIDrawList(UIDrawList& out, int, int) override {
        UIQuad quad;
        quad.color = {tag, 0, 0, 1};
        out.quads.push_back(quad);
    }
    float tag;
};

class RenderHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        UIDrawListProviders::Clear();
        RenderPoses::SetSource(nullptr);
    }
    // The tests register addresses of local variables, which are gone once the test body returns.
    // Clearing here keeps those pointers from reaching the next test.
    void TearDown() override {
        UIDrawListProviders::Clear();
        RenderPoses::SetSource(nullptr);
    }
};

TEST_F(RenderHooksTest, ProvidersComeInOrderThenRegistrationAndReAddMoves) {
    TaggedProvider hud(1), popup(2), cheats(3), debug(4);
    UIDrawListProviders::Add(&popup, 10);
    UIDrawListProviders::Add(&hud, 0);
    // Shares order 10 with popup and was added later, so it must come after it.
    UIDrawListProviders::Add(&cheats, 10);
    UIDrawListProviders::Add(&debug, -5);
    EXPECT_EQ(UIDrawListProviders::InOrder(),
              (std::vector<UIDrawListProvider*>{&debug, &hud, &popup, &cheats}));
    // Adding a known provider gives it a new order number: debug goes from first at -5 to last at
    // 20.
    UIDrawListProviders::Add(&debug, 20);  // moves, never doubles
    UIDrawListProviders::Remove(&popup);
    EXPECT_EQ(UIDrawListProviders::InOrder(), (std::vector<UIDrawListProvider*>{&hud, &cheats, &debug}));
}

// A stand-in for the physics module: poses for the objects it knows, blended by alpha.
struct FakePhysicsPoses : RenderPoseSource {
    std::map<const SceneObject*, std::pair<glm::vec3, glm::vec3>> bodies;  // previous, last position
    // Returning false leaves out untouched and tells the caller that the object is unknown, so its
    // Transform is used.
    bool InterpolatedPose(const SceneObject& object, float alpha, RenderPose& out) const override {
        auto it = bodies.find(&object);
        if (it == bodies.end()) return false;
        out.position = glm::mix(it->second.first, it->second.second, alpha);
        return true;
    }
};

// glm matrices are stored by column, and the fourth column holds the translation.
glm::vec3 Origin(const glm::mat4& m) { return glm::vec3(m[3]); }

TEST_F(RenderHooksTest, DrawMatrixUsesTheSourceForBodiesAndTheirChildren) {
    SceneObject& frame = SceneObject::Create("Frame");
    SceneObject& wheel = SceneObject::Create("Wheel", &frame.transform());
    SceneObject& flag = SceneObject::Create("Flag");
    frame.transform().SetPosition({10, 0, 0});
    wheel.transform().SetLocalPosition({1, -0.5f, 0});
    flag.transform().SetPosition({3, 4, 5});

    // No source: the Transform.
    EXPECT_EQ(Origin(RenderPoses::DrawMatrix(wheel.transform())), glm::vec3(11, -0.5f, 0));

    FakePhysicsPoses poses;
    // These positions are far from the frame's Transform at x = 10, so the result shows which of
    // the two was used.
    poses.bodies[&frame] = {{0, 0, 0}, {2, 0, 0}};
    RenderPoses::SetSource(&poses);
    Time::SetInterpolationAlpha(0.25f);
    // A quarter of the way from 0 to 2 is 0.5.
    EXPECT_NEAR(Origin(RenderPoses::DrawMatrix(frame.transform())).x, 0.5f, 1e-5f);
    // The wheel is not in the map itself. Its local offset of 1 is added to its parent's
    // interpolated 0.5, not to the parent's Transform, which would give 11.
    EXPECT_NEAR(Origin(RenderPoses::DrawMatrix(wheel.transform())).x, 1.5f, 1e-5f);  // follows its body
    EXPECT_EQ(Origin(RenderPoses::DrawMatrix(flag.transform())), glm::vec3(3, 4, 5));  // unknown: Transform
}

}  // namespace
}  // namespace engine
