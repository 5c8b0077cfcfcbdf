#include "engine/ui/CanvasSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Selectable.h"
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
    FocusNavigator::EnsureInstalled();
}

void CanvasSystem::Reset() {
    EventSystem::Get().Reset();
    FocusNavigator::Reset();
    UIScreen::Reset();
}

void CanvasSystem::BuildUIDrawList(UIDrawList& out, int width, int height) {
    // Must come before Build, which works at the current screen size.
    UIScreen::SetDrawableSize({static_cast<float>(width), static_cast<float>(height)});
    Build(out);
}

namespace {
bool IsSameOrDescendant(const SceneObject& object, const SceneObject& ancestor) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}
}  // namespace

void CanvasSystem::Build(UIDrawList& out) {
    const FocusNavigator& navigator = FocusNavigator::Get();
    Selectable* focus = navigator.RingVisible() ? navigator.focused() : nullptr;
    for (Canvas* canvas : Canvas::RootsInDrawOrder()) {
        UIMeshBuilder builder(out, *canvas);
        const float pixelsPerUnit = canvas->scaleFactor();
        bool ringHere = false;
        std::optional<CanvasRect> ringClip;
        for (const GraphicEntry& entry : CollectGraphics(*canvas)) {
            builder.Begin(entry.alpha, entry.graphic->material, entry.clip);
            entry.graphic->Populate(builder, entry.rect, pixelsPerUnit);
            builder.End();
            if (focus && !ringHere && IsSameOrDescendant(entry.graphic->gameObject(), focus->gameObject())) {
                ringHere = true;
                ringClip = entry.clip;
            }
        }
        // Over everything of the focused control's canvas.
        if (ringHere) AddFocusRing(builder, focus->rectTransform().WorldRect(), ringClip);
    }
}

CanvasSystem::Hit CanvasSystem::Raycast(glm::vec2 drawablePixels) {
    auto roots = Canvas::RootsInDrawOrder();
    for (auto c = roots.rbegin(); c != roots.rend(); ++c) {
        // Canvases can differ in scale, so the point is converted anew for each one.
        const glm::vec2 point = (*c)->ScreenToCanvas(drawablePixels);
        auto entries = CollectGraphics(**c);
        for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
            // A graphic that fails a test is passed over and does not end the search, which goes
            // on to whatever is drawn behind it.
            if (!e->graphic->raycastTarget || !e->blocksRaycasts) continue;
            if (!e->rect.Contains(point) || (e->clip && !e->clip->Contains(point))) continue;
            if (!e->graphic->HitTest(point, e->rect)) continue;
            return {e->graphic, *c, point};
        }
    }
    return {};
}

}  // namespace engine
