#pragma once
// What the riding bot needs beyond balance: the level's moving parts and hazards, read from the
// live scene. It waits for ferry and lift decks and rides onto them only when they stay long
// enough, stops on push decks until they throw, slows for obstacles and ledges, and presses the
// unstick button when the bike is wedged. It only decides the throttle; balance stays the bot's.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class KeyframeAnimation;
class SceneObject;
}  // namespace engine

namespace game {

class Motorcycle_Controller;
class RidingBot;

class RidingBotHazards {
public:
    // The throttle axis to use instead of full throttle (1 throttle, 0 coast, -1 brake), if any.
    std::optional<float> Throttle(const Motorcycle_Controller& bike, const RidingBot& bot);
    // Clicks the HUD's unstick button when it is usable, unless the bike is waiting at a deck.
    bool PressUnstickIfWedged() const;

    // Speed wanted when rolling onto a deck or into a hazard, m/s.
    static constexpr float DeckSpeed = 3.0f;
    static constexpr float ObstacleSpeed = 5.0f;
    static constexpr float LedgeSpeed = 3.0f;
    static constexpr float CruiseSpeed = 11.0f;

private:
    enum class DeckKind { Ferry, Lift, Push };
    struct Deck {
        DeckKind kind = DeckKind::Ferry;
        engine::Ref<engine::KeyframeAnimation> animation;
        float halfWidth = 0.0f;
        glm::vec2 low{0.0f}, high{0.0f};  // extremes of the deck's path (top-surface centre)
    };
    void FindDecks();
    std::optional<float> ForDeck(const Deck& deck, float x, float speed, glm::vec2 deckAt) const;
    std::optional<float> ForHazardsAhead(const RidingBot& bot, float x) const;
    // Seconds the deck stays where it is now (up to a horizon).
    static float StillFor(const engine::KeyframeAnimation& animation);
    static float SpeedFor(float speed, float wanted);
    static float StopAt(float x, float stopX, float speed);

    std::vector<Deck> _decks;
    std::vector<float> _obstacles;  // x of each obstacle's centre
    std::vector<float> _ledges;     // x of the foot of each steep face
    engine::Ref<engine::SceneObject> _level;  // the level the lists were read from
    bool _pushed = false;
    bool _waitingForDeck = false;
};

}  // namespace game
