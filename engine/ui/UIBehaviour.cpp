#include "engine/ui/UIBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

RectTransform& UIBehaviour::rectTransform() const {
    if (auto* rect = gameObject().GetComponent<RectTransform>()) return *rect;
    return gameObject().AddComponent<RectTransform>();
}

Canvas* UIBehaviour::canvas() const {
    Canvas* found = nullptr;
    // There is no early exit: each Canvas met higher up replaces the last, so the outermost one
    // wins.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

bool UIBehaviour::GroupsAllowInteraction() const {
    const std::uint64_t components = SceneObject::ComponentChangeStamp();
    const bool known = _groupsTransformStamp != 0 && _groupsComponentStamp == components &&
                       transform().UnchangedSince(_groupsTransformStamp);
    if (!known) {
        _groups.clear();
        for (const Transform* t = &transform(); t; t = t->parent())
            for (auto* group : t->gameObject().GetComponents<CanvasGroup>()) _groups.emplace_back(group);
        _groupsTransformStamp = Transform::ChangeStamp();
        _groupsComponentStamp = components;
    }
    for (const auto& group : _groups)
        if (group && group->enabled() && !group->interactable) return false;
    return true;
}

}  // namespace engine
