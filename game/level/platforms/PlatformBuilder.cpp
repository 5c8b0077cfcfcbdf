#include "game/level/platforms/PlatformBuilder.h"

#include "engine/animation/KeyframeAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/LevelDefinition.h"
#include "game/level/LevelLooks.h"
#include "game/level/platforms/CustomDrawGizmos.h"
#include "game/level/platforms/MovePlatform.h"
#include "game/level/platforms/PushPlatform.h"
#include "game/level/platforms/PushPlatformReporter.h"
#include "game/riding/PlayerTriggerReporter.h"

namespace game {

namespace {

using engine::SceneObject;

constexpr float kDeckDepth = 2.0f;
// The trigger reaches from just under the deck's top to wheel height: the wheels and frame are in
// it while the bike rides on the deck, the rider's body (a trigger of its own) stays above it.
constexpr float kTriggerBelow = 0.1f;
constexpr float kTriggerAbove = 0.75f;

engine::KeyframeClip Clip(const PlatformDefinition& p) {
    engine::KeyframeClip clip;
    clip.name = p.kind == PlatformKind::Push ? "Push" : "Move";
    clip.loop = true;
    clip.length = p.period;
    for (const PlatformKey& key : p.path) clip.position.push_back({key.time, {key.position, 0.0f}});
    return clip;
}

SceneObject& Deck(engine::Transform& parent, const PlatformDefinition& p, const ThemeLook& look) {
    auto& deck = SceneObject::Create("Deck", &parent);
    deck.SetTag("Ground");
    deck.transform().SetLocalPosition({p.path.front().position, 0.0f});
    // The deck is a collider the animation moves, without a body of its own: a kinematic body
    // would also drag the bike along through friction, on top of the follower's shift, and the
    // bike would travel twice as far as the deck.
    auto& collider = deck.AddComponent<engine::BoxCollider>();
    collider.SetCenter({0.0f, -p.size.y / 2, 0.0f});
    collider.SetSize({p.size.x, p.size.y, kDeckDepth});
    const auto& material = p.kind == PlatformKind::Push ? look.finish : look.wood;
    LevelLooks::AddMesh(deck.transform(), "Slab", LevelLooks::Box({p.size.x, p.size.y, kDeckDepth}), material,
                        {0.0f, -p.size.y / 2, 0.0f});
    return deck;
}

PlayerTriggerReporter& Surface(engine::Transform& deck, const PlatformDefinition& p) {
    auto& surface = SceneObject::Create("Surface", &deck);
    auto& trigger = surface.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetCenter({0.0f, (kTriggerAbove - kTriggerBelow) / 2, 0.0f});
    trigger.SetSize({p.size.x, kTriggerAbove + kTriggerBelow, kDeckDepth * 2});
    return surface.AddComponent<PlayerTriggerReporter>();
}

}  // namespace

engine::Transform& PlatformBuilder::BuildOne(engine::Transform& parent, const PlatformDefinition& p,
                                             const ThemeLook& look) {
    auto& platform = SceneObject::Create(p.kind == PlatformKind::Push ? "PushPlatform" : "MovePlatform", &parent);
    SceneObject& deck = Deck(platform.transform(), p, look);
    PlayerTriggerReporter& trigger = Surface(deck.transform(), p);
    auto& marker = SceneObject::Create("MoveTarget", &deck.transform());
    marker.AddComponent<CustomDrawGizmos>();

    auto& animation = deck.AddComponent<engine::KeyframeAnimation>();
    animation.clip = Clip(p);
    animation.physicsTime = true;  // the bike rides it in physics steps
    if (p.kind == PlatformKind::Push) {
        auto& reporter = deck.AddComponent<PushPlatformReporter>();
        animation.clip.events.push_back(reporter.PushEvent(p.pushAt));
        auto& push = platform.AddComponent<PushPlatform>();
        push._trigger.Reset(&trigger);
        push._moveTarget.Reset(&marker);
        push._pushForceY = {p.push, 0.0f};
        push._animatorReporter.Reset(&reporter);
    } else {
        auto& move = platform.AddComponent<MovePlatform>();
        move._trigger.Reset(&trigger);
        move._moveTarget.Reset(&marker);
    }
    return platform.transform();
}

void PlatformBuilder::Build(engine::Transform& levelRoot, const LevelDefinition& level, const ThemeLook& look) {
    if (level.platforms.empty()) return;
    auto& group = SceneObject::Create("Platforms", &levelRoot);
    for (const PlatformDefinition& p : level.platforms) BuildOne(group.transform(), p, look);
}

}  // namespace game
