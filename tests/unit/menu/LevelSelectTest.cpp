/*
 * Tests the level list: which buttons look open or locked, what a click does, and how far the list
 * scrolls when it opens. Open throws away the old scene and builds canvas, panels, scroll view and
 * fifteen buttons anew, so unlocks must be stored before it is called for the first drawing to
 * show them. Unlock states are kept in the prefs store and survive that rebuild. The layout sizes
 * matter, since the scroll position depends on the widths of viewport and content.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RTLText.h"
#include "engine/ui/Sprite.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/UIMaterial.h"
#include "game/menu/LevelsHUDController.h"
#include "game/menu/MainMenuMissionScrollView.h"
#include "game/persistence/GameData.h"
#include "tests/unit/menu/MenuFixture.h"

namespace {

using game::GameData;
using game::LevelsHUDController;

constexpr int Levels = 15;

// A level button as the panel lays it out: content holding a spacer, the background holder, the
// lock overlay and the icon holder.
struct LevelButton {
    // These pointers belong to the current scene and are dead after the next Runtime::Reset, so
    // Open refills the list of buttons.
    engine::SceneObject* root;
    engine::Image* background;
    engine::SceneObject* lockOverlay;
    engine::Image* icon;
    engine::RTLText* label;
};

class LevelSelectTest : public menu_testing::MenuFixture {
protected:
    // The controller is handed only the root and the label, so it must reach the images and the
    // overlay through the tree. Keep the nesting and the order in which the children are created.
    LevelButton MakeButton(int i, engine::Transform& parent) {
        auto& root = engine::SceneObject::Create("Level" + std::to_string(i), &parent);
        auto& content = engine::SceneObject::Create("Content", &root.transform());
        engine::SceneObject::Create("Frame", &content.transform());
        auto& bgHolder = engine::SceneObject::Create("Background", &content.transform());
        auto& bg = engine::SceneObject::Create("Image", &bgHolder.transform()).AddComponent<engine::Image>();
        auto& lock = engine::SceneObject::Create("LockOverlay", &content.transform());
        auto& iconHolder = engine::SceneObject::Create("Icon", &content.transform());
        auto& icon = engine::SceneObject::Create("Image", &iconHolder.transform()).AddComponent<engine::Image>();
        auto& label = engine::SceneObject::Create("Label", &content.transform()).AddComponent<engine::RTLText>();
        return {&root, &bg, &lock, &icon, &label};
    }

    void Open() {
        // Clears the scene of an earlier Open first, so that one test can open the list several
        // times.
        engine::Runtime::Reset();
        auto& canvas = engine::SceneObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        levelsPanel = &engine::SceneObject::Create("LevelsGUI", &canvas.transform());
        levelsPanel->AddComponent<engine::RectTransform>().Stretch();
        garagePanel = &Window("GarageGUI", false);
        // A viewport of 1000 units over a list of fifteen 300-unit cards.
        auto& viewport = engine::SceneObject::Create("List", &levelsPanel->transform());
        viewport.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 400.0f});
        auto& list = engine::SceneObject::Create("Content", &viewport.transform());
        auto& content = list.AddComponent<engine::RectTransform>();
        // Both horizontal anchors sit at the left edge, so sizeDelta.x is the full width, 15 * 300
        // = 4500. Vertically the anchors stretch, so a delta of 0 means the viewport's own height.
        content.anchorMin = {0.0f, 0.0f};
        content.anchorMax = {0.0f, 1.0f};
        content.pivot = {0.0f, 0.5f};
        content.sizeDelta = {Levels * 300.0f, 0.0f};
        scroll = &viewport.AddComponent<engine::ScrollRect>();
        scroll->content = &content;
        viewport.AddComponent<game::MainMenuMissionScrollView>()._scrollView = scroll;
        controller = &levelsPanel->AddComponent<LevelsHUDController>();
        controller->LevelsGUI = levelsPanel;
        controller->GarageGUI = garagePanel;
        controller->GreyScaleMaterial = engine::UIMaterial::Greyscale();
        controller->LockSprite = lockSprite;
        controller->UnlockSprite = unlockSprite;
        buttons.clear();
        for (int i = 0; i < Levels; ++i) {
            // Buttons, mLevels and ButtonText are filled in step, so one index means the same
            // level in all three.
            buttons.push_back(MakeButton(i, list.transform()));
            controller->mLevels.push_back(buttons.back().root);
            controller->ButtonText.push_back(buttons.back().label);
        }
        // The references are all set by now; the first frame lets the controller draw the buttons
        // and the list scroll.
        Frame();
    }

    engine::SceneObject* levelsPanel = nullptr;
    engine::SceneObject* garagePanel = nullptr;
    engine::ScrollRect* scroll = nullptr;
    LevelsHUDController* controller = nullptr;
    std::vector<LevelButton> buttons;
    engine::SpriteRef lockSprite = engine::SpriteLibrary::Get("UI/Lock");
    engine::SpriteRef unlockSprite = engine::SpriteLibrary::Get("UI/Unlock");
};

// An open level has no overlay, no special material, the unlock sprite and the text Play; a locked
// one has the opposite of each. No unlock is stored by the test, yet level 0 is open.
TEST_F(LevelSelectTest, FreshInstallationOffersOnlyTheFirstLevel) {
    Open();
    EXPECT_EQ(LevelsHUDController::Agent.Get(), controller);
    EXPECT_EQ(GameData::GetLevelUnlockStatus(0), 1);
    for (int i = 0; i < Levels; ++i) {
        const bool open = i == 0;
        EXPECT_EQ(buttons[i].lockOverlay->activeSelf(), !open) << i;
        EXPECT_EQ(buttons[i].background->material, open ? nullptr : engine::UIMaterial::Greyscale()) << i;
        EXPECT_EQ(buttons[i].icon->sprite, open ? unlockSprite : lockSprite) << i;
        EXPECT_EQ(buttons[i].label->text(), open ? "Play" : "Locked") << i;
    }
}

TEST_F(LevelSelectTest, PlayableLevelOpensTheGarageALockedOneDoesNothing) {
    Open();
    controller->OnLevelClick(4);
    EXPECT_TRUE(levelsPanel->activeSelf());
    EXPECT_FALSE(garagePanel->activeSelf());
    EXPECT_EQ(GameData::CurrentLevel, 0);

    // The list is not reopened after this, so the click must go by the stored status and not by
    // how the button was last drawn.
    GameData::SetLevelUnlockStatus(4);
    controller->OnLevelClick(4);
    EXPECT_EQ(GameData::CurrentLevel, 4);
    EXPECT_FALSE(levelsPanel->activeSelf());
    EXPECT_TRUE(garagePanel->activeSelf());
}

TEST_F(LevelSelectTest, ListScrollsToTheProgressEachTimeItOpens) {
    // Pairs of unlocked levels and expected scroll position, from 0 at the left end to 1 at the
    // right. The content is 4500 wide and the viewport 1000, which leaves 3500 to scroll, so 0.55
    // stands for 1925 units. With 14 levels the end is already reached, and 15 must not go past
    // it.
    const std::pair<int, float> cases[] = {{1, 0.0f}, {9, 0.55f}, {14, 1.0f}, {15, 1.0f}};
    for (auto [unlocked, expected] : cases) {
        // Unlocks from the previous case would otherwise remain and add to this one.
        engine::PrefsStore::Shared().DeleteAll();
        for (int i = 0; i < unlocked; ++i) GameData::SetLevelUnlockStatus(i);
        Open();
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), expected, 1e-3f) << unlocked << " unlocked";
        for (int i = 0; i < Levels; ++i) EXPECT_EQ(buttons[i].lockOverlay->activeSelf(), i >= unlocked) << i;
    }
    // Reopening the list after a level was won redraws and scrolls again.
    levelsPanel->SetActive(false);
    // The last case left all 15 levels unlocked and the list at its end, so going down to 9 shows
    // that reopening really redraws and scrolls.
    engine::PrefsStore::Shared().DeleteAll();
    for (int i = 0; i < 9; ++i) GameData::SetLevelUnlockStatus(i);
    levelsPanel->SetActive(true);
    Frame();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.55f, 1e-3f);
    // Button 8 is the ninth and last unlocked level, so its overlay must be gone.
    EXPECT_FALSE(buttons[8].lockOverlay->activeSelf());
}

}  // namespace
