// The panel's root and the main menu's part of it: the cheat button and the cheat window.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/cheats/CheatsLook.h"
#include "game/cheats/CheatsTempData.h"
#include "game/cheats/CheatsTemplates.h"
#include "game/cheats/CheatsWindow.h"
#include "game/cheats/OpenCheatsWindowButton.h"

namespace game::cheats::templates {

namespace {

// Above the game's screens and popups.
constexpr int PanelSortingOrder = 50;

struct WindowAction {
    const char* name;
    const char* caption;
    void (*run)(CheatsWindow&);
};

// Two columns of actions; the coin amounts of the add buttons are set here.
constexpr WindowAction Actions[] = {
    {"UnlockNextLevelButton", "Unlock next level", [](CheatsWindow& w) { w.UnlockNextLevel(); }},
    {"UnlockAllLevelsButton", "Unlock all levels", [](CheatsWindow& w) { w.UnLockAllLevels(); }},
    {"LockAllLevelsButton", "Lock all levels", [](CheatsWindow& w) { w.LockAllLevels(); }},
    {"LockAllBikesButton", "Lock all bikes", [](CheatsWindow& w) { w.LockAllBikes(); }},
    {"ZeroCoinsButton", "Coins to 0", [](CheatsWindow& w) { w.SetZeroCoins(); }},
    {"AddCoinsButton", "+1000 coins", [](CheatsWindow& w) { w.AddCoins(1000); }},
    {"AddManyCoinsButton", "+100000 coins", [](CheatsWindow& w) { w.AddCoins(100000); }},
};

}  // namespace

engine::Template Root() {
    return engine::Template("CheatsRoot", [](engine::Transform* parent) -> engine::SceneObject& {
        auto& root = game::look::Canvas("CheatsCanvas", PanelSortingOrder);
        if (parent) root.transform().SetParent(parent, false);
        return root;
    });
}

engine::Template TempData() {
    return engine::Template("CheatsTempData", [](engine::Transform* parent) -> engine::SceneObject& {
        auto& holder = engine::SceneObject::Create("CheatsTempData", parent);
        holder.AddComponent<CheatsTempData>();
        return holder;
    });
}

engine::Template OpenCheatsButton() {
    return engine::Template("OpenCheatsWindowButton", [](engine::Transform* parent) -> engine::SceneObject& {
        engine::Button& button =
            look::Button(*parent, "OpenCheatsButton", "CHEATS", {{0.5f, 1.0f}, {0.0f, -16.0f}, {240.0f, 66.0f}});
        button.gameObject().AddComponent<OpenCheatsWindowButton>()._openCheatsWindowButton.Reset(&button);
        return button.gameObject();
    });
}

engine::Template Window() {
    return engine::Template("CheatsWindow", [](engine::Transform* parent) -> engine::SceneObject& {
        auto parts = look::Window(*parent, "CheatsWindow", "Cheats", {{0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 820.0f}});
        auto& window = parts.root->AddComponent<CheatsWindow>();
        engine::Transform& panel = parts.panel->transform();
        int index = 0;
        engine::Button* first = nullptr;
        for (const WindowAction& action : Actions) {
            const int column = index % 2, row = index / 2;
            const glm::vec2 at{column == 0 ? -235.0f : 235.0f, 200.0f - row * 120.0f};
            engine::Button& button =
                look::Button(panel, action.name, action.caption, {{0.5f, 0.5f}, at, {440.0f, 96.0f}});
            auto run = action.run;
            button.onClick.Subscribe(engine::WhileLive(window, [run](CheatsWindow& live) { run(live); }));
            if (!first) first = &button;
            ++index;
        }
        engine::Button& close = look::Button(panel, "CheatsCloseButton", "Close",
                                             {{0.5f, 0.0f}, {0.0f, 40.0f}, {300.0f, 90.0f}}, game::look::Muted);
        window._closeCheatsButton.Reset(&close);
        look::Focus(parts, *first);
        return *parts.root;
    });
}

}  // namespace game::cheats::templates
