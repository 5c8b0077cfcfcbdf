// The cheat panel at 16:9, 4:3 and 21:9: its words fit their boxes, its buttons do not overlap
// one another, and its always-shown buttons leave the game's own buttons free to tap.
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIScreen.h"
#include "game/cheats/Cheats.h"
#include "game/cheats/CheatsFactory.h"
#include "tests/unit/cheats/CheatsFixture.h"

namespace {

constexpr glm::vec2 kShapes[] = {{1920, 1080}, {1440, 1080}, {2520, 1080}};

struct Placed {
    std::string name;
    engine::CanvasRect rect;
    const engine::Transform* transform;
};

engine::CanvasRect RectOf(const engine::Transform& t) {
    return t.gameObject().GetComponent<engine::RectTransform>()->WorldRect();
}

bool Overlap(const engine::CanvasRect& a, const engine::CanvasRect& b) {
    constexpr float touch = 1.0f;
    return a.min.x + touch < b.max.x && b.min.x + touch < a.max.x && a.min.y + touch < b.max.y &&
           b.min.y + touch < a.max.y;
}

bool Within(const engine::Transform& ancestor, const engine::Transform* t) {
    for (; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

std::vector<Placed> ShownButtons(const engine::SceneObject& root) {
    std::vector<Placed> out;
    for (auto* button : root.GetComponentsInChildren<engine::Button>(false))
        out.push_back({button->gameObject().name(), RectOf(button->transform()), &button->transform()});
    return out;
}

engine::SceneObject* CanvasNamed(const std::string& name) {
    for (engine::Canvas* canvas : engine::Canvas::RootsInDrawOrder())
        if (canvas->gameObject().name() == name) return &canvas->gameObject();
    return nullptr;
}

class CheatsLayoutTest : public cheats_testing::CheatsFixture {
protected:
    void TearDown() override {
        engine::UIScreen::SetDrawableSize({1920, 1080});
        CheatsFixture::TearDown();
    }

    // Checks the panel as it is shown now, at every shape. The panel's buttons named in `clearOf`
    // must not cover a shown button of the scene's own canvas.
    static void CheckPanel(const std::string& where, const std::vector<std::string>& clearOf) {
        engine::SceneObject* panel = CanvasNamed("CheatsCanvas");
        engine::SceneObject* own = CanvasNamed("MenuCanvas") ? CanvasNamed("MenuCanvas") : CanvasNamed("Canvas");
        ASSERT_NE(panel, nullptr) << where;
        ASSERT_NE(own, nullptr) << where;
        for (glm::vec2 shape : kShapes) {
            engine::UIScreen::SetDrawableSize(shape);
            const std::string at = where + " at " + std::to_string(int(shape.x)) + "x" + std::to_string(int(shape.y));
            for (auto* label : panel->GetComponentsInChildren<engine::Text>(false)) {
                const engine::CanvasRect rect = RectOf(label->transform());
                const glm::vec2 scale = glm::max(glm::abs(rect.scale), glm::vec2(1e-6f));
                EXPECT_FALSE(label->Layout(rect.size() / scale, 1.0f).overflows)
                    << at << ": \"" << label->text() << "\" spills out of " << label->gameObject().name();
            }
            const auto buttons = ShownButtons(*panel);
            for (size_t i = 0; i < buttons.size(); ++i)
                for (size_t j = i + 1; j < buttons.size(); ++j) {
                    if (Within(*buttons[i].transform, buttons[j].transform) ||
                        Within(*buttons[j].transform, buttons[i].transform))
                        continue;
                    EXPECT_FALSE(Overlap(buttons[i].rect, buttons[j].rect))
                        << at << ": " << buttons[i].name << " overlaps " << buttons[j].name;
                }
            for (const std::string& name : clearOf) {
                engine::SceneObject* cheat = Find(name);
                ASSERT_NE(cheat, nullptr) << name;
                for (const Placed& game : ShownButtons(*own))
                    EXPECT_FALSE(Overlap(RectOf(cheat->transform()), game.rect))
                        << at << ": " << name << " covers " << game.name;
            }
        }
    }
};

TEST_F(CheatsLayoutTest, TheMenuButtonAndTheCheatWindowFit) {
    Load("MainMenu");
    CheckPanel("main menu", {"OpenCheatsButton"});
    Click("Play");
    CheckPanel("level list", {"OpenCheatsButton"});
    Click("Level0");
    CheckPanel("garage", {"OpenCheatsButton"});
    Click("OpenCheatsButton");
    CheckPanel("cheat window", {});
}

TEST_F(CheatsLayoutTest, TheLevelButtonsTheMoverAndTheLanguageWindowFit) {
    Load("Game");
    CheckPanel("level", {"CheatsFreeMoveButton", "CheatsLanguageButton"});
    Click("CheatsFreeMoveButton");
    CheckPanel("mover", {"CheatsFreeMoveButton", "CheatsLanguageButton"});
    Click("CheatsCloseMoverButton");
    Click("CheatsLanguageButton");
    CheckPanel("language window", {});
}

}  // namespace
