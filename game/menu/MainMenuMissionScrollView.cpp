#include "game/menu/MainMenuMissionScrollView.h"

#include "game/menu/MissionScrollPosition.h"
#include "game/persistence/GameData.h"

namespace game {

engine::Routine MainMenuMissionScrollView::ScrollToProgress() {
    // After the frame's layout, so the list's content has its final width.
    co_await engine::EndOfFrame{};
    if (_scrollView) _scrollView->SetHorizontalNormalizedPosition(MissionScrollPosition(GameData::GetTotalMissionsUnlocked()));
}

}  // namespace game
