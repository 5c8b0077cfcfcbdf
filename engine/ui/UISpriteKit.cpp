#include "engine/ui/UISpriteKit.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/ui/VectorRaster.h"

namespace engine {

namespace {

using namespace vector;

// Clamping t makes pixels outside a gradient's span take the end colour instead of overshooting
// it.
glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

void PaintPanel(VectorImage& img) {
    auto body = [](glm::vec2 p) { return RoundedBox(p, {64, 64}, {62, 62}, 30); };
    img.Fill(body, [](glm::vec2 p) { return Mix({1, 1, 1, 1}, {0.93f, 0.94f, 0.97f, 1}, p.y / 128.0f); });
    // A thin light rim on top reads as a bevel.
    img.Fill([&](glm::vec2 p) { return std::max(body(p), -(RoundedBox(p, {64, 65.5f}, {60, 60.5f}, 28))); },
             glm::vec4(1, 1, 1, 0.9f));
}

void PaintPanelShadow(VectorImage& img) {
    img.Shadow([](glm::vec2 p) { return RoundedBox(p, {64, 64}, {40, 40}, 24); }, {0, 0, 0, 0.45f}, 22);
}

void PaintButton(VectorImage& img) {
    // A darker lip under the face gives the button depth; the face carries a soft gradient.
    img.Fill([](glm::vec2 p) { return RoundedBox(p, {64, 66}, {60, 58}, 28); }, glm::vec4(0.62f, 0.64f, 0.70f, 1));
    img.Fill([](glm::vec2 p) { return RoundedBox(p, {64, 60}, {60, 56}, 28); },
             [](glm::vec2 p) { return Mix({1, 1, 1, 1}, {0.86f, 0.88f, 0.92f, 1}, (p.y - 4) / 112.0f); });
    img.Fill([](glm::vec2 p) { return RoundedBox(p, {64, 34}, {50, 22}, 20); }, glm::vec4(1, 1, 1, 0.35f));
}

void PaintBar(VectorImage& img) {
    img.Fill([](glm::vec2 p) { return RoundedBox(p, {32, 16}, {31, 15}, 15); }, glm::vec4(1));
}

void PaintCircle(VectorImage& img) {
    img.Fill([](glm::vec2 p) { return vector::Circle(p, {64, 64}, 62); }, glm::vec4(1));
}

void PaintRing(VectorImage& img) {
    img.Fill([](glm::vec2 p) { return std::abs(vector::Circle(p, {64, 64}, 54)) - 9; }, glm::vec4(1));
}

void PaintKnob(VectorImage& img) {
    img.Shadow([](glm::vec2 p) { return vector::Circle(p, {48, 52}, 34); }, {0, 0, 0, 0.35f}, 10);
    img.Fill([](glm::vec2 p) { return vector::Circle(p, {48, 47}, 36); },
             [](glm::vec2 p) { return Mix({1, 1, 1, 1}, {0.85f, 0.87f, 0.92f, 1}, (p.y - 11) / 72.0f); });
}

void DrawPadlockBody(VectorImage& img) {
    img.Fill([](glm::vec2 p) { return RoundedBox(p, {64, 84}, {40, 32}, 10); },
             [](glm::vec2 p) { return Mix({1.0f, 0.82f, 0.30f, 1}, {0.88f, 0.58f, 0.10f, 1}, (p.y - 52) / 64.0f); });
    // The min of two distances is their union, here a round hole over a slot. Cut clears what is
    // already painted, so it has to follow the body's Fill.
    img.Cut([](glm::vec2 p) { return std::min(vector::Circle(p, {64, 78}, 8), RoundedBox(p, {64, 92}, {3.5f, 10}, 3)); });
}

void PaintLock(VectorImage& img) {
    img.Fill([](glm::vec2 p) {
        float ring = std::abs(vector::Circle(p, {64, 46}, 24)) - 7;
        return std::max(ring, p.y - 56);   // the arch of the shackle...
    }, glm::vec4(0.80f, 0.82f, 0.86f, 1));
    img.Fill([](glm::vec2 p) { return std::min(RoundedBox(p, {33, 56}, {7, 8}, 2), RoundedBox(p, {95, 56}, {7, 8}, 2)); },
             glm::vec4(0.80f, 0.82f, 0.86f, 1));   // ...and its legs into the body
    DrawPadlockBody(img);
}

void PaintUnlock(VectorImage& img) {
    // The shackle lifted and swung open on its left leg.
    img.Fill([](glm::vec2 p) {
        float ring = std::abs(vector::Circle(p, {64, 30}, 24)) - 7;
        return std::max(ring, p.y - 40);
    }, glm::vec4(0.80f, 0.82f, 0.86f, 1));
    img.Fill([](glm::vec2 p) { return RoundedBox(p, {33, 44}, {7, 14}, 2); }, glm::vec4(0.80f, 0.82f, 0.86f, 1));
    DrawPadlockBody(img);
}

void PaintCoin(VectorImage& img) {
    img.Fill([](glm::vec2 p) { return vector::Circle(p, {64, 66}, 58); }, glm::vec4(0.80f, 0.50f, 0.05f, 1));
    img.Fill([](glm::vec2 p) { return vector::Circle(p, {64, 62}, 58); },
             [](glm::vec2 p) { return Mix({1.0f, 0.88f, 0.35f, 1}, {0.96f, 0.66f, 0.10f, 1}, (p.y - 4) / 116.0f); });
    img.Fill([](glm::vec2 p) { return std::abs(vector::Circle(p, {64, 62}, 44)) - 3; }, glm::vec4(0.85f, 0.55f, 0.06f, 1));
    auto star = StarPoints({64, 64}, 26, 11);
    img.Fill([star](glm::vec2 p) { return Polygon(p, star); }, glm::vec4(1.0f, 0.95f, 0.70f, 1));
}

void PaintStar(VectorImage& img) {
    auto outline = StarPoints({64, 68}, 60, 26);
    auto face = StarPoints({64, 66}, 52, 22);
    img.Fill([outline](glm::vec2 p) { return Polygon(p, outline) - 2; }, glm::vec4(0.85f, 0.50f, 0.05f, 1));
    img.Fill([face](glm::vec2 p) { return Polygon(p, face); },
             [](glm::vec2 p) { return Mix({1.0f, 0.92f, 0.40f, 1}, {1.0f, 0.66f, 0.10f, 1}, (p.y - 14) / 100.0f); });
}

void PaintArrow(VectorImage& img) {
    std::vector<glm::vec2> head{{100, 64}, {56, 22}, {56, 48}, {24, 48}, {24, 80}, {56, 80}, {56, 106}};
    img.Fill([head](glm::vec2 p) { return Polygon(p, head) - 4; }, glm::vec4(1));
}

void PaintWhite(VectorImage& img) {
    img.Fill([](glm::vec2) { return -10.0f; }, glm::vec4(1));
}

}  // namespace

const KitRecipe* FindKitRecipe(const std::string& name) {
    static const std::map<std::string, KitRecipe> kRecipes = {
        {"UI/Panel", {128, 128, glm::vec4(40, 40, 40, 40), PaintPanel}},
        {"UI/PanelShadow", {128, 128, glm::vec4(48, 48, 48, 48), PaintPanelShadow}},
        {"UI/Button", {128, 128, glm::vec4(40, 44, 40, 40), PaintButton}},
        {"UI/Bar", {64, 32, glm::vec4(16, 15, 16, 15), PaintBar}},
        {"UI/Circle", {128, 128, glm::vec4(0.0f), PaintCircle}},
        {"UI/Ring", {128, 128, glm::vec4(0.0f), PaintRing}},
        {"UI/Knob", {96, 96, glm::vec4(0.0f), PaintKnob}},
        {"UI/Lock", {128, 128, glm::vec4(0.0f), PaintLock}},
        {"UI/Unlock", {128, 128, glm::vec4(0.0f), PaintUnlock}},
        {"UI/Coin", {128, 128, glm::vec4(0.0f), PaintCoin}},
        {"UI/Star", {128, 128, glm::vec4(0.0f), PaintStar}},
        {"UI/Arrow", {128, 128, glm::vec4(0.0f), PaintArrow}},
        {"UI/White", {4, 4, glm::vec4(0.0f), PaintWhite}},
    };
    auto it = kRecipes.find(name);
    return it == kRecipes.end() ? nullptr : &it->second;
}

std::optional<KitSprite> DrawKitSprite(const std::string& name) {
    const KitRecipe* recipe = FindKitRecipe(name);
    if (!recipe) return std::nullopt;
    VectorImage img(recipe->width, recipe->height);
    recipe->paint(img);
    return KitSprite{img.Finish(), recipe->border};
}

}  // namespace engine
