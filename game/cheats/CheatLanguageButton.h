#pragma once
// One button of the language window: shows a language's name and acts as soon as a finger goes
// down on it (sliding off afterwards still switches).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class AdvancedText;
class Button;
}  // namespace engine

namespace game::cheats {

class CheatLanguageButton : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::AdvancedText* HeaderText = nullptr;
    // The button of the same object, for keyboard and focus activation.
    engine::Ref<engine::Button> _button;

    void Construct(const std::string& header, std::function<void()> onClick);

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnStart() override;

private:
    void Act();

    std::function<void()> _onClick;
};

}  // namespace game::cheats
