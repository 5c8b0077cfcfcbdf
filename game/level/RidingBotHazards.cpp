#include "game/level/RidingBotHazards.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/KeyframeAnimation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainStripCollider.h"
#include "engine/ui/Button.h"
#include "game/level/LevelManager.h"
#include "game/level/platforms/MovePlatform.h"
#include "game/level/platforms/PushPlatform.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/PlayerStuckButton.h"
#include "game/riding/RidingBot.h"

namespace game {

namespace {
constexpr float kStillHorizon = 5.0f;
constexpr float kBraking = 1.6f;      // m/s² the bot plans its stops with (the rear brake alone)
constexpr float kApproach = 70.0f;    // metres before a deck the bot starts planning its stop
constexpr float kHazardLook = 40.0f;  // metres ahead the bot looks for obstacles and ledges
}  // namespace

bool RidingBotHazards::PressUnstickIfWedged() const {
    // Standing at a deck is waiting, not being stuck.
    if (_waitingForDeck) return false;
    auto* holder = engine::FindFirstObjectOfType<PlayerStuckButton>();
    engine::Button* button = holder ? holder->StuckButton() : nullptr;
    if (!button || !button->IsInteractable()) return false;
    button->Click();
    return true;
}

void RidingBotHazards::FindDecks() {
    LevelManager* levels = LevelManager::Agent.Get();
    engine::SceneObject* root = levels ? levels->CurrentLevelRoot() : nullptr;
    if (!root || _level.Get() == root) return;
    _level.Reset(root);
    _decks.clear();
    _obstacles.clear();
    _ledges.clear();
    if (engine::Transform* ground = root->transform().Find("Ground"))
        for (engine::Transform* strip : ground->children())
            if (auto* collider = strip->gameObject().GetComponent<engine::TerrainStripCollider>()) {
                const std::vector<glm::vec2>& points = collider->points();
                // A face that rises steeply inside a strip; a strip's first point is the bottom of a gap.
                for (size_t i = 2; i < points.size(); ++i) {
                    glm::vec2 rise = points[i] - points[i - 1];
                    if (rise.y > 0.3f && rise.y > 2.0f * rise.x) _ledges.push_back(points[i - 1].x);
                }
            }
    if (engine::Transform* group = root->transform().Find("Obstacles"))
        for (engine::Transform* obstacle : group->children())
            // Spikes lie in hollows that are jumped at speed; logs and rocks are met slowly.
            if (!obstacle->Find("Spike")) _obstacles.push_back(obstacle->position().x);
    engine::Transform* platforms = root->transform().Find("Platforms");
    if (!platforms) return;
    for (engine::Transform* platform : platforms->children()) {
        engine::Transform* deckNode = platform->Find("Deck");
        auto* animation = deckNode ? deckNode->gameObject().GetComponent<engine::KeyframeAnimation>() : nullptr;
        auto* box = deckNode ? deckNode->gameObject().GetComponent<engine::BoxCollider>() : nullptr;
        if (!animation || !box || animation->clip.position.empty()) continue;
        Deck deck;
        deck.animation.Reset(animation);
        deck.halfWidth = box->size().x / 2;
        deck.low = deck.high = glm::vec2(animation->clip.position.front().value);
        for (const auto& key : animation->clip.position) {
            deck.low = glm::min(deck.low, glm::vec2(key.value));
            deck.high = glm::max(deck.high, glm::vec2(key.value));
        }
        if (platform->gameObject().GetComponent<PushPlatform>()) deck.kind = DeckKind::Push;
        else if (deck.high.y - deck.low.y > deck.high.x - deck.low.x) deck.kind = DeckKind::Lift;
        else deck.kind = DeckKind::Ferry;
        _decks.push_back(deck);
    }
}

float RidingBotHazards::StillFor(const engine::KeyframeAnimation& animation) {
    const engine::KeyframeClip& clip = animation.clip;
    float duration = clip.Duration();
    if (duration <= 0.0f) return kStillHorizon;
    glm::vec3 now = engine::KeyframeAnimation::Sample(clip.position, animation.playhead());
    for (float ahead = 0.05f; ahead < kStillHorizon; ahead += 0.05f) {
        float t = std::fmod(animation.playhead() + ahead, duration);
        if (glm::distance(engine::KeyframeAnimation::Sample(clip.position, t), now) > 0.02f) return ahead;
    }
    return kStillHorizon;
}

float RidingBotHazards::SpeedFor(float speed, float wanted) {
    if (speed < wanted - 0.3f) return 1.0f;
    if (speed > wanted + 0.7f) return -1.0f;
    return 0.0f;
}

float RidingBotHazards::StopAt(float x, float stopX, float speed) {
    float distance = stopX - x;
    if (distance <= 0.4f) return -1.0f;  // close enough: hold on the brake rather than creep
    return SpeedFor(speed, std::min(CruiseSpeed, std::sqrt(2.0f * kBraking * distance)));
}

std::optional<float> RidingBotHazards::ForDeck(const Deck& deck, float x, float speed, glm::vec2 at) const {
    const float stillFor = StillFor(*deck.animation);
    const bool moving = stillFor < 0.1f;
    switch (deck.kind) {
        case DeckKind::Ferry: {
            float nearLip = deck.low.x - deck.halfWidth - 0.15f, farLip = deck.high.x + deck.halfWidth + 0.15f;
            if (x < nearLip - kApproach || x > farLip + 0.5f) return std::nullopt;
            bool atNear = std::abs(at.x - deck.low.x) < 0.05f, atFar = std::abs(at.x - deck.high.x) < 0.05f;
            if (x < nearLip - 0.4f) {
                if (x > nearLip - 6.0f && atNear && !moving && stillFor > 1.0f) return SpeedFor(speed, DeckSpeed);
                return StopAt(x, nearLip - 1.3f, speed);
            }
            if (atFar && !moving) return 1.0f;          // the far lip is here: ride off
            if (x < at.x) return SpeedFor(speed, 1.5f);  // still rolling on: on to the middle
            return -1.0f;                                // aboard: hold still and be carried
        }
        case DeckKind::Lift: {
            float left = deck.low.x - deck.halfWidth, right = deck.low.x + deck.halfWidth;
            if (x < left - kApproach || x > right + 0.5f) return std::nullopt;
            bool atBottom = std::abs(at.y - deck.low.y) < 0.02f, atTop = std::abs(at.y - deck.high.y) < 0.02f;
            if (x < left - 0.2f) {
                if (x > left - 6.0f && atBottom && !moving && stillFor > 1.2f) return SpeedFor(speed, DeckSpeed);
                return StopAt(x, left - 1.6f, speed);
            }
            if (atTop && !moving) return 1.0f;
            if (x < deck.low.x + 0.3f) return SpeedFor(speed, 1.5f);
            return -1.0f;
        }
        case DeckKind::Push: {
            float left = deck.low.x - deck.halfWidth, right = deck.low.x + deck.halfWidth;
            if (x < left - kApproach || x > right + 0.5f || _pushed) return std::nullopt;
            if (x < left - 6.0f) return StopAt(x, left, speed);
            if (x < left - 0.2f) return SpeedFor(speed, DeckSpeed);
            if (x < deck.low.x) return SpeedFor(speed, 1.5f);
            return -1.0f;  // wait for the throw
        }
    }
    return std::nullopt;
}

std::optional<float> RidingBotHazards::ForHazardsAhead(const RidingBot& bot, float x) const {
    std::optional<float> wanted;
    // Cruise: fast enough for the ride, slow enough that bumps do not launch the bike; full speed
    // when a gap lies ahead.
    bool gapAhead = false;
    for (float ahead = 0.0f; ahead < 25.0f; ahead += 0.5f)
        if (!bot.HasGroundAt(x + ahead)) gapAhead = true;
    if (!gapAhead) wanted = CruiseSpeed;
    // Obstacles and ledges are met at a crawl; the bot starts braking early enough for its brake.
    auto slowFor = [&](float distance, float speedThere) {
        float limit = std::sqrt(speedThere * speedThere + 2.0f * kBraking * std::max(0.0f, distance));
        wanted = std::min(wanted.value_or(limit), limit);
    };
    for (float obstacle : _obstacles)
        if (obstacle > x - 1.0f && obstacle < x + kHazardLook) slowFor(obstacle - 1.5f - x, ObstacleSpeed);
    for (float ledge : _ledges)
        if (ledge > x - 0.5f && ledge < x + kHazardLook) slowFor(ledge - 1.5f - x, LedgeSpeed);
    return wanted;
}

std::optional<float> RidingBotHazards::Throttle(const Motorcycle_Controller& bike, const RidingBot& bot) {
    FindDecks();
    if (!bike.body) return std::nullopt;
    glm::vec3 at = bike.body->position();
    glm::vec3 velocity = bike.body->velocity();
    float speed = velocity.x;
    // A throw from a push deck: the bike leaves upward fast; ride on normally from here.
    if (velocity.y > 4.0f) _pushed = true;
    std::optional<float> throttle;
    _waitingForDeck = false;
    for (const Deck& deck : _decks) {
        if (!deck.animation) continue;
        glm::vec2 deckAt(deck.animation->transform().position());
        // A jump before the deck comes first: plan the stop only once the ground runs on to it.
        float start = deck.low.x - deck.halfWidth - 1.0f;
        bool jumpFirst = false;
        for (float ahead = at.x + 1.0f; ahead < start; ahead += 0.5f)
            if (!bot.HasGroundAt(ahead)) jumpFirst = true;
        if (jumpFirst) continue;
        if (auto forDeck = ForDeck(deck, at.x, speed, deckAt)) {
            throttle = std::min(throttle.value_or(1.0f), *forDeck);
            // Holding at the lip or standing on the deck; not on the way to it.
            float nearEdge = deck.low.x - deck.halfWidth - 3.0f, farEdge = deck.high.x + deck.halfWidth + 0.5f;
            if (at.x > nearEdge && at.x < farEdge) _waitingForDeck = true;
        }
    }
    if (!bike.inAir())
        if (auto wanted = ForHazardsAhead(bot, at.x)) {
            // Cruising towards a deck still slows for what lies before it.
            std::optional<float> deck = throttle;
            throttle = SpeedFor(speed, *wanted);
            if (deck) throttle = std::min(*throttle, *deck);
        }
    if (_pushed && bike.onGround() && velocity.y < 1.0f) _pushed = false;
    return throttle;
}

}  // namespace game
