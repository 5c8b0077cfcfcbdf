#include "engine/ui/Button.h"
#include "engine/ui/RTLText.h"
#include "game/menu/ReplayListPanel.h"
#include "game/menu/look/MenuLook.h"
#include "game/menu/screens/MenuScreens.h"

namespace game {

namespace {
constexpr int kRows = 6;
constexpr float kRowHeight = 100.0f;
}  // namespace

ReplaysScreen BuildReplaysScreen(engine::Transform& canvas) {
    using namespace look;
    ReplaysScreen screen;
    auto& panel = Stretched(canvas, "ReplaysGUI");
    screen.panel = &panel;
    Words(panel.transform(), "Title", "REPLAYS", {{0.5f, 1.0f}, {0.0f, -150.0f}, {900.0f, 110.0f}}, 80.0f, Ember, true);
    screen.back = &BackButton(panel.transform());
    auto& list = panel.AddComponent<ReplayListPanel>();
    auto& card = Panel(panel.transform(), "Card", {{0.5f, 0.5f}, {0.0f, -60.0f}, {1500.0f, kRows * kRowHeight + 60.0f}});
    for (int i = 0; i < kRows; ++i) {
        float y = (kRows - 1) * kRowHeight / 2.0f - i * kRowHeight;
        auto& row = Group(card.transform(), "ReplayRow" + std::to_string(i), {{0.5f, 0.5f}, {0.0f, y}, {1440.0f, 90.0f}});
        ReplayListPanel::Row slot;
        slot.root.Reset(&row);
        slot.caption.Reset(&ManualWords(row.transform(), "Caption", {{0.5f, 0.5f}, {-250.0f, 0.0f}, {860.0f, 80.0f}}, 34.0f));
        auto& play = TextButton(row.transform(), "PlayReplay" + std::to_string(i), "PLAY",
                                {{0.5f, 0.5f}, {390.0f, 0.0f}, {210.0f, 80.0f}}, Go, 34.0f);
        auto& remove = TextButton(row.transform(), "DeleteReplay" + std::to_string(i), "DELETE",
                                  {{0.5f, 0.5f}, {615.0f, 0.0f}, {210.0f, 80.0f}}, Muted, 34.0f);
        size_t index = static_cast<size_t>(i);
        play.onClick.Subscribe(engine::WhileLive(list, [index](ReplayListPanel& l) { l.Play(index); }));
        remove.onClick.Subscribe(engine::WhileLive(list, [index](ReplayListPanel& l) { l.AskDelete(index); }));
        slot.play.Reset(&play);
        slot.remove.Reset(&remove);
        list.rows.push_back(slot);
    }
    auto& empty = Words(card.transform(), "NoReplays", "NO REPLAYS YET", {{0.5f, 0.5f}, {0.0f, 0.0f}, {1200.0f, 80.0f}}, 44.0f);
    list.empty.Reset(&empty.gameObject());
    // Newer and older pages, beside the list's bottom edge.
    auto& newer = TextButton(panel.transform(), "NewerReplays", "", {{0.5f, 0.5f}, {-110.0f, -450.0f}, {160.0f, 80.0f}}, Sky);
    Plain(newer.transform(), "Glyph", "<", {{0.5f, 0.5f}, {0.0f, 0.0f}, {140.0f, 70.0f}}, 48.0f);
    auto& older = TextButton(panel.transform(), "OlderReplays", "", {{0.5f, 0.5f}, {110.0f, -450.0f}, {160.0f, 80.0f}}, Sky);
    Plain(older.transform(), "Glyph", ">", {{0.5f, 0.5f}, {0.0f, 0.0f}, {140.0f, 70.0f}}, 48.0f);
    newer.onClick.Subscribe(engine::WhileLive(list, [](ReplayListPanel& l) { l.Page(-1); }));
    older.onClick.Subscribe(engine::WhileLive(list, [](ReplayListPanel& l) { l.Page(1); }));
    list.newer.Reset(&newer);
    list.older.Reset(&older);
    screen.list = &list;
    return screen;
}

}  // namespace game
