// The level scene's screens as a player sees them: no two shown buttons of one popup overlap (a
// tap on the overlap would be a coin toss), every button stays inside its panel, and the HUD's
// readouts, banners and controls keep clear of each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameManager.h"
#include "game/persistence/GameData.h"
#include "tests/unit/level/LevelTestSupport.h"

namespace game {
namespace {

// Both axes must intersect. Buttons in one row share their whole vertical range, yet do not
// overlap as long as a gap, or just a common edge, separates them horizontally.
bool Overlap(const engine::CanvasRect& a, const engine::CanvasRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const engine::CanvasRect& inner, const engine::CanvasRect& outer) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

// Uses world rectangles, so buttons nested at different depths can be compared with each other and
// with the panel. The screen has to be active first, because inactive buttons are left out of the
// list.
void ExpectTidy(engine::SceneObject& screen, const std::string& what) {
    screen.SetActive(true);
    engine::Transform* panel = screen.transform().Find("Panel");
    ASSERT_TRUE(panel) << what;
    engine::CanvasRect panelRect = panel->gameObject().GetComponent<engine::RectTransform>()->WorldRect();
    std::vector<engine::Button*> shown;
    for (auto* button : screen.GetComponentsInChildren<engine::Button>(false))
        if (button->gameObject().activeInHierarchy()) shown.push_back(button);
    // An empty list would satisfy every later check, so at least one shown button is required.
    ASSERT_GE(shown.size(), 1u) << what;
    for (size_t i = 0; i < shown.size(); ++i) {
        engine::CanvasRect a = shown[i]->GetComponent<engine::RectTransform>()->WorldRect();
        EXPECT_TRUE(Inside(a, panelRect)) << what << ": " << shown[i]->gameObject().name() << " leaves the panel";
        for (size_t j = i + 1; j < shown.size(); ++j) {
            engine::CanvasRect b = shown[j]->GetComponent<engine::RectTransform>()->WorldRect();
            EXPECT_FALSE(Overlap(a, b)) << what << ": " << shown[i]->gameObject().name() << " overlaps "
                                        << shown[j]->gameObject().name();
        }
    }
    screen.SetActive(false);
}

class GameScreensLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetForTest();
        GameData::CurrentLevel = 0;
        engine::SceneManager::LoadScene("Game");
        engine::Runtime::Get().FlushDeferred();
        Step();
    }
};

TEST_F(GameScreensLayoutTest, ShownButtonsNeverOverlapAndStayOnTheirPanel) {
    GameManager* m = GameManager::Agent.Get();
    ASSERT_TRUE(m);
    ExpectTidy(*m->VictoryHUD, "victory");
    ExpectTidy(*m->PauseHUD, "pause");
    // The button states are set by hand instead of playing through a crash. Together the two loops
    // give plain and checkpoint forms, each with and without the respawn offer.
    for (bool checkpoint : {false, true}) {
        m->NextButton->gameObject().SetActive(!checkpoint);
        m->NextButtonCheckpoint->gameObject().SetActive(checkpoint);
        for (bool offer : {false, true}) {
            m->RespawnOffer->SetActive(offer);
            ExpectTidy(*m->FailedHUD, std::string("failed, ") + (checkpoint ? "checkpoint" : "plain") +
                                          (offer ? " with the respawn offer" : ""));
        }
    }
    ExpectTidy(*m->WinPanel, "game complete");
    engine::SceneObject* canvas = engine::Runtime::Get().FindObject("Canvas");
    ASSERT_TRUE(canvas);
    engine::Transform* settings = canvas->transform().Find("SettingsPanel");
    ASSERT_TRUE(settings);
    ExpectTidy(settings->gameObject(), "settings");
}

