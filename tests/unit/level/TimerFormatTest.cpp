#include <gtest/gtest.h>

#include "game/level/TimerFormat.h"

namespace game {
namespace {

TEST(TimerFormat, MinutesSecondsAndARunningHundredthsField) {
    EXPECT_EQ(FormatCountdown(95.7f, 12.42f), "01:35:42");
    EXPECT_EQ(FormatCountdown(61.99f, 0.0f).substr(0, 6), "01:01:");
    EXPECT_EQ(FormatCountdown(0.5f, 3.0f).substr(0, 6), "00:00:");
    EXPECT_EQ(FormatCountdown(6000.0f, 0.0f).substr(0, 7), "100:00:");
    EXPECT_EQ(FormatCountdown(0.01f, 1.07f), "00:00:07");
    // Out of time: nothing is left, whatever the game clock says.
    EXPECT_EQ(FormatCountdown(0.0f, 1.07f), "00:00:00");
    EXPECT_EQ(FormatCountdown(0.0f, 25.25f), "00:00:00");
}

}  // namespace
}  // namespace game
