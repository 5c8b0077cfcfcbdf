// The result popups of the real level scene tell the player where and what: the level's number
// and name, why a failed level ended, and a time-out that leaves no time on the clock. In Arabic
// they read right to left while the riding controls keep their sides.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/TimerController.h"
#include "game/localisation/Localisation.h"
#include "game/persistence/GameData.h"
#include "tests/unit/level/LevelTestSupport.h"

namespace game {
namespace {

using Localisationw::Scripts::GameLanguage;
using Localisationw::Scripts::Localisation;

engine::CanvasRect RectOf(engine::Transform& t) {
    return t.gameObject().GetComponent<engine::RectTransform>()->WorldRect();
}
engine::Transform& Child(engine::SceneObject& screen, const std::string& path) {
    engine::Transform* t = screen.transform().Find("Panel");
    size_t from = 0;
    while (t && from <= path.size()) {
        const size_t slash = path.find('/', from);
        t = t->Find(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    EXPECT_TRUE(t) << path;
    return *t;
}
std::string TextOf(engine::Transform& t) { return t.gameObject().GetComponent<engine::Text>()->text(); }

class ResultPopupsTest : public ::testing::Test {
protected:
    void Load(GameLanguage language, int level) {
        ResetForTest();
        Localisation::CurrentLanguage = language;
        Localisation::LoadLanguage();
        GameData::CurrentLevel = level;
        engine::SceneManager::LoadScene("Game");
        engine::Runtime::Get().FlushDeferred();
        Step();
        manager = GameManager::Agent.Get();
        ASSERT_TRUE(manager);
    }
    void TearDown() override { ResetForTest(); }
    GameManager* manager = nullptr;
};

TEST_F(ResultPopupsTest, ATimeOutSaysSoAndLeavesNoTimeOnTheClock) {
    Load(GameLanguage::English, 3);
    TimerController::Agent->InitiateCountDownTimer(0.3f);
    // Let the game clock run to a moment whose hundredths are not zero.
    for (int frame = 0; frame < 60 && !manager->FailedHUD->activeSelf(); ++frame) Step(1, 0.0137f);
    ASSERT_TRUE(manager->FailedHUD->activeSelf());
    EXPECT_EQ(manager->MF_TimerText->text(), "00:00:00");
    EXPECT_EQ(manager->FailureCauseText->text(), Localisation::GetString("TIME OUT"));
    EXPECT_EQ(TextOf(Child(*manager->FailedHUD, "LevelTitle")), "4 \u00B7 Lakeside");
    EXPECT_EQ(TextOf(*manager->GameplayGUI->transform().Find("LevelTitle")), "4 \u00B7 Lakeside");
}

TEST_F(ResultPopupsTest, ACrashSaysSoInOneLineRightAboveTheButtonsAndAGoneOfferLeavesNoGap) {
    Load(GameLanguage::German, 0);
    manager->OnFailed();
    StepSeconds(2.2f);
    ASSERT_TRUE(manager->FailedHUD->activeSelf());
    ASSERT_FALSE(manager->RespawnOffer->activeSelf());
    EXPECT_EQ(manager->FailureCauseText->text(), "Gestürzt!");
    EXPECT_EQ(TextOf(Child(*manager->FailedHUD, "LevelTitle")), "1 \u00B7 Dschungelpfad");
    const engine::CanvasRect cause = RectOf(Child(*manager->FailedHUD, "FailureCause"));
    const engine::CanvasRect buttons = RectOf(Child(*manager->FailedHUD, "Buttons"));
    const engine::CanvasRect total = RectOf(Child(*manager->FailedHUD, "MF_TotalCoinsTextRow"));
    EXPECT_EQ(manager->FailureCauseText->Layout(cause.size(), 1.0f).lineCount, 1);
    EXPECT_GT(cause.min.y, buttons.max.y);
    EXPECT_LT(cause.min.y - buttons.max.y, 30.0f) << "the cause sits right above the buttons";
    EXPECT_LT(total.min.y - cause.max.y, 30.0f) << "no gap where the respawn offer was";

    // With the offer shown, the popup makes room for it between the rows and the cause.
    manager->RespawnOffer->SetActive(true);
    Step();
    const engine::CanvasRect offer = RectOf(manager->RespawnOffer->transform());
    const engine::CanvasRect causeBelow = RectOf(Child(*manager->FailedHUD, "FailureCause"));
    EXPECT_GT(offer.min.y, causeBelow.max.y);
    EXPECT_LT(offer.max.y, RectOf(Child(*manager->FailedHUD, "MF_TotalCoinsTextRow")).min.y);
}

TEST_F(ResultPopupsTest, ArabicPopupsMirrorWhileTheRidingControlsKeepTheirSides) {
    Load(GameLanguage::Arabic, 0);
    manager->OnFailedInstant();
    Step(2);
    ASSERT_TRUE(manager->FailedHUD->activeSelf());
    // Buttons run right to left: home first, at the right end.
    const float home = RectOf(Child(*manager->FailedHUD, "Buttons/HomeButton")).center().x;
    const float skip = RectOf(Child(*manager->FailedHUD, "Buttons/SkipLevelButton")).center().x;
    const float retry = RectOf(manager->NextButton->transform()).center().x;
    EXPECT_GT(home, skip);
    EXPECT_GT(skip, retry);
    // Caption on the right, its value on the left.
    const float caption = RectOf(Child(*manager->FailedHUD, "MF_TimerTextRow/MF_TimerTextCaption")).center().x;
    EXPECT_GT(caption, RectOf(manager->MF_TimerText->transform()).center().x);
    const std::string time = manager->MF_TimerText->text();
    EXPECT_EQ(time.find_first_of("0123456789"), std::string::npos) << "one digit system, the culture's: " << time;
    EXPECT_NE(time.find("\u0660"), std::string::npos) << time;

    // The respawn offer's bar drains towards the reading direction's start.
    EXPECT_EQ(manager->RespawnOffer->transform().Find("Bar")->gameObject().GetComponent<engine::Image>()->fillOrigin, 1);

    // The pedals stay on the right, the lean buttons on the left.
    engine::Transform& hud = manager->GameplayGUI->transform();
    EXPECT_GT(RectOf(*hud.Find("InputButtons")->Find("ThrottleButton")).center().x,
              RectOf(*hud.Find("InputButtons")->Find("LeanBackButton")).center().x);
}

TEST_F(ResultPopupsTest, ABackToEnglishUnmirrorsThePopups) {
    Load(GameLanguage::Arabic, 0);
    engine::SceneObject& pause = *manager->PauseHUD;
    pause.SetActive(true);
    Step();
    Localisation::CurrentLanguage = GameLanguage::English;
    Localisation::LoadLanguage();
    manager->OnFailedInstant();
    Step(2);
    EXPECT_LT(RectOf(Child(*manager->FailedHUD, "Buttons/HomeButton")).center().x,
              RectOf(manager->NextButton->transform()).center().x);
}

}  // namespace
}  // namespace game
