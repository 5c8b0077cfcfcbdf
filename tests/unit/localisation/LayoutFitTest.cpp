// Every screen and popup of the menus and of the level scene, in every shipped language and at
// 16:9, 4:3 and 21:9: no label's words spill out of their box, and no two widgets a player sees
// together overlap (a tap on the overlap would be a coin toss, words on words are unreadable).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIScreen.h"
#include "game/composition/ProcessState.h"
#include "game/hud/LevelTitle.h"
#include "game/infrastructure/LoadingScreen.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/SceneLoader.h"
#include "game/level/GameManager.h"
#include "game/localisation/Localisation.h"
#include "game/persistence/GameData.h"
#include "game/records/RunRecords.h"

namespace game {
namespace {

using Localisationw::Scripts::GameLanguage;
using Localisationw::Scripts::Localisation;

constexpr GameLanguage kShipped[] = {GameLanguage::English, GameLanguage::Arabic,  GameLanguage::Russian,
                                     GameLanguage::Spanish, GameLanguage::French,  GameLanguage::German,
                                     GameLanguage::Portuguese, GameLanguage::Turkish};
constexpr glm::vec2 kShapes[] = {{1920, 1080}, {1440, 1080}, {2520, 1080}};

bool Overlap(const engine::CanvasRect& a, const engine::CanvasRect& b) {
    constexpr float touch = 1.0f;  // edges that meet are not an overlap
    return a.min.x + touch < b.max.x && b.min.x + touch < a.max.x && a.min.y + touch < b.max.y &&
           b.min.y + touch < a.max.y;
}

bool IsAncestor(const engine::Transform& ancestor, const engine::Transform* t) {
    for (; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

// What a player sees of one widget: a button's face, or the ink of a label's words.
struct Seen {
    std::string name;
    engine::CanvasRect rect;
    engine::Transform* transform;
};

std::string PathOf(const engine::Transform& t) {
    std::string path = t.gameObject().name();
    for (const engine::Transform* p = t.parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
    return path;
}

class ScreenCheck {
public:
    explicit ScreenCheck(std::string where) : _where(std::move(where)) {}

    void Walk(engine::SceneObject& screen) {
        for (auto* button : screen.GetComponentsInChildren<engine::Button>(false))
            if (button->gameObject().activeInHierarchy())
                _seen.push_back({PathOf(button->transform()), RectOf(button->transform()), &button->transform()});
        for (auto* graphic : screen.GetComponentsInChildren<engine::Graphic>(false)) {
            auto* label = dynamic_cast<engine::TextLabel*>(graphic);
            if (!label || label->text().empty() || !graphic->gameObject().activeInHierarchy()) continue;
            CheckLabel(*label, *graphic);
        }
        ASSERT_FALSE(_seen.empty()) << _where << ": nothing to see";
        // On screen, unless a scrolling list clips it by design.
        const engine::CanvasRect screenRect = RectOf(screen.transform());
        for (const Seen& s : _seen) {
            if (Clipped(*s.transform)) continue;
            EXPECT_TRUE(s.rect.min.x >= screenRect.min.x - 1 && s.rect.max.x <= screenRect.max.x + 1 &&
                        s.rect.min.y >= screenRect.min.y - 1 && s.rect.max.y <= screenRect.max.y + 1)
                << _where << ": " << s.name << " leaves the screen";
        }
        for (size_t i = 0; i < _seen.size(); ++i)
            for (size_t j = i + 1; j < _seen.size(); ++j) {
                const Seen& a = _seen[i];
                const Seen& b = _seen[j];
                // A button's own caption sits on it by design.
                if (IsAncestor(*a.transform, b.transform) || IsAncestor(*b.transform, a.transform)) continue;
                EXPECT_FALSE(Overlap(a.rect, b.rect)) << _where << ": " << a.name << " overlaps " << b.name;
            }
    }

private:
    static bool Clipped(const engine::Transform& t) {
        for (const engine::Transform* p = &t; p; p = p->parent())
            if (p->gameObject().GetComponent<engine::RectMask>()) return true;
        return false;
    }
    static engine::CanvasRect RectOf(engine::Transform& t) {
        return t.gameObject().GetComponent<engine::RectTransform>()->WorldRect();
    }

    void CheckLabel(engine::TextLabel& label, engine::Graphic& graphic) {
        const engine::CanvasRect rect = RectOf(graphic.transform());
        const glm::vec2 scale = glm::max(glm::abs(rect.scale), glm::vec2(1e-6f));
        const engine::TextLayout& layout = label.Layout(rect.size() / scale, 1.0f);
        const std::string name = PathOf(graphic.transform());
        EXPECT_FALSE(layout.overflows) << _where << ": \"" << label.text() << "\" spills out of " << name << " ("
                                       << layout.size.x << "x" << layout.size.y << " in " << rect.size().x / scale.x
                                       << "x" << rect.size().y / scale.y << ")";
        // Translucent words are decoration (a title's shadow, a hint over the ride): they may sit
        // under other words.
        if (graphic.color.a < 0.7f || layout.quads.empty()) return;
        engine::CanvasRect ink{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const auto& q : layout.quads) {
            ink.min = glm::min(ink.min, glm::vec2(rect.min.x + q.min.x * scale.x, rect.max.y - q.max.y * scale.y));
            ink.max = glm::max(ink.max, glm::vec2(rect.min.x + q.max.x * scale.x, rect.max.y - q.min.y * scale.y));
        }
        _seen.push_back({name, ink, &graphic.transform()});
    }

    std::string _where;
    std::vector<Seen> _seen;
};

engine::SceneObject* CanvasRoot() {
    // The scene's own canvas, not the loading screen's that outlives scenes.
    for (engine::Canvas* canvas : engine::Canvas::RootsInDrawOrder())
        if (canvas->gameObject().name() == "MenuCanvas" || canvas->gameObject().name() == "Canvas")
            return &canvas->gameObject();
    return nullptr;
}

// Shows one screen of the canvas at a time (with the screens that always stay on top, such as the
// coin badge) and checks it at every shape.
void CheckEachScreen(const std::string& scene, const std::vector<std::string>& overlays,
                     const std::function<void(const std::string&, engine::SceneObject&)>& variants) {
    engine::SceneObject* root = CanvasRoot();
    ASSERT_TRUE(root) << scene;
    std::vector<engine::SceneObject*> screens;
    for (int i = 0; i < root->transform().childCount(); ++i) screens.push_back(&root->transform().GetChild(i)->gameObject());
    for (engine::SceneObject* screen : screens) {
        const std::string& name = screen->name();
        if (std::find(overlays.begin(), overlays.end(), name) != overlays.end()) continue;
        for (engine::SceneObject* other : screens)
            other->SetActive(other == screen ||
                             std::find(overlays.begin(), overlays.end(), other->name()) != overlays.end());
        engine::Runtime::Get().StepFrame(1.0f / 60.0f);
        variants(name, *screen);
    }
}

void CheckAtEveryShape(const std::string& where) {
    for (glm::vec2 shape : kShapes) {
        engine::UIScreen::SetDrawableSize(shape);
        ScreenCheck(where + " at " + std::to_string(int(shape.x)) + "x" + std::to_string(int(shape.y)))
            .Walk(*CanvasRoot());
    }
}

class LayoutFitTest : public ::testing::TestWithParam<GameLanguage> {
protected:
    void SetUp() override {
        ResetProcessState();
        Localisation::CurrentLanguage = GetParam();
        Localisation::LoadLanguage();
    }
    void TearDown() override { ResetProcessState(); }
    std::string Language() const { return std::string(Localisationw::Scripts::GameLanguageName(GetParam())); }
};

TEST_P(LayoutFitTest, MenuScreensFitTheirWords) {
    engine::SceneManager::LoadScene("MainMenu");
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    GameData::SetTotalCoins(1234567890);   // the widest coin badge: ten digits
    CheckEachScreen("MainMenu", {"Coins"}, [&](const std::string& name, engine::SceneObject& screen) {
        CheckAtEveryShape(Language() + " " + name);
        engine::Transform* notice = screen.transform().Find("SaveProblem");
        if (!notice) return;
        // The notice of a save problem over the menu, with each of its messages.
        const char* messages[] = {"DiskFull", "ReadOnly", "CannotSave"};
        for (const char* shown : messages) {
            notice->gameObject().SetActive(true);
            for (const char* message : messages) notice->Find(message)->gameObject().SetActive(message == shown);
            CheckAtEveryShape(Language() + " " + name + " with the save notice " + shown);
        }
        notice->gameObject().SetActive(false);
    });
}

// The settings card's rows, top to bottom, each keep the room the volume rows have between them
// (a caption standing over its own row of buttons sits closer), and the ghost switch is a button
// of the card's size.
TEST_P(LayoutFitTest, SettingsRowsKeepTheirRoom) {
    engine::SceneManager::LoadScene("MainMenu");
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    engine::SceneObject* root = CanvasRoot();
    ASSERT_TRUE(root);
    engine::Transform* card = root->transform().Find("SettingsGUI");
    ASSERT_TRUE(card);
    card->gameObject().SetActive(true);
    card = card->Find("Card");
    ASSERT_TRUE(card);
    engine::UIScreen::SetDrawableSize({1920, 1080});
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    struct Row {
        std::vector<const char*> widgets;
        float roomAbove;   // from the row above
    };
    const std::vector<Row> rows = {
        {{"Title"}, 0.0f},
        {{"MusicCaption", "MusicSlider"}, 40.0f},
        {{"EffectsCaption", "SoundEffectsSlider"}, 40.0f},
        {{"ControlsCaption"}, 40.0f},
        {{"BUTTONSSelected", "TILTNotSelected", "HYBRIDNotSelected"}, 15.0f},
        {{"GhostCaption", "GhostSwitch"}, 40.0f},
        {{"Close", "KeysAndTilt"}, 40.0f},
    };
    auto rectOf = [&](const char* name) {
        engine::Transform* t = card->Find(name);
        EXPECT_TRUE(t) << name;
        return t ? t->gameObject().GetComponent<engine::RectTransform>()->WorldRect() : engine::CanvasRect{};
    };
    const engine::CanvasRect cardRect = card->gameObject().GetComponent<engine::RectTransform>()->WorldRect();
    float above = cardRect.max.y;
    for (const Row& row : rows) {
        float top = -1e9f, bottom = 1e9f;
        for (const char* name : row.widgets) {
            const engine::CanvasRect r = rectOf(name);
            top = std::max(top, r.max.y);
            bottom = std::min(bottom, r.min.y);
        }
        EXPECT_GE(above - top, row.roomAbove) << Language() << ": " << row.widgets.front() << " is squeezed under the row above";
        above = bottom;
    }
    EXPECT_GE(above - cardRect.min.y, 0.0f) << "the last row leaves the card";
    const float buttonHeight = rectOf("Close").size().y;
    EXPECT_GE(rectOf("GhostSwitch").size().y, 0.85f * buttonHeight);
}

// The ghost switch says On or Off in the same letters as the card's other buttons, in every
// language (in Arabic it once kept the Latin bold face while the rest took the Arabic one).
TEST_P(LayoutFitTest, TheGhostSwitchSpeaksLikeTheOtherButtons) {
    engine::SceneManager::LoadScene("MainMenu");
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    engine::Transform* card = CanvasRoot()->transform().Find("SettingsGUI");
    ASSERT_TRUE(card);
    card->gameObject().SetActive(true);
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    card = card->Find("Card");
    ASSERT_TRUE(card);
    engine::Transform* ghost = card->Find("GhostSwitch");
    engine::Transform* close = card->Find("Close");
    ASSERT_TRUE(ghost && close);
    const engine::TextLabel* state = ghost->Find("State") ? ghost->Find("State")->gameObject().GetComponent<engine::TextLabel>() : nullptr;
    const engine::TextLabel* caption = close->Find("Caption")->gameObject().GetComponent<engine::TextLabel>();
    ASSERT_TRUE(state && caption);
    EXPECT_FALSE(std::string(state->text()).empty());
    EXPECT_EQ(state->font(), caption->font()) << Language();
}

// The screen that covers the change from the menu to a level tells the player what is coming: a
// full plate with "Loading…" in their words and the level's "N · Name"; on the way back to the
// menu there is no level to name. It fits like every other screen.
TEST_P(LayoutFitTest, TheLoadingScreenSaysWhatIsLoading) {
    engine::SceneManager::LoadScene("MainMenu");
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    ManagersContainer* container = ManagersContainer::Instance();
    ASSERT_TRUE(container);
    GameData::CurrentLevel = 3;
    for (const char* scene : {"Game", "MainMenu"}) {
        SCOPED_TRACE(scene);
        container->SceneLoader().LoadAsync(scene);
        LoadingScreen* screen = container->SceneLoader().CurrentLoadingScreen();
        ASSERT_TRUE(screen);
        engine::Runtime::Get().StepFrame(1.0f / 60.0f);
        ASSERT_TRUE(screen == container->SceneLoader().CurrentLoadingScreen()) << "shown for at least a frame";
        engine::SceneObject& root = screen->gameObject();
        std::vector<std::string> words;
        for (auto* graphic : root.GetComponentsInChildren<engine::Graphic>(false))
            if (auto* label = dynamic_cast<engine::TextLabel*>(graphic); label && graphic->gameObject().activeInHierarchy())
                words.emplace_back(label->text());
        std::vector<std::string> expected = {Localisation::GetString("LOADING")};
        if (std::string(scene) == "Game") expected.insert(expected.begin(), LevelTitleText(3));
        std::sort(words.begin(), words.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(words, expected);
        EXPECT_NE(Localisation::GetString("LOADING"), "LOADING") << Language() << " has no words for it";
        for (glm::vec2 shape : kShapes) {
            engine::UIScreen::SetDrawableSize(shape);
            ScreenCheck(Language() + " loading " + scene + " at " + std::to_string(int(shape.x))).Walk(root);
        }
        for (int i = 0; i < 10 && container->SceneLoader().IsLoadInFlight(); ++i)
            engine::Runtime::Get().StepFrame(1.0f / 60.0f);
        ASSERT_FALSE(container->SceneLoader().IsLoadInFlight());
    }
}

TEST_P(LayoutFitTest, LevelScreensAndPopupsFitTheirWords) {
    GameData::CurrentLevel = 3;
    RunRecords::NoteFinish(3, 29999);   // a best time on the HUD, as wide as they come: 9:59.98
    engine::SceneManager::LoadScene("Game");
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    GameManager* manager = GameManager::Agent.Get();
    ASSERT_TRUE(manager);
    CheckEachScreen("Game", {}, [&](const std::string& name, engine::SceneObject& screen) {
        if (&screen != manager->FailedHUD.Get()) return CheckAtEveryShape(Language() + " " + name);
        // The failure popup in each of its forms.
        for (bool checkpoint : {false, true})
            for (bool offer : {false, true}) {
                manager->NextButton->gameObject().SetActive(!checkpoint);
                manager->NextButtonCheckpoint->gameObject().SetActive(checkpoint);
                manager->RespawnOffer->SetActive(offer);
                engine::Runtime::Get().StepFrame(1.0f / 60.0f);  // the popup closes up or makes room
                CheckAtEveryShape(Language() + " " + name + (checkpoint ? " (checkpoint)" : "") +
                                      (offer ? " (respawn offer)" : ""));
            }
        manager->RespawnOffer->SetActive(false);
    });
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLanguage, LayoutFitTest, ::testing::ValuesIn(kShipped),
                         [](const auto& info) {
                             return std::string(Localisationw::Scripts::GameLanguageName(info.param));
                         });

}  // namespace
}  // namespace game
