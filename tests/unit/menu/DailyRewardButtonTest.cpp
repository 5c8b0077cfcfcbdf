#include "engine/locale/Culture.h"
#include "engine/locale/WallClock.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "game/menu/FreeDailyRewardsManager.h"
#include "tests/unit/menu/MenuFixture.h"

namespace {

constexpr double Start = 1798000000.0;
constexpr double Hour = 3600.0;

class DailyRewardButtonTest : public menu_testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::Culture::SetCurrent("en_US");
        // The lambda reads the field on each call, so assigning to it moves the clock at once.
        engine::WallClock::SetSource([this] { return now; });
        auto& object = engine::SceneObject::Create("DailyReward");
        button = &object.AddComponent<engine::Button>();
        cover = &Window("Cover", false);
        reward = &object.AddComponent<game::FreeDailyRewardsManager>();
        reward->DailyRewardBtn = button;
        reward->caverImg = cover;
    }
    // Runs a frame first because the component refreshes the button there, and also checks that
    // the cover shows exactly when the button is disabled.
    bool Available() {
        Frame();
        EXPECT_EQ(cover->activeSelf(), !button->interactable());
        return button->interactable();
    }

    double now = Start;
    engine::Button* button = nullptr;
    engine::SceneObject* cover = nullptr;
    game::FreeDailyRewardsManager* reward = nullptr;
};

TEST_F(DailyRewardButtonTest, ClaimWaitsADayAndTheButtonFreesItselfWhileTheMenuIsOpen) {
    EXPECT_TRUE(Available()) << "never claimed";
    reward->giveCoins();
    EXPECT_TRUE(engine::PrefsStore::Shared().HasKey("PlayDate"));
    EXPECT_FALSE(Available());
    now = Start + 23 * Hour + 59 * 60;
    EXPECT_FALSE(Available());
    // Exactly 24 hours is already enough; one minute less, checked above, is not.
    now = Start + 24 * Hour;
    EXPECT_TRUE(Available());
}

// German writes a two-digit year: a claim read back under another culture used to be unreadable
// or a century off, so switching the language freed the reward again.
TEST_F(DailyRewardButtonTest, SwitchingTheLanguageAfterAClaimDoesNotFreeTheReward) {
    engine::Culture::SetCurrent("de_DE");
    reward->giveCoins();
    EXPECT_EQ(engine::PrefsStore::Shared().GetString("PlayDateUtc"), "2026-12-23T04:26:40Z");
    EXPECT_TRUE(engine::PrefsStore::Shared().HasKey("PlayDate")) << "the culture's text is still written";
    for (const char* culture : {"en_US", "ar_SA", "de_DE", "ru_RU"}) {
        engine::Culture::SetCurrent(culture);
        now = Start + 2 * Hour;
        EXPECT_FALSE(Available()) << culture;
        now = Start + 24 * Hour;
        EXPECT_TRUE(Available()) << culture;
    }
    // A save from before the invariant time still reads its culture's text.
    engine::PrefsStore::Shared().DeleteKey("PlayDateUtc");
    engine::Culture::SetCurrent("de_DE");
    now = Start + 2 * Hour;
    EXPECT_FALSE(Available());
}

TEST_F(DailyRewardButtonTest, UnreadableClaimLeavesTheRewardAvailableAndTheNextClaimMends) {
    engine::PrefsStore::Shared().SetString("PlayDate", "31.02.2026 25:61:00");
    // The bad text is met again on each of the 30 frames, yet it may be logged only once.
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(Available());
    int errors = 0;
    for (const auto& line : engine::Log::Captured()) errors += line.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1);
    // The claim overwrites the bad text with a readable one, and as the clock has not moved, the
    // day's wait begins.
    reward->giveCoins();
    EXPECT_FALSE(Available());
}

}  // namespace
