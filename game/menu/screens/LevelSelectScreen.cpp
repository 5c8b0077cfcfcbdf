#include "engine/ui/Image.h"
#include "engine/ui/RTLText.h"
#include "engine/ui/DragRelay.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectMirror.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIMaterial.h"
#include "game/menu/LevelsHUDController.h"
#include "game/menu/MainMenuMissionScrollView.h"
#include "game/menu/look/LocalisedFormat.h"
#include "game/menu/look/MenuLook.h"
#include "game/menu/screens/MenuScreens.h"
#include "game/persistence/GameConstants.h"
#include "game/records/LevelCardRecord.h"
#include "game/localisation/LocalNumbers.h"
#include "game/hud/LevelTitle.h"

namespace game {

namespace {

constexpr glm::vec2 CardSize{300.0f, 440.0f};
constexpr float CardGap = 40.0f;
// How far down from the top the list's room starts: just under the title.
constexpr float ListRoomTop = 215.0f;

// The ground colour of each level's world, so the cards read like the levels they open.
glm::vec4 ThemeColour(int level) {
    static constexpr glm::vec4 themes[] = {
        {0.22f, 0.62f, 0.30f, 1.0f},  // jungle
        {0.18f, 0.50f, 0.78f, 1.0f},  // lake
        {0.78f, 0.86f, 0.95f, 1.0f},  // snow
        {0.85f, 0.62f, 0.30f, 1.0f},  // desert
        {0.50f, 0.32f, 0.62f, 1.0f},  // night
    };
    // Three levels in a row share a theme: levels 0 to 2 give index 0, 3 to 5 give 1, and 12 to 14
    // give 4. The remainder keeps the index inside the table, so a level 15 would start again at
    // the first colour.
    return themes[(level / 3) % 5];
}

// A level card, laid out as the level list reads it: content holding [0] the frame, [1] the
// background holder, [2] the lock overlay, [3] the icon holder, then the captions.
engine::Button& BuildLevelCard(engine::Transform& content, int level, LevelsHUDController& controller) {
    using namespace look;
    const float x = CardGap + level * (CardSize.x + CardGap);
    auto& hit = Picture(content, "Level" + std::to_string(level), {{0.0f, 0.5f}, {x, 0.0f}, CardSize}, Clear);
    auto& button = hit.gameObject().AddComponent<engine::Button>();

    auto& inner = Stretched(hit.transform(), "Content");
    Picture(inner.transform(), "Frame", {}, PanelEdge, "UI/Panel");
    Rect(inner.transform().GetChild(0)->gameObject()).Stretch();
    auto& backgroundHolder = Stretched(inner.transform(), "Background");
    auto& background = Picture(backgroundHolder.transform(), "Image", {}, ThemeColour(level), "UI/Panel");
    auto& backgroundRect = Rect(background.gameObject());
    backgroundRect.Stretch();
    backgroundRect.sizeDelta = {-10.0f, -10.0f};
    button.targetGraphic = &background;

    auto& lock = Picture(inner.transform(), "LockOverlay", {}, {0.02f, 0.03f, 0.06f, 0.55f}, "UI/Panel");
    Rect(lock.gameObject()).Stretch();
    auto& iconHolder = Group(inner.transform(), "Icon", {{0.5f, 0.5f}, {0.0f, -12.0f}, {120.0f, 120.0f}});
    auto& icon = Picture(iconHolder.transform(), "Image", {}, White, "UI/Unlock");
    Rect(icon.gameObject()).Stretch();
    icon.preserveAspect = true;

    auto& heading = ManualWords(inner.transform(), "Title", {{0.5f, 1.0f}, {0.0f, -56.0f}, {280.0f, 70.0f}}, 44.0f, White, true);
    auto& format = heading.gameObject().AddComponent<LocalisedFormat>();
    format.key = "LEVEL {0}";
    format.values = {Localisationw::Scripts::LocalNumbers::Integer(level + 1)};  // players count levels from 1

    // The level's name under its number, so levels that look alike are told apart.
    auto& name = ManualWords(inner.transform(), "Name", {{0.5f, 1.0f}, {0.0f, -118.0f}, {270.0f, 44.0f}}, 28.0f, White);
    auto& title = name.gameObject().AddComponent<LevelTitle>();
    title.level = level;
    title.withNumber = false;

    auto& state = ManualWords(inner.transform(), "State", {{0.5f, 0.0f}, {0.0f, 56.0f}, {260.0f, 70.0f}}, 40.0f, Gold, true);

    // The best time and its medal, between the icon and the state.
    auto& record = Group(inner.transform(), "Record", {{0.5f, 0.0f}, {0.0f, 122.0f}, {270.0f, 50.0f}});
    auto& shown = Group(record.transform(), "Shown", {{0.5f, 0.5f}, {0.0f, 0.0f}, {270.0f, 50.0f}});
    auto& medal = Picture(shown.transform(), "Medal", {{0.0f, 0.5f}, {30.0f, 0.0f}, {44.0f, 44.0f}}, White, "UI/Star");
    medal.raycastTarget = false;
    auto& best = Plain(shown.transform(), "BestTime", "", {{0.5f, 0.5f}, {22.0f, 0.0f}, {200.0f, 48.0f}}, 36.0f, White);
    auto& card = record.AddComponent<LevelCardRecord>();
    card.level = level;
    card.time.Reset(&best);
    card.medal.Reset(&medal);

    controller.mLevels.push_back(&hit.gameObject());
    controller.ButtonText.push_back(&state);
    button.onClick.Subscribe(engine::WhileLive(controller, [level](LevelsHUDController& c) { c.OnLevelClick(level); }));
    return button;
}

}  // namespace

LevelSelectScreen BuildLevelSelectScreen(engine::Transform& canvas) {
    using namespace look;
    LevelSelectScreen screen;
    auto& panel = Stretched(canvas, "LevelsGUI");
    screen.panel = &panel;
    Words(panel.transform(), "Title", "SELECT LEVEL", {{0.5f, 1.0f}, {0.0f, -150.0f}, {900.0f, 110.0f}}, 80.0f, Ember, true);
    screen.back = &BackButton(panel.transform());

    // The list spans the whole width, whatever the screen's aspect.
    auto& viewport = engine::SceneObject::Create("List", &panel.transform());
    auto& viewportRect = Rect(viewport);
    viewportRect.anchorMin = {0.0f, 0.5f};
    viewportRect.anchorMax = {1.0f, 0.5f};
    viewportRect.anchoredPosition = {0.0f, -40.0f};
    viewportRect.sizeDelta = {0.0f, CardSize.y + 60.0f};
    viewport.AddComponent<engine::RectMask>();
    // The list scrolls in play order in every language.
    viewport.AddComponent<engine::KeepsItsSides>();
    auto& catcher = viewport.AddComponent<engine::Image>();  // takes drags between the cards
    catcher.color = Clear;

    auto& content = engine::SceneObject::Create("Content", &viewport.transform());
    auto& contentRect = Rect(content);
    contentRect.anchorMin = {0.0f, 0.0f};
    contentRect.anchorMax = {0.0f, 1.0f};
    contentRect.pivot = {0.0f, 0.5f};
    contentRect.sizeDelta = {CardGap + GameConstants::MaxLevelCount * (CardSize.x + CardGap), 0.0f};

    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.content = &contentRect;
    scroll.viewport = &viewportRect;

    // The room around the cards, from under the title to the bottom edge, drags the list too
    // (behind the list, so the cards and the notice keep their touches).
    auto& room = engine::SceneObject::Create("ListRoom", &panel.transform());
    auto& roomRect = Rect(room);
    roomRect.Stretch();
    roomRect.sizeDelta = {0.0f, -ListRoomTop};
    roomRect.anchoredPosition = {0.0f, -ListRoomTop / 2.0f};
    room.AddComponent<engine::Image>().color = Clear;
    room.AddComponent<engine::DragRelay>().target = &scroll;
    room.transform().SetSiblingIndex(viewport.transform().GetSiblingIndex());
    viewport.AddComponent<MainMenuMissionScrollView>()._scrollView = &scroll;

    auto& controller = panel.AddComponent<LevelsHUDController>();
    controller.LevelsGUI = &panel;
    controller.GreyScaleMaterial = engine::UIMaterial::Greyscale();
    controller.LockSprite = engine::SpriteLibrary::Get("UI/Lock");
    controller.UnlockSprite = engine::SpriteLibrary::Get("UI/Unlock");
    for (int level = 0; level < GameConstants::MaxLevelCount; ++level)
        screen.levels.push_back(&BuildLevelCard(content.transform(), level, controller));
    // Under the list: said when a chosen level's file could not be loaded.
    auto& refused = Words(panel.transform(), "LevelNotLoaded", "LEVEL NOT LOADED", {{0.5f, 0.0f}, {0.0f, 110.0f}, {1100.0f, 70.0f}},
                          40.0f, Gold, true);
    refused.gameObject().SetActive(false);
    controller.RefusedNotice = &refused.gameObject();
    screen.controller = &controller;
    return screen;
}

}  // namespace game
