#include <gtest/gtest.h>

#include "engine/render/Backdrop.h"
#include "engine/render/ProceduralTextures.h"
#include "game/composition/ProcessState.h"

namespace engine {
namespace {

class ProceduralLookTest : public ::testing::Test {
protected:
    void SetUp() override { game::ResetProcessState(); }
};

// Averages red, green and blue over the image and scales from 0..255 to 0..1, skipping alpha. The
// image must hold at least one pixel of four bytes. The sum is kept in doubles so that large
// images don't lose precision.
glm::vec3 Mean(const ImageData& image) {
    glm::dvec3 sum(0.0);
    for (size_t i = 0; i < image.pixels.size(); i += 4)
        sum += glm::dvec3(image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]);
    return glm::vec3(sum / double(image.pixels.size() / 4) / 255.0);
}

// Mean colour step between neighbouring columns, and across the wrap from the last to the first.
void ColumnSteps(const ImageData& image, float& inside, float& wrap) {
    // Pixels are stored row by row, four bytes each. Converting to float before subtracting lets a
    // difference be negative until its absolute value is taken.
    auto at = [&](int x, int y, int c) { return float(image.pixels[(y * image.width + x) * 4 + c]); };
    double sumInside = 0, sumWrap = 0;
    for (int y = 0; y < image.height; ++y)
        for (int c = 0; c < 3; ++c) {
            // Columns 100 and 101 stand for the inside of the image, so it must be at least 102
            // pixels wide.
            sumInside += std::abs(at(100, y, c) - at(101, y, c));
            sumWrap += std::abs(at(image.width - 1, y, c) - at(0, y, c));
        }
    // Dividing by the height alone leaves the sum of the three channels' mean steps, for both
    // results alike.
    inside = float(sumInside / image.height);
    wrap = float(sumWrap / image.height);
}

TEST_F(ProceduralLookTest, GroundTexturesLookLikeTheirKindAndTileWithoutSeams) {
    ImageData soil = ProceduralTextures::Body(GroundBody::Soil);
    ImageData snow = ProceduralTextures::Body(GroundBody::Snow);
    ImageData rock = ProceduralTextures::Body(GroundBody::Rock);
    ImageData grass = ProceduralTextures::Top(GroundTop::Grass);
    ImageData sand = ProceduralTextures::Top(GroundTop::Sand);
    ImageData ice = ProceduralTextures::Top(GroundTop::Ice);

    glm::vec3 s = Mean(soil), w = Mean(snow), r = Mean(rock), g = Mean(grass), d = Mean(sand), i = Mean(ice);
    EXPECT_GT(s.r, s.g); EXPECT_GT(s.g, s.b);            // brown
    // The three means add up to at most 3, so 2.4 asks for an average brightness above 0.8.
    EXPECT_GT(w.r + w.g + w.b, 2.4f);                    // bright
    EXPECT_LT(std::abs(r.r - r.b), 0.08f);               // grey
    EXPECT_GT(g.g, g.r); EXPECT_GT(g.g, g.b);            // green
    EXPECT_GT(d.r, d.b + 0.2f);                          // warm
    EXPECT_GT(i.b, i.r);                                 // cold

    for (const ImageData* image : {&soil, &snow, &rock, &grass, &sand, &ice}) {
        float inside = 0, wrap = 0;
        ColumnSteps(*image, inside, wrap);
        // An inside step of 3 allows a wrap step below 8. The added 2 leaves room for very smooth
        // textures whose inside step is close to zero.
        EXPECT_LT(wrap, inside * 2.0f + 2.0f);  // the wrap is no harsher than any other step
    }
    // The top textures' alpha is a fraying mask with real variation.
    int low = 0, high = 0;
    // Starts at the fourth byte to read alpha. Values from 110 to 150 count for neither side, so a
    // flat, middling mask fails.
    for (size_t k = 3; k < grass.pixels.size(); k += 4) {
        low += grass.pixels[k] < 110;
        high += grass.pixels[k] > 150;
    }
    EXPECT_GT(low, 1000);
    EXPECT_GT(high, 1000);
}

TEST_F(ProceduralLookTest, BackdropLayersSitAtTheirDepthsAndOutreachTheTrack) {
    BackdropSettings s;
    s.xMin = 0;
    s.xMax = 100;
    std::vector<BackdropLayer> layers = Backdrop::Build(s);
    ASSERT_EQ(layers.size(), s.layerDepths.size());
    // Starts below any plausible height so that the first layer passes.
    float previousTop = -1e9f;
    for (size_t k = 0; k < layers.size(); ++k) {
        const Bounds& b = layers[k].mesh.bounds();
        EXPECT_FLOAT_EQ(layers[k].depth, s.layerDepths[k]);
        EXPECT_LT(b.min.x, s.xMin - s.layerDepths[k]);  // farther layers reach further out
        EXPECT_GT(b.max.x, s.xMax + s.layerDepths[k]);
        // Props stand around the ridge line; nothing strays into another layer's depth.
        const float slack = 6.0f + s.layerDepths[k] * 0.1f;
        // The slack grows with depth: at a depth of 40 it is 6 + 4 = 10, so the layer must end by
        // z = 50 and start beyond z = 10.
        EXPECT_LE(b.max.z, s.layerDepths[k] + slack);
        EXPECT_GT(b.min.z, s.layerDepths[k] - 30.0f);
        EXPECT_GT(b.max.y, previousTop);  // taller with distance
        previousTop = b.max.y;
    }
}

// Each layer is cut only where the layers wholly in front of it hide it: their curtains lie in
// front of all of it, and a curtain's top edge runs no higher than its own layer's ridge.
TEST_F(ProceduralLookTest, BackdropLayersHideBehindTheRidgesInFront) {
    BackdropSettings s;
    s.xMin = 0;
    s.xMax = 100;
    std::vector<BackdropLayer> layers = Backdrop::Build(s);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_TRUE(layers[0].hiddenBehind.empty());
    ASSERT_EQ(layers[1].hiddenBehind.size(), 1u);
    ASSERT_EQ(layers[2].hiddenBehind.size(), 2u);
    EXPECT_FLOAT_EQ(layers[2].hiddenBehind[0].z, layers[1].depth);  // the nearest in front first
    for (size_t k = 1; k < layers.size(); ++k)
        for (const Curtain& c : layers[k].hiddenBehind) {
            EXPECT_LT(c.z, layers[k].mesh.bounds().min.z);
            EXPECT_LE(c.bottom, layers[k].mesh.bounds().min.y);
            const BackdropLayer& front = c.z == layers[0].depth ? layers[0] : layers[1];
            ASSERT_FLOAT_EQ(c.z, front.depth);
            EXPECT_LE(c.front, front.mesh.bounds().min.z + 0.01f);
            // The ridge: the front layer's hill vertices at the layer's own depth.
            int ridgePoints = 0;
            for (const MeshVertex& v : front.mesh.vertices)
                if (v.position.z == front.depth) {
                    ++ridgePoints;
                    EXPECT_GT(v.position.y, c.top);
                    EXPECT_GE(v.position.x, c.x0);
                    EXPECT_LE(v.position.x, c.x1);
                }
            EXPECT_GT(ridgePoints, 20);
        }
}

}  // namespace
}  // namespace engine
