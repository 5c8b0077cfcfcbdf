#include <memory>

#include "engine/render/UIDrawListProvider.h"
#include "engine/render/showcase/ShowcaseScene.h"

namespace engine::showcase {
namespace {

constexpr glm::vec2 kReference{1920.0f, 1080.0f};

// The panel's backing card, scaled from the reference canvas by height like the UI canvas.
// The widgets go on top of it once the UI module's widgets are in.
class PanelCard : public UIDrawListProvider {
public:
    void BuildUIDrawList(UIDrawList& out, int width, int height) override {
        const float scale = float(height) / kReference.y;
        const glm::vec4 r = ShowcasePanelRect();
        // Anchored to the right edge: x counts from the right in reference pixels.
        const float right = float(width) - (kReference.x - (r.x + r.z)) * scale;
        const glm::vec2 min(right - r.z * scale, r.y * scale), max(right, (r.y + r.w) * scale);
        Quad(out, min, max, {0.08f, 0.1f, 0.14f, 0.78f});
        Quad(out, min, {max.x, min.y + 8 * scale}, {0.95f, 0.45f, 0.1f, 1.0f});
    }

private:
    static void Quad(UIDrawList& out, glm::vec2 min, glm::vec2 max, glm::vec4 color) {
        UIQuad q;
        q.corners[0] = min;
        q.corners[1] = {max.x, min.y};
        q.corners[2] = max;
        q.corners[3] = {min.x, max.y};
        q.color = color;
        out.quads.push_back(q);
    }
};

}  // namespace

glm::vec4 ShowcasePanelRect() { return {1340.0f, 60.0f, 540.0f, 760.0f}; }

glm::vec4 BuildShowcaseUIPanel() {
    static std::unique_ptr<PanelCard> card;
    if (!card) card = std::make_unique<PanelCard>();
    UIDrawListProviders::Add(card.get(), 0);
    return ShowcasePanelRect();
}

}  // namespace engine::showcase
