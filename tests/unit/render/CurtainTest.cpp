#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Curtain.h"

namespace engine {
namespace {

// A camera at `eye` looking along +z (left-handed, as the engine's cameras), 50 degrees, 16:9.
FrameView ViewFrom(glm::vec3 eye) {
    FrameView frame;
    frame.SetCamera(glm::lookAtLH(eye, eye + glm::vec3(0, 0, 1), {0, 1, 0}),
                    glm::perspectiveLH_NO(glm::radians(50.0f), 16.0f / 9.0f, 0.3f, 600.0f));
    return frame;
}

Curtain Hills() {
    Curtain c;
    c.x0 = -100;
    c.x1 = 100;
    c.bottom = -30;
    c.top = 1;
    c.z = 20;
    c.front = 15;
    return c;
}

float Side(glm::vec4 plane, glm::vec3 p) { return glm::dot(plane, glm::vec4(p, 1.0f)); }

// Behind the curtain, what is seen below its top edge is cut and what shows above it is kept; the
// boundary is the line of sight over the edge.
TEST(CurtainTest, CutsWhatTheTopEdgeHidesAndKeepsWhatShowsAboveIt) {
    const glm::vec3 eye(3, 4, -7);
    glm::vec4 plane;
    ASSERT_TRUE(Hills().ClipPlane(ViewFrom(eye), plane));
    const glm::vec3 edge(10, 1, 20), sight = edge - eye;
    EXPECT_NEAR(Side(plane, edge + sight * 2.0f), 0.0f, 1e-3f);  // on the line of sight, farther on
    EXPECT_LT(Side(plane, edge + sight * 2.0f - glm::vec3(0, 0.5f, 0)), 0.0f);
    EXPECT_GT(Side(plane, edge + sight * 2.0f + glm::vec3(0, 0.5f, 0)), 0.0f);
    EXPECT_LT(Side(plane, {-40, -20, 90}), 0.0f);  // a far hill's foot
    EXPECT_GT(Side(plane, {-40, 30, 90}), 0.0f);   // and its top
}

// Nothing is cut when the camera could see past the curtain: from behind it or inside its walls,
// from below its foot, beyond its ends, or so far back that the view is wider than it.
TEST(CurtainTest, CutsNothingWhenTheViewCouldPassTheCurtain) {
    struct Case {
        const char* what;
        glm::vec3 eye;
        float x0, x1;
    };
    const Case cases[] = {
        {"behind the curtain", {0, 4, 25}, -100, 100},
        {"between its walls and its ridge", {0, 4, 17}, -100, 100},
        {"below its foot", {0, -40, -7}, -100, 100},
        {"beyond its end", {120, 4, -7}, -100, 100},
        {"its end in view", {90, 4, -7}, -100, 100},
        {"a curtain narrower than the view", {0, 4, -7}, -10, 10},
    };
    for (const Case& c : cases) {
        Curtain curtain = Hills();
        curtain.x0 = c.x0;
        curtain.x1 = c.x1;
        glm::vec4 plane;
        EXPECT_FALSE(curtain.ClipPlane(ViewFrom(c.eye), plane)) << c.what;
    }
}

}  // namespace
}  // namespace engine
