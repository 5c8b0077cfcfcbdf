#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/TerrainStrip.h"

namespace engine {
namespace {

bool SameGeometry(const Mesh& a, const Mesh& b) {
    if (a.vertices.size() != b.vertices.size() || a.indices != b.indices) return false;
    for (size_t i = 0; i < a.vertices.size(); ++i) {
        const MeshVertex &x = a.vertices[i], &y = b.vertices[i];
        if (x.position != y.position || x.normal != y.normal || x.uv != y.uv || x.color != y.color) return false;
    }
    return true;
}

TerrainStripSettings Hill() {
    TerrainStripSettings settings;
    settings.points = {{0.0f, 0.0f}, {4.0f, 1.5f}, {9.0f, 0.5f}, {14.0f, 2.0f}};
    return settings;
}

// A mesh that keeps its geometry in GL alone lets the CPU copy go after the upload, still tells
// its size and bounds, and builds the same geometry again when asked.
TEST(MeshCpuCopyTest, DropsAfterUploadAndBuildsTheSameAgain) {
    const TerrainStripSettings hill = Hill();
    const Mesh reference = TerrainStrip::BuildParts(hill).edge;
    ASSERT_FALSE(reference.indices.empty());

    Mesh mesh = TerrainStrip::BuildParts(hill).edge;
    int remakes = 0;
    mesh.KeepOnlyOnGpu([&](Mesh& out) {
        ++remakes;
        out = TerrainStrip::BuildParts(hill).edge;
    });
    EXPECT_TRUE(SameGeometry(mesh, reference)) << "nothing goes before the upload";
    mesh.UploadDone();
    EXPECT_TRUE(mesh.cpuCopyDropped());
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_EQ(mesh.vertices.capacity(), 0u);
    EXPECT_EQ(mesh.vertexCount(), reference.vertices.size());
    EXPECT_EQ(mesh.indexCount(), reference.indices.size());
    EXPECT_EQ(mesh.triangleCount(), reference.triangleCount());
    EXPECT_EQ(mesh.bounds().min, reference.bounds().min);
    EXPECT_EQ(mesh.bounds().max, reference.bounds().max);

    mesh.Restore();
    EXPECT_EQ(remakes, 1);
    EXPECT_FALSE(mesh.cpuCopyDropped());
    EXPECT_TRUE(SameGeometry(mesh, reference));
    mesh.Restore();
    EXPECT_EQ(remakes, 1) << "a mesh that holds its copy is not built again";
    // Uploaded again (a new GL context), it lets the copy go again.
    mesh.UploadDone();
    EXPECT_TRUE(mesh.cpuCopyDropped());
}

// Meshes that never asked keep their copy; copies of one that asked keep theirs.
TEST(MeshCpuCopyTest, OnlyTheMeshThatAskedLetsGo) {
    Mesh plain = MeshShapes::Box({1.0f, 2.0f, 3.0f});
    const size_t vertices = plain.vertices.size();
    plain.UploadDone();
    EXPECT_FALSE(plain.cpuCopyDropped());
    EXPECT_EQ(plain.vertices.size(), vertices);

    Mesh asked = MeshShapes::Box({1.0f, 2.0f, 3.0f});
    asked.KeepOnlyOnGpu([](Mesh& out) { out = MeshShapes::Box({1.0f, 2.0f, 3.0f}); });
    Mesh copy = asked;
    copy.UploadDone();
    EXPECT_FALSE(copy.cpuCopyDropped());
    EXPECT_EQ(copy.vertices.size(), vertices);
}

}  // namespace
}  // namespace engine
