// The level's part of the panel: the free-move button, the mover window and the single-purpose
// buttons it carries (clean the try count, add 99 crashes, teleport back).
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cheats/CheatsCleanTryCount.h"
#include "game/cheats/CheatsIncrementCrushCount.h"
#include "game/cheats/CheatsInputButton.h"
#include "game/cheats/CheatsLook.h"
#include "game/cheats/CheatsMover.h"
#include "game/cheats/CheatsSwitchPlayerControlButton.h"
#include "game/cheats/CheatsTeleportPlayerBackButton.h"
#include "game/cheats/CheatsTemplates.h"
#include "game/hud/UiKit.h"

namespace game::cheats::templates {

namespace {

// The camera-distance slider's range: up to 40 extra units (20 further back, about 13 higher).
constexpr float CameraRangeMax = 40.0f;

constexpr glm::vec2 Left{0.0f, 0.5f};
constexpr glm::vec2 Right{1.0f, 0.5f};
constexpr float ArrowSize = 150.0f;

// The mover's panel sits low, between the lean buttons and the pedals, clear of the rider.
constexpr game::look::Place MoverPanel{{0.5f, 0.0f}, {0.0f, 16.0f}, {800.0f, 270.0f}};
constexpr glm::vec2 ButtonSize{370.0f, 68.0f};
constexpr float SliderRow = 90.0f, FirstButtonRow = 8.0f, SecondButtonRow = -82.0f;

void PlaceOnPanel(engine::SceneObject& object, glm::vec2 at) {
    game::look::Rect(object).Place({0.5f, 0.5f}, at, ButtonSize);
}

// On a keyboard I J K L fly and U O turn (keys the riding controls leave free); on a pad the left
// stick flies and the triggers turn (the bike is frozen meanwhile, so they drive nothing else).
void AddMoveButtons(engine::Transform& window, CheatsMover& mover) {
    using engine::GamepadAxis;
    using engine::KeyCode;
    // A cross of squares that meet only at their corners, hung from the screen's right edge (x is
    // a button's right edge there).
    constexpr float column = -270.0f, row = 60.0f, step = ArrowSize;
    mover._upMove.Reset(&look::HoldButton(window, "CheatsMoveUp", "\u25B2", Right, {column, row + step}, ArrowSize,
                                          {KeyCode::I, GamepadAxis::LeftY, -1.0f}));
    mover._downMove.Reset(&look::HoldButton(window, "CheatsMoveDown", "\u25BC", Right, {column, row - step}, ArrowSize,
                                            {KeyCode::K, GamepadAxis::LeftY, 1.0f}));
    mover._leftMove.Reset(&look::HoldButton(window, "CheatsMoveLeft", "\u25C0", Right, {column - step, row}, ArrowSize,
                                            {KeyCode::J, GamepadAxis::LeftX, -1.0f}));
    mover._rightMove.Reset(&look::HoldButton(window, "CheatsMoveRight", "\u25B6", Right, {column + step, row},
                                             ArrowSize, {KeyCode::L, GamepadAxis::LeftX, 1.0f}));
    mover._leftRotate.Reset(&look::HoldButton(window, "CheatsRotateLeft", "\u21BA", Left, {130.0f, row}, ArrowSize,
                                              {KeyCode::U, GamepadAxis::TriggerLeft, 1.0f}));
    mover._rightRotate.Reset(&look::HoldButton(window, "CheatsRotateRight", "\u21BB", Left, {300.0f, row}, ArrowSize,
                                               {KeyCode::O, GamepadAxis::TriggerRight, 1.0f}));
}

void AddCameraDistance(engine::Transform& panel, CheatsMover& mover) {
    game::look::Plain(panel, "CameraDistanceCaption", "Camera +", {{0.5f, 0.5f}, {-285.0f, SliderRow}, {200.0f, 60.0f}},
                      34.0f);
    engine::Slider& slider =
        game::ui::Slider(panel, "CameraDistanceSlider", {0.5f, 0.5f}, {15.0f, SliderRow}, {360.0f, 26.0f});
    slider.SetRange(0.0f, CameraRangeMax);
    mover._cameraDistanceSlider.Reset(&slider);
    mover._cameraDistanceText.Reset(&game::look::Plain(panel, "CameraDistanceText", "0",
                                                       {{0.5f, 0.5f}, {300.0f, SliderRow}, {140.0f, 60.0f}}, 36.0f));
}

// A button that carries the cheat `Cheat` and runs `action` on each click.
template <class Cheat>
engine::Template ActionButton(const char* templateName, const char* objectName, const char* caption,
                              void (Cheat::*action)()) {
    return engine::Template(templateName, [=](engine::Transform* parent) -> engine::SceneObject& {
        engine::Button& button = look::Button(*parent, objectName, caption, {{0.5f, 0.5f}, {0.0f, 0.0f}, ButtonSize});
        auto& cheat = button.gameObject().AddComponent<Cheat>();
        button.onClick.Subscribe(&cheat, action);
        return button.gameObject();
    });
}

}  // namespace

engine::Template SwitchMoveButton() {
    return engine::Template("CheatsSwitchPlayerControlButton", [](engine::Transform* parent) -> engine::SceneObject& {
        engine::Button& button =
            look::Button(*parent, "CheatsFreeMoveButton", "FREE MOVE",
                         {{0.0f, 1.0f}, {22.0f, -190.0f}, {260.0f, 80.0f}}, look::CheatColour, 32.0f);
        button.gameObject().AddComponent<CheatsSwitchPlayerControlButton>()._switchMoveButton.Reset(&button);
        return button.gameObject();
    });
}

engine::Template CleanTryCount() {
    return ActionButton<CheatsCleanTryCount>("CheatsCleanTryCount", "CheatsCleanTryCountButton", "Clean try count",
                                             &CheatsCleanTryCount::CleanTryCount);
}

engine::Template IncrementCrushCount() {
    return ActionButton<CheatsIncrementCrushCount>("CheatsIncrementCrushCount", "CheatsAddCrashesButton", "+99 crashes",
                                                   &CheatsIncrementCrushCount::Increment);
}

engine::Template TeleportPlayer() {
    return engine::Template("CheatsTeleportPlayerBackButton", [](engine::Transform* parent) -> engine::SceneObject& {
        engine::Button& button = look::Button(*parent, "CheatsTeleportBackButton", "Teleport back",
                                              {{0.5f, 0.5f}, {0.0f, 0.0f}, ButtonSize});
        button.gameObject().AddComponent<CheatsTeleportPlayerBackButton>()._teleportBackButton.Reset(&button);
        return button.gameObject();
    });
}

engine::Template Mover() {
    return engine::Template("CheatsMover", [](engine::Transform* parent) -> engine::SceneObject& {
        auto& window = game::look::Stretched(*parent, "CheatsMover");
        auto& mover = window.AddComponent<CheatsMover>();
        AddMoveButtons(window.transform(), mover);
        auto& panel = game::look::Panel(window.transform(), "CheatsMoverPanel", MoverPanel, look::CheatPanelColour);
        AddCameraDistance(panel.transform(), mover);
        PlaceOnPanel(CleanTryCount().Instantiate(&panel.transform()), {-195.0f, FirstButtonRow});
        PlaceOnPanel(IncrementCrushCount().Instantiate(&panel.transform()), {195.0f, FirstButtonRow});
        PlaceOnPanel(TeleportPlayer().Instantiate(&panel.transform()), {-195.0f, SecondButtonRow});
        engine::Button& close = look::Button(panel.transform(), "CheatsCloseMoverButton", "Close",
                                             {{0.5f, 0.5f}, {195.0f, SecondButtonRow}, ButtonSize}, game::look::Muted);
        mover._closeMoverButton.Reset(&close);
        return window;
    });
}

}  // namespace game::cheats::templates
