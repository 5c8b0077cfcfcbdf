#pragma once
// The two ways out of a popup that every popup offers. Nothing implements it: the game manager's
// operations of the same names are its own.
namespace game {

class IButtonsNavigation {
public:
    virtual ~IButtonsNavigation() = default;
    virtual void OnHome() = 0;
    virtual void OnRestart() = 0;
};

}  // namespace game
