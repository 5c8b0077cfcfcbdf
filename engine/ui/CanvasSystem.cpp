#include "engine/ui/CanvasSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/UIScreen.h"

namespace engine {

CanvasSystem& CanvasSystem::Get() {
    static CanvasSystem system;
    return system;
}

void CanvasSystem::EnsureInstalled() {
    // Cheap and idempotent, so a renderer or input reset between scenes never leaves the UI unhooked.
    UIDrawListProviders::Add(&Get(), kDrawOrder);
    PointerInput::SetHandler([](const PointerEvent& event) { EventSystem::Get().Handle(event); });
}

void CanvasSystem::Reset() {
    EventSystem::Get().Reset();
    UIScreen::Reset();
}

void CanvasSystem::BuildUIDrawList(UIDrawList& out, int width, int height) {
    UIScreen::SetDrawableSize({static_cast<float>(width), static_cast<float>(height)});
    Build(out);
}

void CanvasSystem::Build(UIDrawList& out) {
    for (Canvas* canvas : Canvas::RootsInDrawOrder()) {
        UIMeshBuilder builder(out, *canvas);
        const float pixelsPerUnit = canvas->scaleFactor();
        for (const GraphicEntry& entry : CollectGraphics(*canvas)) {
            builder.Begin(entry.alpha, entry.graphic->material, entry.clip);
            entry.graphic->Populate(builder, entry.rect, pixelsPerUnit);
            builder.End();
        }
    }
}

CanvasSystem::Hit CanvasSystem::Raycast(glm::vec2 drawablePixels) {
    auto roots = Canvas::RootsInDrawOrder();
    for (auto c = roots.rbegin(); c != roots.rend(); ++c) {
        const glm::vec2 point = (*c)->ScreenToCanvas(drawablePixels);
        auto entries = CollectGraphics(**c);
        for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
            if (!e->graphic->raycastTarget || !e->blocksRaycasts) continue;
            if (!e->rect.Contains(point) || (e->clip && !e->clip->Contains(point))) continue;
            if (!e->graphic->HitTest(point, e->rect)) continue;
            return {e->graphic, *c, point};
        }
    }
    return {};
}

}  // namespace engine
