#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/TerrainStrip.h"
#include "game/composition/ProcessState.h"

namespace engine {
namespace {

class MeshShapesTest : public ::testing::Test {
protected:
    void SetUp() override { game::ResetProcessState(); }
};

// Every triangle must wind counter-clockwise about its outward direction (the renderer culls
// on that), and its vertex normals must agree with the winding.
void ExpectOutwardWinding(const Mesh& mesh, const char* what, bool convex = true) {
    ASSERT_FALSE(mesh.indices.empty()) << what;
    ASSERT_EQ(mesh.indices.size() % 3, 0u) << what;
    const glm::vec3 centre = mesh.bounds().center();
    int wrong = 0, disagree = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(n) < 1e-7f) continue;  // degenerate pole triangles
        glm::vec3 mid = (a.position + b.position + c.position) / 3.0f;
        if (convex && glm::dot(n, mid - centre) <= 0.0f) ++wrong;
        if (glm::dot(n, a.normal + b.normal + c.normal) <= 0.0f) ++disagree;
    }
    EXPECT_EQ(wrong, 0) << what << ": triangles facing inward";
    EXPECT_EQ(disagree, 0) << what << ": normals against the winding";
}

TEST_F(MeshShapesTest, PrimitivesFaceOutwardAndHaveTheAskedSize) {
    struct Case {
        const char* name;
        Mesh mesh;
        glm::vec3 size;
    };
    Case cases[] = {
        {"box", MeshShapes::Box({2, 1, 0.5f}), {2, 1, 0.5f}},
        {"cylinder", MeshShapes::Cylinder(0.5f, 3.0f, 16), {1, 3, 1}},
        {"sphere", MeshShapes::Sphere(0.75f, 16, 8), {1.5f, 1.5f, 1.5f}},
        {"faceted sphere", MeshShapes::Sphere(1.0f, 7, 4, true), {2, 2, 2}},
        {"capsule", MeshShapes::Capsule(0.25f, 2.0f, 12), {0.5f, 2.0f, 0.5f}},
        {"cone", MeshShapes::Cone(1.0f, 2.0f, 8), {2, 2, 2}},
    };
    for (Case& c : cases) {
        ExpectOutwardWinding(c.mesh, c.name);
        glm::vec3 extent = c.mesh.bounds().max - c.mesh.bounds().min;
        // Polygons inscribed in circles come a little short of the diameter on some axes.
        EXPECT_NEAR(extent.x, c.size.x, c.size.x * 0.05f) << c.name;
        EXPECT_NEAR(extent.y, c.size.y, 1e-4f) << c.name;
        EXPECT_NEAR(extent.z, c.size.z, c.size.z * 0.05f) << c.name;
    }
}

TEST_F(MeshShapesTest, AppendMovesPartsAndTurnsTheirNormals) {
    Mesh model;
    model.Append(MeshShapes::Box({1, 1, 1}), glm::translate(glm::mat4(1.0f), {10, 0, 0}));
    glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1));
    model.Append(MeshShapes::Cylinder(0.5f, 2.0f, 8), turned, glm::vec4(0.5f));
    EXPECT_NEAR(model.bounds().max.x, 10.5f, 1e-5f);
    EXPECT_NEAR(model.bounds().min.x, -1.0f, 1e-5f);  // the cylinder now lies along x
    ExpectOutwardWinding(model, "composite", false);  // normals still agree with the winding
    const MeshVertex& tinted = model.vertices.back();
    EXPECT_EQ(tinted.color.r, 128);  // 255 * 0.5, rounded
}

TEST_F(MeshShapesTest, TerrainStripHasAFrontBodyAndAGrassyTop) {
    TerrainStripSettings s;
    s.points = {{0, 0}, {5, 2}, {10, 1}, {15, 3}};
    s.depthBelow = 6.0f;
    Mesh m = TerrainStrip::Build(s);
    ExpectOutwardWinding(m, "terrain");
    EXPECT_FLOAT_EQ(m.bounds().min.y, -6.0f);
    EXPECT_FLOAT_EQ(m.bounds().max.y, 3.0f);
    EXPECT_FLOAT_EQ(m.bounds().min.z, s.frontZ);
    EXPECT_FLOAT_EQ(m.bounds().max.z, s.backZ);

    TerrainProfile profile(s.points);
    int frontBody = 0, edgeOrTop = 0;
    for (const MeshVertex& v : m.vertices) {
        if (v.normal.z < -0.99f && v.color.a == 0) ++frontBody;
        if (v.color.a == 255) {
            ++edgeOrTop;
            // The top texture lies only on the riding surface itself.
            EXPECT_NEAR(v.position.y, profile.HeightAt(v.position.x), 1e-4f);
        }
    }
    EXPECT_GT(frontBody, 0);
    EXPECT_EQ(edgeOrTop, 4 * 3);  // per point: the lip's top row and the surface's two edges
}

TEST_F(MeshShapesTest, TerrainProfileInterpolatesAndClampsAndBadInputIsLogged) {
    TerrainProfile profile({{10, 4}, {0, 0}, {20, 0}});  // unsorted input is fine
    EXPECT_FLOAT_EQ(profile.HeightAt(5), 2.0f);
    EXPECT_FLOAT_EQ(profile.HeightAt(15), 2.0f);
    EXPECT_FLOAT_EQ(profile.HeightAt(-100), 0.0f);
    EXPECT_FLOAT_EQ(profile.HeightAt(100), 0.0f);
    glm::vec2 n = profile.NormalAt(5);
    EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
    EXPECT_LT(n.x, 0.0f);  // uphill to the right leans the normal left
    EXPECT_GT(n.y, 0.0f);

    TerrainStripSettings one;
    one.points = {{0, 0}};
    EXPECT_TRUE(TerrainStrip::Build(one).indices.empty());
    EXPECT_TRUE(Log::Contains("at least two points"));
}

}  // namespace
}  // namespace engine
