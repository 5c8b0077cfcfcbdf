#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/RateManager.h"
#include "game/menu/look/MenuLook.h"
#include "game/menu/screens/MenuScreens.h"
#include "game/menu/look/MenuSounds.h"
#include "game/menu/CoinBadge.h"

namespace game {

ExitDialog BuildExitDialog(engine::Transform& canvas) {
    using namespace look;
    ExitDialog dialog;
    auto [window, card] = Modal(canvas, "ExitGUI", {900.0f, 480.0f});
    dialog.window = &window;
    Words(card.transform(), "Title", "QUIT GAME", {{0.5f, 1.0f}, {0.0f, -80.0f}, {800.0f, 90.0f}}, 64.0f, Ember, true);
    auto& question = Words(card.transform(), "Question", "DO YOU WANT TO QUIT?", {{0.5f, 0.5f}, {0.0f, 20.0f}, {800.0f, 110.0f}},
                           44.0f, White);
    question.SetWrap(true);
    dialog.yes = &TextButton(card.transform(), "Yes", "YES", {{0.5f, 0.0f}, {-190.0f, 90.0f}, {300.0f, 104.0f}}, Ember);
    dialog.no = &TextButton(card.transform(), "No", "NO", {{0.5f, 0.0f}, {190.0f, 90.0f}, {300.0f, 104.0f}}, Go);
    return dialog;
}

ReplayDeleteDialog BuildReplayDeleteDialog(engine::Transform& canvas) {
    using namespace look;
    ReplayDeleteDialog dialog;
    auto [window, card] = Modal(canvas, "ReplayDeleteGUI", {1000.0f, 600.0f});
    dialog.window = &window;
    Words(card.transform(), "Title", "DELETE REPLAY", {{0.5f, 1.0f}, {0.0f, -80.0f}, {900.0f, 90.0f}}, 64.0f, Ember, true);
    // As its row on the list shows it, at the same size.
    dialog.caption = &ManualWords(card.transform(), "DeleteReplayCaption", {{0.5f, 0.5f}, {0.0f, 100.0f}, {900.0f, 70.0f}},
                                  34.0f, Gold);
    auto& question = Words(card.transform(), "Question", "DELETE THIS REPLAY? THIS CANNOT BE UNDONE.",
                           {{0.5f, 0.5f}, {0.0f, -30.0f}, {900.0f, 150.0f}}, 40.0f, White);
    question.SetWrap(true);
    dialog.remove = &TextButton(card.transform(), "ConfirmDeleteReplay", "DELETE",
                                {{0.5f, 0.0f}, {-200.0f, 90.0f}, {320.0f, 104.0f}}, Ember);
    dialog.keep = &TextButton(card.transform(), "KeepReplay", "KEEP", {{0.5f, 0.0f}, {200.0f, 90.0f}, {320.0f, 104.0f}}, Go);
    return dialog;
}

RateDialog BuildRateDialog(engine::Transform& canvas) {
    using namespace look;
    RateDialog dialog;
    auto [window, rate] = Modal(canvas, "RateGUI", {1000.0f, 600.0f}, "RatePopup");
    dialog.window = &window;
    Words(rate.transform(), "Title", "ENJOYING THE GAME?", {{0.5f, 1.0f}, {0.0f, -80.0f}, {900.0f, 90.0f}}, 60.0f, Ember, true);
    Words(rate.transform(), "Hint", "TAP THE STARS TO RATE", {{0.5f, 1.0f}, {0.0f, -160.0f}, {900.0f, 60.0f}}, 36.0f, White);

    auto& manager = window.AddComponent<RateManager>();
    dialog.manager = &manager;
    for (int star = 1; star <= 5; ++star) {
        const float x = (star - 3) * 150.0f;
        auto& button = IconButton(rate.transform(), "Star" + std::to_string(star), "UI/Star",
                                  {{0.5f, 0.5f}, {x, 10.0f}, {130.0f, 130.0f}}, Clear);
        // The dim star is the button's own icon; the lit one lies over it while chosen.
        button.transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->color = {0.3f, 0.33f, 0.42f, 1.0f};
        auto& lit = Picture(button.transform(), "Lit", {{0.5f, 0.5f}, {0.0f, 0.0f}, {104.0f, 104.0f}}, Gold, "UI/Star");
        lit.raycastTarget = false;
        lit.gameObject().SetActive(false);
        manager.mRateStars.push_back(&lit.gameObject());
        button.onClick.Subscribe(engine::WhileLive(manager, [star](RateManager& m) { m.OnRateStarTap(star); }));
    }
    auto& submit = TextButton(rate.transform(), "Submit", "SUBMIT", {{0.5f, 0.0f}, {170.0f, 90.0f}, {300.0f, 100.0f}}, Go);
    dialog.later = &TextButton(rate.transform(), "Later", "LATER", {{0.5f, 0.0f}, {-170.0f, 90.0f}, {300.0f, 100.0f}}, Muted);
    manager.RateButton = &submit;
    manager.RatePopup = &rate;
    submit.onClick.Subscribe(&manager, &RateManager::OnRateSubmit);

    auto& thanks = Panel(window.transform(), "FakeSubmissionPopup", {{0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 420.0f}});
    Words(thanks.transform(), "Title", "THANK YOU", {{0.5f, 1.0f}, {0.0f, -90.0f}, {900.0f, 90.0f}}, 64.0f, Gold, true);
    auto& message = Words(thanks.transform(), "Message", "THANKS FOR YOUR FEEDBACK",
                          {{0.5f, 0.5f}, {0.0f, -40.0f}, {860.0f, 160.0f}}, 40.0f, White);
    message.SetWrap(true);
    thanks.SetActive(false);
    manager.FakeSubmissionPopup = &thanks;
    manager.clickSound = &MenuSounds::Click(window);
    return dialog;
}

engine::Text& BuildCoinBadge(engine::Transform& canvas) {
    using namespace look;
    // Hangs from the top-right corner by that corner, so a longer number grows it inwards.
    auto& badge = Panel(canvas, "Coins", {{1.0f, 1.0f}, {-50.0f, -40.0f}, {300.0f, 96.0f}});
    Picture(badge.transform(), "Coin", {{0.0f, 0.5f}, {52.0f, 0.0f}, {66.0f, 66.0f}}, White, "UI/Coin");
    // The number starts right of the coin and runs to the badge's far edge.
    auto& total = Plain(badge.transform(), "Total", "0", {{0.0f, 0.5f}, {126.0f, 0.0f}, {180.0f, 70.0f}}, 48.0f, Gold);
    auto& fit = badge.AddComponent<CoinBadge>();
    fit.total = &total;
    fit.badge = &Rect(badge);
    fit.fixedWidth = 126.0f + 22.0f;
    fit.minimumTextWidth = 150.0f;
    return total;
}

// Neither the panel image nor the text takes pointers, so widgets under the notice can still be
// pressed while it shows.
engine::SceneObject& BuildShareNotice(engine::Transform& canvas) {
    using namespace look;
    auto& notice = Panel(canvas, "LinkCopied", {{0.5f, 0.0f}, {0.0f, 190.0f}, {980.0f, 100.0f}}, {0.05f, 0.3f, 0.12f, 0.95f});
    auto& text = Words(notice.transform(), "Text", "LINK COPIED", {{0.5f, 0.5f}, {0.0f, 0.0f}, {940.0f, 80.0f}}, 38.0f, White);
    text.raycastTarget = false;
    notice.GetComponent<engine::Image>()->raycastTarget = false;
    notice.SetActive(false);
    return notice;
}

}  // namespace game
