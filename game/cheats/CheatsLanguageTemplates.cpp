// The language switcher's button, window and language buttons.
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Text.h"
#include "game/cheats/CheatChangeLanguageWindow.h"
#include "game/cheats/CheatLanguageButton.h"
#include "game/cheats/CheatsLook.h"
#include "game/cheats/CheatsOpenLanguageButton.h"
#include "game/cheats/CheatsTemplates.h"

namespace game::cheats::templates {

engine::Template OpenLanguageButton() {
    return engine::Template("CheatsOpenLanguageButton", [](engine::Transform* parent) -> engine::SceneObject& {
        engine::Button& button =
            look::Button(*parent, "CheatsLanguageButton", "LANGUAGE", {{0.0f, 1.0f}, {22.0f, -290.0f}, {260.0f, 80.0f}},
                         look::CheatColour, 32.0f);
        auto& open = button.gameObject().AddComponent<CheatsOpenLanguageButton>();
        button.onClick.Subscribe(&open, &CheatsOpenLanguageButton::Open);
        return button.gameObject();
    });
}

engine::Template ChangeLanguageWindow() {
    return engine::Template("CheatChangeLanguageWindow", [](engine::Transform* parent) -> engine::SceneObject& {
        auto parts = look::Window(*parent, "CheatChangeLanguageWindow", "Language",
                                  {{0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 720.0f}});
        auto& window = parts.root->AddComponent<CheatChangeLanguageWindow>();
        // The language buttons come when the window starts; it hands the first the focus then.
        parts.root->AddComponent<engine::FocusScope>();
        window.Root =
            &game::look::Group(parts.panel->transform(), "Languages", {{0.5f, 1.0f}, {0.0f, -150.0f}, {820.0f, 540.0f}})
                 .transform();
        return *parts.root;
    });
}

engine::Template LanguageButton() {
    return engine::Template("CheatLanguageButton", [](engine::Transform* parent) -> engine::SceneObject& {
        auto& image =
            game::look::Picture(*parent, "CheatLanguageButton", {{0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 100.0f}},
                                look::CheatColour, "UI/Button");
        auto& button = image.gameObject().AddComponent<engine::Button>();
        button.targetGraphic = &image;
        auto& header = game::look::Group(image.transform(), "Header", {{0.5f, 0.5f}, {0.0f, 2.0f}, {370.0f, 90.0f}})
                           .AddComponent<engine::AdvancedTextUI>();
        header.SetFontSize(40.0f);
        header.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
        auto& cheat = image.gameObject().AddComponent<CheatLanguageButton>();
        cheat.HeaderText = &header;
        cheat._button.Reset(&button);
        return image.gameObject();
    });
}

}  // namespace game::cheats::templates
