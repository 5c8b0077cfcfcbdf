// The level scene's popups as a player sees them: no two shown buttons of one popup overlap (a
// tap on the overlap would be a coin toss), and every button stays inside its panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameManager.h"
#include "game/persistence/GameData.h"
#include "tests/unit/level/LevelTestSupport.h"

namespace game {
namespace {

bool Overlap(const engine::CanvasRect& a, const engine::CanvasRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Equality is allowed here, so a button flush with the panel's border still counts as inside.
bool Inside(const engine::CanvasRect& inner, const engine::CanvasRect& outer) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

// Shows the screen, measures it and hides it again, so screens are checked one at a time. A failed
// ASSERT ends only this helper; the calling test goes on to the next screen.
void ExpectTidy(engine::SceneObject& screen, const std::string& what) {
    screen.SetActive(true);
    engine::Transform* panel = screen.transform().Find("Panel");
    ASSERT_TRUE(panel) << what;
    engine::CanvasRect panelRect = panel->gameObject().GetComponent<engine::RectTransform>()->WorldRect();
    std::vector<engine::Button*> shown;
    for (auto* button : screen.GetComponentsInChildren<engine::Button>(false))
        if (button->gameObject().activeInHierarchy()) shown.push_back(button);
    // Without a shown button the loops below would have nothing to compare and the check would
    // pass without testing anything.
    ASSERT_GE(shown.size(), 1u) << what;
    for (size_t i = 0; i < shown.size(); ++i) {
        engine::CanvasRect a = shown[i]->GetComponent<engine::RectTransform>()->WorldRect();
        EXPECT_TRUE(Inside(a, panelRect)) << what << ": " << shown[i]->gameObject().name() << " leaves the panel";
        // Starting at i + 1 takes each pair once: three buttons give 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < shown.size(); ++j) {
            engine::CanvasRect b = shown[j]->GetComponent<engine::RectTransform>()->WorldRect();
            EXPECT_FALSE(Overlap(a, b)) << what << ": " << shown[i]->gameObject().name() << " overlaps "
                                        << shown[j]->gameObject().name();
        }
    }
    screen.SetActive(false);
}

class GamePopupsLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetForTest();
        // The level is chosen before the load because the scene reads it while starting up, and
        // the step lets that finish before anything is measured.
        GameData::CurrentLevel = 0;
        engine::SceneManager::LoadScene("Game");
        Step();
    }
};

TEST_F(GamePopupsLayoutTest, ShownButtonsNeverOverlapAndStayOnTheirPanel) {
    GameManager* m = GameManager::Agent.Get();
    ASSERT_TRUE(m);
    ExpectTidy(*m->VictoryHUD, "victory");
    ExpectTidy(*m->PauseHUD, "pause");
    // Covers the four forms of the failure popup. The two next buttons swap places and are never
    // shown together, so they may occupy the same spot, while the respawn offer has to fit beside
    // either.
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

}  // namespace
}  // namespace game
