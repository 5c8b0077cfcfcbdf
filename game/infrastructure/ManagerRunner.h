#pragma once
// The bootstrap of every scene that uses the services: when its scene is entered it finds the
// persistent container, or copies it from its template, and tells it which scene was entered.
// It runs before every other component of its scene (see the execution-order table), so even
// components that reach the container while they are enabled find it.
#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace game {

class ManagerRunner : public engine::Component {
public:
    explicit ManagerRunner(engine::Template managersContainerTemplate)
        : _managersContainerTemplate(std::move(managersContainerTemplate)) {}

    void OnCreate() override;

private:
    engine::Template _managersContainerTemplate;
};

}  // namespace game
