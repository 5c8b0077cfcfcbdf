#pragma once
// The windows the back key knows about. The handlers decide by which windows are shown, not by
// this list; it names the windows for the code that opens them.
namespace game {

enum class WindowType {
    None = 0,
    MainMenu_MainMenu = 1,
    MainMenu_Garage = 2,
    MainMenu_Mission = 3,
    Settings = 4,
    Exit = 5,
    Game_MissionCompleted = 99,
    Game_MissionFail = 100,
};

}  // namespace game
