#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/composition/ProcessState.h"
#include "game/riding/StuckCounter.h"

namespace game {
namespace {

class StuckCounterTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
};

// 's' a stuck sample, 'f' a free one; the result is the button's usability after the run, or
// nullopt when no sample ever changed it.
std::optional<bool> Feed(StuckCounter& counter, const std::string& samples) {
    std::optional<bool> usable;
    for (char c : samples)
        if (auto change = counter.Sample(c == 's')) usable = change;
    return usable;
}

TEST_F(StuckCounterTest, ButtonFollowsRunsOfTenSamples) {
    struct Case {
        const char* samples;
        std::optional<bool> usable;
    };
    const std::vector<Case> cases = {
        {"sssssssss", std::nullopt},             // nine stuck: not yet
        {"ssssssssss", true},                     // the tenth crosses 1 in single precision
        {"sssssssssf", std::nullopt},             // nine then one free restarts the count
        {"sssssssssfssssssssss", true},           // ... and ten more are needed
        {"ssssssssssssss", true},                 // further stuck samples change nothing
        {"ssssssssssfffffffff", true},            // up to nine free samples keep it usable
        {"ssssssssssffffffffff", false},          // the tenth free one takes it away
        {"ffffffffff", false},
        {"fffffffffffffffffffffff", false},
    };
    for (const Case& c : cases) {
        StuckCounter counter;
        EXPECT_EQ(Feed(counter, c.samples), c.usable) << c.samples;
    }
}

TEST_F(StuckCounterTest, OneFreeSampleAfterNineStuckLeavesAFreshCount) {
    StuckCounter counter;
    Feed(counter, "sssssssss");
    EXPECT_FLOAT_EQ(counter.enableTimer, 0.9f);
    EXPECT_EQ(counter.Sample(false), std::nullopt);
    EXPECT_FALSE(counter.enableState);
    EXPECT_EQ(counter.enableTimer, 0.0f);
    EXPECT_FLOAT_EQ(counter.disableTimer, 0.1f);
}

}  // namespace
}  // namespace game
