// Small tables of the menus: the level list's scroll position, the garage's bars, the store link.
#include <gtest/gtest.h>

#include "game/menu/MissionScrollPosition.h"
#include "game/infrastructure/StoreLink.h"
#include "game/menu/VehicleSpecifications.h"

namespace {

// Up to two unlocked levels the list stays at the top. Three give 0.05 and each further level adds
// a twelfth: 4 gives 0.05 + 0.0833 = 0.1333, and 13 gives 0.8833. From 14 on the position is 1,
// where the step alone would give 0.9667.
TEST(MissionScrollPositionTest, FollowsTheUnlockedLevels) {
    const std::pair<int, float> cases[] = {
        {0, 0.0f},      {1, 0.0f},      {2, 0.0f},     {3, 0.05f},     {4, 0.1333f}, {5, 0.2167f},
        {6, 0.3f},      {7, 0.3833f},   {8, 0.4667f},  {9, 0.55f},     {10, 0.6333f}, {11, 0.7167f},
        {12, 0.8f},     {13, 0.8833f},  {14, 1.0f},    {15, 1.0f},     {40, 1.0f},
    };
    // The expected values are rounded to four decimals, hence the tolerance of 1e-4.
    for (auto [unlocked, expected] : cases)
        EXPECT_NEAR(game::MissionScrollPosition(unlocked), expected, 1e-4f) << unlocked << " unlocked";
}

// Rows 0 to 14 exist, and the indexes next to both ends, -1 and 15, give an empty result. The
// asserts come before the dereference because an empty result has no row to read.
TEST(VehicleSpecificationsTest, RowsOfTheTableAndNothingOutsideIt) {
    auto first = game::VehicleSpecificationsOf(0);
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ((*first)[0], 0.2f);
    EXPECT_FLOAT_EQ((*first)[4], 0.4f);
    auto last = game::VehicleSpecificationsOf(14);
    ASSERT_TRUE(last);
    EXPECT_FLOAT_EQ((*last)[1], 0.95f);
    EXPECT_FLOAT_EQ((*last)[3], 0.75f);
    EXPECT_FALSE(game::VehicleSpecificationsOf(-1));
    EXPECT_FALSE(game::VehicleSpecificationsOf(15));
}

TEST(StoreLinkTest, MessageCarriesTheLinkToTheGamesPage) {
    EXPECT_EQ(game::StoreLink("store.example.org"),
              "https://store.example.org/store/apps/details?id=com.quendrix.android.marovane");
    EXPECT_EQ(game::ShareMessage("store.example.org"),
              "Heyy!! \nCome join me in Skarvelo! \n\n"
              "https://store.example.org/store/apps/details?id=com.quendrix.android.marovane");
}

// A refused host gives the same link as the default host, not an empty or partly built one. The
// rows cover an empty text, a path, a space, a scheme, a semicolon, a leading dot and a query.
TEST(StoreLinkTest, AHostThatIsNotAPlainHostNameFallsBackToTheDefault) {
    const std::string fallback = game::StoreLink(game::DefaultStoreWebHost);
    for (const char* bad : {"", "evil.example/../x", "host name", "https://x.org", "a;rm -rf", ".lead", "x.org?q"})
        EXPECT_EQ(game::StoreLink(bad), fallback) << '"' << bad << '"';
}

}  // namespace
