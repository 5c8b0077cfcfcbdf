#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "game/menu/FreeDailyRewardsManager.h"
#include "game/menu/MainMenu.h"
#include "game/menu/NativeTextShare.h"
#include "game/menu/SaveProblemNotice.h"
#include "game/menu/look/MenuLook.h"
#include "game/menu/screens/MenuScreens.h"
#include "game/persistence/GameData.h"
#include "game/localisation/LocalNumbers.h"

namespace game {

namespace {

// Used for both the amount on the card and the payout, so the two cannot differ.
constexpr int DailyRewardCoins = 250;

FreeDailyRewardsManager& BuildDailyReward(engine::Transform& panel) {
    using namespace look;
    // Hangs from the right edge, so it keeps clear of the middle at every aspect ratio.
    // Low enough to stay clear of the button row on a 4:3 screen.
    auto& card = Panel(panel, "DailyReward", {{1.0f, 0.0f}, {-60.0f, 50.0f}, {360.0f, 250.0f}});
    Words(card.transform(), "Title", "DAILY REWARD", {{0.5f, 1.0f}, {0.0f, -16.0f}, {330.0f, 50.0f}}, 36.0f, Gold);
    Picture(card.transform(), "Coin", {{0.5f, 0.5f}, {-70.0f, 20.0f}, {66.0f, 66.0f}}, White, "UI/Coin");
    Plain(card.transform(), "Amount", "+" + Localisationw::Scripts::LocalNumbers::Integer(DailyRewardCoins), {{0.5f, 0.5f}, {36.0f, 20.0f}, {150.0f, 66.0f}},
          48.0f, White);
    auto& claim = TextButton(card.transform(), "Claim", "CLAIM", {{0.5f, 0.0f}, {0.0f, 20.0f}, {250.0f, 80.0f}}, Go, 36.0f);

    auto& cover = Panel(card.transform(), "Cover", {}, {0.05f, 0.06f, 0.1f, 0.86f});
    Rect(cover).Stretch();
    Picture(cover.transform(), "Clock", {{0.5f, 0.5f}, {0.0f, 45.0f}, {64.0f, 64.0f}}, Muted, "UI/Ring");
    auto& later = Words(cover.transform(), "ComeBack", "COME BACK TOMORROW", {{0.5f, 0.5f}, {0.0f, -40.0f}, {330.0f, 90.0f}},
                        30.0f, White);
    later.SetWrap(true);

    auto& reward = card.AddComponent<FreeDailyRewardsManager>();
    reward.DailyRewardBtn = &claim;
    reward.caverImg = &cover;
    // The claim records the date; the payout is the second action of the same button.
    // Both in one commit, so a kill never records the claim without its coins.
    claim.onClick.Subscribe(engine::WhileLive(reward, [](FreeDailyRewardsManager& r) {
        engine::PrefsStore::Transaction claimed;
        r.giveCoins();
        GameData::AddTotalCoins(DailyRewardCoins);
    }));
    return reward;
}

// In the top-left corner, clear of the title, of the coin badge and of the top middle (where a
// developer build has its cheat panel's button) at every aspect ratio; a tap closes it.
void BuildSaveProblemNotice(engine::Transform& panel) {
    using namespace look;
    auto& notice = Panel(panel, "SaveProblem", {{0.0f, 1.0f}, {40.0f, -16.0f}, {540.0f, 146.0f}}, {0.45f, 0.12f, 0.1f, 0.95f});
    auto& holder = panel.gameObject().AddComponent<SaveProblemNotice>();
    holder.Notice = &notice;
    const Place text{{0.5f, 0.5f}, {0.0f, 0.0f}, {510.0f, 134.0f}};
    auto message = [&](const char* name, const char* key) -> engine::SceneObject* {
        auto& words = Words(notice.transform(), name, key, text, 28.0f, White);
        words.SetWrap(true);
        return &words.gameObject();
    };
    holder.DiskFullMessage = message("DiskFull", "SAVE DISK FULL");
    holder.ReadOnlyMessage = message("ReadOnly", "SAVE READ ONLY");
    holder.OtherMessage = message("CannotSave", "SAVE FAILED");
    auto& close = notice.AddComponent<engine::Button>();
    close.onClick.Subscribe(&holder, &SaveProblemNotice::Close);
}

}  // namespace

MainMenuScreen BuildMainMenuScreen(engine::Transform& canvas) {
    using namespace look;
    MainMenuScreen screen;
    auto& panel = Stretched(canvas, "MainMenuGUI");
    screen.panel = &panel;

    Plain(panel.transform(), "TitleShadow", "SKARVELO", {{0.5f, 0.5f}, {6.0f, 284.0f}, {1200.0f, 200.0f}}, 170.0f,
          {0.0f, 0.0f, 0.0f, 0.45f});
    Plain(panel.transform(), "Title", "SKARVELO", {{0.5f, 0.5f}, {0.0f, 290.0f}, {1200.0f, 200.0f}}, 170.0f, Ember);
    Picture(panel.transform(), "TitleRule", {{0.5f, 0.5f}, {0.0f, 175.0f}, {560.0f, 8.0f}}, Gold, "UI/Bar");

    screen.play = &TextButton(panel.transform(), "Play", "PLAY", {{0.5f, 0.5f}, {0.0f, 10.0f}, {540.0f, 160.0f}}, Go, 72.0f);
    screen.settings = &TextButton(panel.transform(), "Settings", "SETTINGS", {{0.5f, 0.5f}, {-360.0f, -190.0f}, {330.0f, 104.0f}}, Sky);
    screen.rate = &TextButton(panel.transform(), "Rate", "RATE US", {{0.5f, 0.5f}, {0.0f, -190.0f}, {330.0f, 104.0f}}, Sky);
    screen.share = &TextButton(panel.transform(), "Share", "SHARE", {{0.5f, 0.5f}, {360.0f, -190.0f}, {330.0f, 104.0f}}, Sky);
    screen.replays = &TextButton(panel.transform(), "Replays", "REPLAYS", {{0.5f, 0.5f}, {0.0f, -320.0f}, {330.0f, 96.0f}}, Sky);
    screen.exit = &TextButton(panel.transform(), "Exit", "EXIT", {{0.0f, 0.0f}, {60.0f, 60.0f}, {230.0f, 88.0f}}, Muted, 38.0f);

    screen.dailyReward = &BuildDailyReward(panel.transform());
    BuildSaveProblemNotice(panel.transform());
    screen.menu = &panel.AddComponent<MainMenu>();
    screen.shareAction = &panel.AddComponent<NativeTextShare>();
    screen.share->onClick.Subscribe(screen.shareAction, &NativeTextShare::ShareText);
    return screen;
}

}  // namespace game
