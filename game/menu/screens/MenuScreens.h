#pragma once
// The screens of the "MainMenu" scene, each built under the scene's canvas by its own function.
// Every builder returns what the scene wires together: the panel objects the back key and the
// panel switches need, and the components whose references the scene sets.
#include <array>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {
class Button;
class RTLText;
class Text;
}

namespace game {

class GarageController;
class LevelsHUDController;
class MainMenu;
class RateManager;
class NativeTextShare;
class FreeDailyRewardsManager;
class SettingsController;

struct MainMenuScreen {
    engine::SceneObject* panel = nullptr;
    MainMenu* menu = nullptr;
    engine::Button* play = nullptr;
    engine::Button* settings = nullptr;
    engine::Button* rate = nullptr;
    engine::Button* share = nullptr;
    engine::Button* exit = nullptr;
    engine::Button* replays = nullptr;
    FreeDailyRewardsManager* dailyReward = nullptr;
    NativeTextShare* shareAction = nullptr;
};
MainMenuScreen BuildMainMenuScreen(engine::Transform& canvas);

struct LevelSelectScreen {
    engine::SceneObject* panel = nullptr;
    LevelsHUDController* controller = nullptr;
    engine::Button* back = nullptr;
    std::vector<engine::Button*> levels;
};
LevelSelectScreen BuildLevelSelectScreen(engine::Transform& canvas);

struct GarageScreen {
    engine::SceneObject* panel = nullptr;
    GarageController* garage = nullptr;
    engine::Button* back = nullptr;
};
// `showcaseRoot` holds the bike models the garage shows one at a time.
GarageScreen BuildGarageScreen(engine::Transform& canvas, engine::Transform& showcaseRoot);

struct SettingsScreen {
    engine::SceneObject* panel = nullptr;
    SettingsController* controller = nullptr;
    engine::Button* close = nullptr;
    engine::Button* controls = nullptr;   // opens the Controls screen
};
// `controllerHolder` is an always-active object that receives the settings controller.
SettingsScreen BuildSettingsScreen(engine::Transform& canvas, engine::SceneObject& controllerHolder);

// Keys, pad buttons and tilt calibration, opened from either settings panel.
struct ControlsScreen {
    engine::SceneObject* panel = nullptr;
    engine::Button* close = nullptr;
};
ControlsScreen BuildControlsScreen(engine::Transform& canvas);
// Best times and replays: the saved replays, to watch or delete.
class ReplayListPanel;
struct ReplaysScreen {
    engine::SceneObject* panel = nullptr;
    ReplayListPanel* list = nullptr;
    engine::Button* back = nullptr;
};
ReplaysScreen BuildReplaysScreen(engine::Transform& canvas);

// "Delete this replay?" over the Replays screen, naming the replay; keeping it is the safe choice.
struct ReplayDeleteDialog {
    engine::SceneObject* window = nullptr;
    engine::Button* remove = nullptr;
    engine::Button* keep = nullptr;
    engine::RTLText* caption = nullptr;   // the replay's level, time and date
};
ReplayDeleteDialog BuildReplayDeleteDialog(engine::Transform& canvas);

struct ExitDialog {
    engine::SceneObject* window = nullptr;
    engine::Button* yes = nullptr;
    engine::Button* no = nullptr;
};
ExitDialog BuildExitDialog(engine::Transform& canvas);

struct RateDialog {
    engine::SceneObject* window = nullptr;
    RateManager* manager = nullptr;
    engine::Button* later = nullptr;
};
RateDialog BuildRateDialog(engine::Transform& canvas);

// The coin total in the top corner, shown over every panel.
engine::Text& BuildCoinBadge(engine::Transform& canvas);
// The short notice after the share link was copied.
engine::SceneObject& BuildShareNotice(engine::Transform& canvas);

}  // namespace game