// After the last level the panel says the whole game is done, not just one more level.
TEST_F(GameScreensLayoutTest, TheGameCompletePanelSaysEveryLevelIsDone) {
    GameManager* m = GameManager::Agent.Get();
    ASSERT_TRUE(m);
    auto titleOf = [](engine::SceneObject& screen) {
        screen.SetActive(true);
        engine::Runtime::Get().StepFrame(1.0f / 60.0f);
        engine::Transform* title = screen.transform().Find("Panel")->Find("Title");
        std::string text = title ? std::string(title->gameObject().GetComponent<engine::TextLabel>()->text()) : "";
        screen.SetActive(false);
        return text;
    };
    const std::string level = titleOf(*m->VictoryHUD), game = titleOf(*m->WinPanel);
    EXPECT_EQ(level, "Level complete!");
    EXPECT_EQ(game, "All levels complete!");
}

// Settings can lie over the pause popup, so its panel must contain the pause panel completely and
// be fully opaque. A smaller or translucent panel would let the buttons or text beneath show
// through.
TEST_F(GameScreensLayoutTest, TheSettingsPanelHidesThePausePanelUnderIt) {
    GameManager* m = GameManager::Agent.Get();
    engine::Transform* settings = engine::Runtime::Get().FindObject("Canvas")->transform().Find("SettingsPanel");
    ASSERT_TRUE(m && settings);
    // Returns a reference and dereferences without checks, so both screens must have a "Panel"
    // child with an Image.
    auto panelOf = [](engine::Transform& screen) -> engine::Image& {
        return *screen.Find("Panel")->gameObject().GetComponent<engine::Image>();
    };
    engine::Image& over = panelOf(*settings);
    engine::Image& under = panelOf(m->PauseHUD->transform());
    EXPECT_TRUE(Inside(under.GetComponent<engine::RectTransform>()->WorldRect(),
                       over.GetComponent<engine::RectTransform>()->WorldRect()));
    EXPECT_EQ(over.color.a, 1.0f);
}

TEST_F(GameScreensLayoutTest, HudReadoutsBannersAndControlsKeepClearOfEachOther) {
    engine::SceneObject* hud = engine::Runtime::Get().FindObject("GameplayGUI");
    ASSERT_TRUE(hud);
    auto rectOf = [](engine::Transform& t) { return t.gameObject().GetComponent<engine::RectTransform>()->WorldRect(); };
    struct Item {
        std::string name;
        engine::CanvasRect rect;
    };
    std::vector<Item> fixed;  // always on screen together
    for (const char* name : {"ScorePlate", "TimePlate", "CrashPlate", "PauseButton", "StuckButton"}) {
        engine::Transform* t = hud->transform().Find(name);
        ASSERT_TRUE(t) << name;
        fixed.push_back({name, rectOf(*t)});
    }
    for (const char* panel : {"InputButtons", "InputTilt"})
        for (auto* button : hud->transform().Find(panel)->gameObject().GetComponentsInChildren<engine::Button>(true))
            fixed.push_back({std::string(panel) + "/" + button->gameObject().name(), rectOf(button->transform())});
    for (size_t i = 0; i < fixed.size(); ++i)
        for (size_t j = i + 1; j < fixed.size(); ++j) {
            // The button panel and the tilt panel never show together.
            auto panelOf = [](const std::string& name) { return name.substr(0, name.find('/')); };
            bool otherControlPanel = fixed[i].name.find('/') != std::string::npos &&
                                     fixed[j].name.find('/') != std::string::npos &&
                                     panelOf(fixed[i].name) != panelOf(fixed[j].name);
            if (!otherControlPanel) {
                EXPECT_FALSE(Overlap(fixed[i].rect, fixed[j].rect)) << fixed[i].name << " / " << fixed[j].name;
            }
        }
    // A banner pops up over the ride; it may cover the track but never a readout or a control.
    for (const char* banner : {"BackFlipGUI", "FrontFlipGUI", "CheckpointGUI"}) {
        engine::Transform* t = hud->transform().Find(banner);
        ASSERT_TRUE(t) << banner;
        for (const Item& item : fixed) EXPECT_FALSE(Overlap(rectOf(*t), item.rect)) << banner << " covers " << item.name;
    }
}

}  // namespace
}  // namespace game
