// Every screen and popup of the menus and of the level scene, left to right and mirrored, at
// 16:9, 4:3 and 21:9: the arrows and the d-pad alone reach every control Tab reaches (a control
// only Tab finds is a dead end for a pad player, who has no Tab), and a finger or the mouse on
// the middle of every shown control touches that control.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIScreen.h"
#include "game/composition/ProcessState.h"
#include "game/level/GameManager.h"
#include "game/menu/ReplayListPanel.h"
#include "game/localisation/Localisation.h"
#include "game/persistence/GameConstants.h"
#include "game/persistence/GameData.h"

namespace game {
namespace {

using engine::FocusDirection;
using engine::FocusNavigator;
using engine::Selectable;
using Localisationw::Scripts::GameLanguage;
using Localisationw::Scripts::Localisation;

constexpr glm::vec2 kShapes[] = {{1920, 1080}, {1440, 1080}, {2520, 1080}, {1280, 1024}, {1080, 1920}};
constexpr FocusDirection kDirections[] = {FocusDirection::Up, FocusDirection::Down, FocusDirection::Left,
                                          FocusDirection::Right};

void Frame() { engine::Runtime::Get().StepFrame(1.0f / 60.0f); }

std::string NameOf(const Selectable* s) {
    std::string path = s->gameObject().name();
    for (const engine::Transform* p = s->transform().parent(); p; p = p->parent()) {
        if (p->gameObject().GetComponent<engine::Canvas>()) break;
        path = p->gameObject().name() + "/" + path;
    }
    return path;
}

engine::SceneObject* CanvasRoot() {
    for (engine::Canvas* canvas : engine::Canvas::RootsInDrawOrder())
        if (canvas->gameObject().name() == "MenuCanvas" || canvas->gameObject().name() == "Canvas")
            return &canvas->gameObject();
    return nullptr;
}

// From the focus the panel starts on, every move in every direction from every control reached
// so far; then whatever of the panel's controls was never reached.
std::vector<std::string> UnreachedByDirections() {
    FocusNavigator& navigator = FocusNavigator::Get();
    std::vector<Selectable*> candidates = navigator.Candidates();
    std::set<Selectable*> reached;
    std::vector<Selectable*> queue;
    if (Selectable* start = navigator.focused()) {
        reached.insert(start);
        queue.push_back(start);
    }
    while (!queue.empty()) {
        Selectable* from = queue.back();
        queue.pop_back();
        for (FocusDirection direction : kDirections) {
            if (!navigator.Focus(from)) break;
            navigator.Move(direction);
            Selectable* to = navigator.focused();
            if (to && reached.insert(to).second) queue.push_back(to);
        }
    }
    std::vector<std::string> unreached;
    for (Selectable* c : candidates)
        if (!reached.count(c)) unreached.push_back(NameOf(c));
    std::sort(unreached.begin(), unreached.end());
    return unreached;
}

// The shown, working controls of a screen that a finger on their middle would not touch: covered
// by something drawn over them, or off the screen. (A list's cards are the list's to scroll into
// sight; the walk by directions covers those.)
std::vector<std::string> UntouchableIn(engine::SceneObject& screen) {
    std::vector<std::string> out;
    for (Selectable* s : screen.GetComponentsInChildren<Selectable>()) {
        if (!s->isActiveAndEnabled() || !s->IsInteractable() || engine::EnclosingScrollRect(*s)) continue;
        engine::Canvas* canvas = s->canvas();
        if (!canvas) continue;
        const glm::vec2 middle = s->rectTransform().WorldRect().center();
        const glm::vec2 pixel = canvas->CanvasToScreen(middle);
        const glm::vec2 drawable = engine::UIScreen::drawableSize();
        if (pixel.x < 0 || pixel.y < 0 || pixel.x > drawable.x || pixel.y > drawable.y) {
            out.push_back(NameOf(s) + " (off the screen)");
            continue;
        }
        const auto hit = engine::CanvasSystem::Get().Raycast(pixel);
        bool touched = false;
        for (const engine::Transform* t = hit.graphic ? &hit.graphic->transform() : nullptr; t && !touched; t = t->parent())
            touched = &t->gameObject() == &s->gameObject();
        if (!touched)
            out.push_back(NameOf(s) + " (touches " + (hit.graphic ? hit.graphic->gameObject().name() : "nothing") + ")");
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// One way a screen can look: its name for the message and what sets it up (nothing: as shown).
struct Form {
    std::string name;
    std::function<void()> setUp;
};

class FocusReachTest : public ::testing::TestWithParam<GameLanguage> {
protected:
    void SetUp() override {
        ResetProcessState();
        Localisation::CurrentLanguage = GetParam();
        Localisation::LoadLanguage();
    }
    void TearDown() override {
        engine::UIScreen::SetDrawableSize({1920, 1080});
        ResetProcessState();
    }
    std::string Language() const { return std::string(Localisationw::Scripts::GameLanguageName(GetParam())); }

    // Shows each screen of the scene's canvas alone (with `overlays`, which always stay on top)
    // and walks it at every shape, in each of the forms `formsOf` gives for it.
    void WalkEachScreen(const std::vector<std::string>& overlays,
                        const std::function<std::vector<Form>(engine::SceneObject&)>& formsOf) {
        engine::SceneObject* root = CanvasRoot();
        ASSERT_TRUE(root);
        std::vector<engine::SceneObject*> screens;
        for (int i = 0; i < root->transform().childCount(); ++i)
            screens.push_back(&root->transform().GetChild(i)->gameObject());
        auto isOverlay = [&](const engine::SceneObject* s) {
            return std::find(overlays.begin(), overlays.end(), s->name()) != overlays.end();
        };
        for (engine::SceneObject* screen : screens) {
            if (isOverlay(screen)) continue;
            for (engine::SceneObject* other : screens) other->SetActive(other == screen || isOverlay(other));
            Frame();
            for (const Form& form : formsOf(*screen)) {
                if (form.setUp) form.setUp();
                for (glm::vec2 shape : kShapes) {
                    engine::UIScreen::SetDrawableSize(shape);
                    Frame();
                    if (FocusNavigator::Get().Candidates().empty()) continue;   // nothing to walk (the ride's HUD)
                    walked.insert(screen->name());
                    const auto untouchable = UntouchableIn(*screen);
                    EXPECT_TRUE(untouchable.empty())
                        << Language() << " " << screen->name() << form.name << " at " << int(shape.x) << "x"
                        << int(shape.y) << ": a finger on its middle misses " << Joined(untouchable);
                    const auto unreached = UnreachedByDirections();
                    EXPECT_TRUE(unreached.empty())
                        << Language() << " " << screen->name() << form.name << " at " << int(shape.x) << "x"
                        << int(shape.y) << ": only Tab reaches " << Joined(unreached);
                }
            }
        }
    }
    std::set<std::string> walked;
};

TEST_P(FocusReachTest, MenuScreensAreWalkedByDirections) {
    engine::SceneManager::LoadScene("MainMenu");
    Frame();
    // Every level open, so the level list has its whole grid to walk.
    for (int level = 0; level < GameConstants::MaxLevelCount; ++level) GameData::SetLevelUnlockStatus(level);
    WalkEachScreen({"Coins"}, [](engine::SceneObject& screen) -> std::vector<Form> {
        auto* replays = screen.GetComponentInChildren<ReplayListPanel>(true);
        if (!replays) return {{"", {}}};
        // The list as it is (no replays yet) and a full page between two others.
        return {{"", {}}, {" (a full page)", [replays] {
                               for (auto& row : replays->rows) {
                                   row.root->SetActive(true);
                                   row.play->gameObject().SetActive(true);
                                   row.remove->gameObject().SetActive(true);
                               }
                               replays->empty->SetActive(false);
                               replays->older->gameObject().SetActive(true);
                               replays->newer->gameObject().SetActive(true);
                           }}};
    });
    for (const char* screen : {"MainMenuGUI", "LevelsGUI", "GarageGUI", "SettingsGUI", "ControlsGUI", "ReplaysGUI",
                               "ExitGUI", "RateGUI"})
        EXPECT_TRUE(walked.count(screen)) << screen << " was not walked";
}

TEST_P(FocusReachTest, TheMainMenusBottomBandIsOneRow) {
    using enum FocusDirection;
    struct Case {
        std::vector<FocusDirection> moves;   // from Play, as the left-to-right menu reads
        const char* focused;
    };
    const Case cases[] = {
        {{Down, Down, Left}, "Exit"},          // along the bottom from Replays to the corner
        {{Down, Left, Down}, "Exit"},          // down the left side
        {{Down, Left, Down, Right}, "Replays"},
        {{Down, Down, Right}, "Claim"},        // and the other corner
        {{Down, Right, Down, Left}, "Replays"},
        {{Down, Left, Down, Up}, "Settings"},
    };
    const bool mirrored = GetParam() == GameLanguage::Arabic;
    engine::SceneManager::LoadScene("MainMenu");
    Frame();
    for (glm::vec2 shape : kShapes) {
        engine::UIScreen::SetDrawableSize(shape);
        for (const Case& c : cases) {
            FocusNavigator& navigator = FocusNavigator::Get();
            Frame();
            ASSERT_TRUE(navigator.focused());
            auto* play = engine::Runtime::Get().FindObject("Play");
            ASSERT_TRUE(play && navigator.Focus(play->GetComponent<Selectable>()));
            std::string path;
            for (FocusDirection move : c.moves) {
                if (mirrored && (move == Left || move == Right)) move = move == Left ? Right : Left;
                navigator.Move(move);
                path += " " + NameOf(navigator.focused());
            }
            EXPECT_EQ(navigator.focused()->gameObject().name(), c.focused)
                << Language() << " at " << int(shape.x) << "x" << int(shape.y) << ":" << path;
        }
    }
}

TEST_P(FocusReachTest, LevelPopupsAreWalkedByDirections) {
    GameData::CurrentLevel = 3;
    engine::SceneManager::LoadScene("Game");
    Frame();
    GameManager* manager = GameManager::Agent.Get();
    ASSERT_TRUE(manager);
    WalkEachScreen({}, [&](engine::SceneObject& screen) -> std::vector<Form> {
        if (&screen != manager->FailedHUD.Get()) return {{"", {}}};
        // The failure popup in each of its forms.
        std::vector<Form> forms;
        for (bool checkpoint : {false, true})
            for (bool offer : {false, true})
                forms.push_back({std::string(checkpoint ? " (checkpoint)" : " (plain)") + (offer ? " (respawn offer)" : ""),
                                 [manager, checkpoint, offer] {
                                     manager->NextButton->gameObject().SetActive(!checkpoint);
                                     manager->NextButtonCheckpoint->gameObject().SetActive(checkpoint);
                                     manager->RespawnOffer->SetActive(offer);
                                 }});
        return forms;
    });
    for (const char* screen : {"VictoryHUD", "FailedHUD", "PauseHUD", "SettingsPanel", "ControlsGUI", "WinPanel"})
        EXPECT_TRUE(walked.count(screen)) << screen << " was not walked";
}

INSTANTIATE_TEST_SUITE_P(LeftToRightAndMirrored, FocusReachTest,
                         ::testing::Values(GameLanguage::English, GameLanguage::Arabic),
                         [](const auto& info) {
                             return std::string(Localisationw::Scripts::GameLanguageName(info.param));
                         });

}  // namespace
}  // namespace game
