// The coin badge shows every digit of the total, up to ten of them, at full size, clear of its
// coin icon and inside the badge, and keeps its top-right corner whatever the number's length.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/DisplayCurrency.h"
#include "game/persistence/GameData.h"
#include "tests/unit/menu/MenuFixture.h"

namespace game {
namespace {

class CoinBadgeTest : public menu_testing::MenuFixture {};

engine::CanvasRect RectOf(const engine::Transform& t) {
    return t.gameObject().GetComponent<engine::RectTransform>()->WorldRect();
}

TEST_F(CoinBadgeTest, GrowsWithItsNumberAndKeepsItsCorner) {
    engine::SceneManager::LoadScene("MainMenu");
    engine::Runtime::Get().FlushDeferred();
    Frame();
    engine::Text* total = DisplayCurrency::Agent->mCoinsText[0].Get();
    ASSERT_TRUE(total);
    engine::Transform& badge = *total->transform().parent();
    const engine::CanvasRect first = RectOf(badge);
    for (int coins : {0, 98456, 123456, 2000000000}) {
        GameData::SetTotalCoins(coins);
        Frame();
        SCOPED_TRACE(total->text());
        EXPECT_EQ(total->text(), std::to_string(coins));
        const engine::CanvasRect box = RectOf(badge);
        EXPECT_NEAR(box.max.x, first.max.x, 0.01f);
        EXPECT_NEAR(box.max.y, first.max.y, 0.01f);
        const engine::CanvasRect label = RectOf(total->transform());
        const engine::TextLayout& layout = total->Layout(label.size(), 1.0f);
        EXPECT_FALSE(layout.overflows);
        EXPECT_FLOAT_EQ(layout.fontSize, total->fontSize()) << "shown at full size, not shrunk";
        EXPECT_GE(label.min.x, RectOf(*badge.Find("Coin")).max.x) << "no digit under the coin";
        EXPECT_LE(label.max.x, box.max.x);
    }
}

}  // namespace
}  // namespace game
