// The level list scrolls under a finger or the mouse dragged anywhere in its room: on the cards,
// in the strip below them and in the gap under the title, as the real menu builds it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIScreen.h"
#include "game/composition/ProcessState.h"

namespace game {
namespace {

void Frame() { engine::Runtime::Get().StepFrame(1.0f / 60.0f); }

TEST(LevelListDragTest, TheWholeListRoomDragsTheCards) {
    ResetProcessState();
    engine::UIScreen::SetDrawableSize({1920, 1080});
    engine::SceneManager::LoadScene("MainMenu");
    Frame();
    engine::SceneObject* root = engine::Runtime::Get().FindObject("MenuCanvas");
    ASSERT_TRUE(root);
    engine::Transform* found = root->transform().Find("LevelsGUI");
    ASSERT_TRUE(found);
    engine::SceneObject* levels = &found->gameObject();
    engine::Transform& screens = *levels->transform().parent();
    for (int i = 0; i < screens.childCount(); ++i) {
        engine::SceneObject& screen = screens.GetChild(i)->gameObject();
        screen.SetActive(&screen == levels || screen.name() == "Coins");
    }
    Frame();
    auto* scroll = levels->GetComponentInChildren<engine::ScrollRect>();
    auto* canvas = screens.gameObject().GetComponent<engine::Canvas>();
    ASSERT_TRUE(scroll && canvas);
    struct Case {
        const char* where;
        float y;   // canvas units, y up; the cards span 250..750
    };
    const Case cases[] = {{"on a card", 500.0f}, {"below the cards", 150.0f}, {"under the title", 810.0f}};
    int pointer = 1;
    for (const Case& c : cases) {
        scroll->SetHorizontalNormalizedPosition(0.5f);
        scroll->StopMovement();
        const float before = scroll->horizontalNormalizedPosition();
        engine::PointerInput::Down(pointer, canvas->CanvasToScreen({1200.0f, c.y}));
        engine::PointerInput::DispatchQueued();
        for (float x = 1150.0f; x >= 800.0f; x -= 50.0f) {
            engine::PointerInput::Move(pointer, canvas->CanvasToScreen({x, c.y}));
            engine::PointerInput::DispatchQueued();
        }
        engine::PointerInput::Up(pointer, canvas->CanvasToScreen({800.0f, c.y}));
        engine::PointerInput::DispatchQueued();
        ++pointer;
        EXPECT_GT(scroll->horizontalNormalizedPosition(), before + 0.05f)
            << "a drag to the left " << c.where << " moves the list on";
        EXPECT_TRUE(levels->activeSelf()) << "a drag " << c.where << " opens no level";
    }
    ResetProcessState();
}

}  // namespace
}  // namespace game
