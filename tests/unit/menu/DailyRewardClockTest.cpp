/*
 * Checks the rule behind the daily reward without any scene: given the stored claim text, the
 * present time and a culture, is the reward available. The claim text is made by the same class
 * that reads it, so the tests cover the round trip as well as the 24 hour limit. A missing or
 * unreadable claim counts as available, and the unreadable one is logged once per clock object.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/locale/Culture.h"
#include "game/menu/DailyRewardClock.h"

namespace {

constexpr double Claim = 1798000000.0;
constexpr double Minute = 60.0;
constexpr double Hour = 60.0 * Minute;

class DailyRewardClockTest : public ::testing::Test {
protected:
    // The captured log is shared between tests, and a leftover error would spoil the count of one.
    void SetUp() override { engine::Log::ClearCaptured(); }
    void TearDown() override { engine::Culture::Reset(); }
    // GoogleTest builds a new fixture for each test, so what the clock remembers about reported
    // claims starts afresh.
    game::DailyRewardClock clock;
};

TEST_F(DailyRewardClockTest, AvailabilityOverTheDayAfterAClaim) {
    const std::string claim = game::DailyRewardClock::ClaimText(Claim, "en_US");
    // Each pair holds the seconds since the claim and whether the reward is then available. The
    // negative rows rule out comparing the absolute difference, as 30 hours back would then pass
    // as more than a day.
    const std::pair<double, bool> cases[] = {
        {0.0, false},
        {23 * Hour + 59 * Minute, false},
        {24 * Hour, true},
        {3 * 24 * Hour, true},
        {-2 * Hour, false},                // clock set back before the claim
        {-30 * Hour, false},               // ... even by more than a day
    };
    for (auto [sinceClaim, available] : cases)
        EXPECT_EQ(clock.IsAvailable(claim, Claim + sinceClaim, "en_US"), available) << sinceClaim / Hour << " h";
    EXPECT_TRUE(clock.IsAvailable(std::nullopt, Claim, "en_US")) << "never claimed";
}

TEST_F(DailyRewardClockTest, UnreadableClaimCountsAsAvailableAndIsReportedOnce) {
    const std::string germanClaim = game::DailyRewardClock::ClaimText(Claim, "de_DE");
    for (int frame = 0; frame < 100; ++frame) EXPECT_TRUE(clock.IsAvailable(germanClaim, Claim + Minute, "en_US"));
    int errors = 0;
    for (const auto& line : engine::Log::Captured()) errors += line.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1);
    // The log line carries the rejected text itself.
    EXPECT_TRUE(engine::Log::Contains(germanClaim));

    // The next claim writes the current culture's form, which reads back.
    const std::string fresh = game::DailyRewardClock::ClaimText(Claim + Minute, "en_US");
    // Expecting false matters here: unreadable text would give true, so false proves that the new
    // claim was parsed.
    EXPECT_FALSE(clock.IsAvailable(fresh, Claim + 2 * Minute, "en_US"));
}

TEST_F(DailyRewardClockTest, ClaimInTheCulturesOwnFormReadsBack) {
    for (const char* culture : {"de_DE", "ar_EG", "en_GB"}) {
        const std::string claim = game::DailyRewardClock::ClaimText(Claim, culture);
        // The one hour check proves that the text was read; the 25 hour check alone would also
        // pass for text that cannot be parsed.
        EXPECT_FALSE(clock.IsAvailable(claim, Claim + Hour, culture)) << culture << ": " << claim;
        EXPECT_TRUE(clock.IsAvailable(claim, Claim + 25 * Hour, culture)) << culture << ": " << claim;
    }
}

}  // namespace
