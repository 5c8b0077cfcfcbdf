#pragma once
// Checks what a save holds against what each key can mean, once when the progress opens: a value
// outside its key's range (an infinite or negative volume, an unknown control mode) or of the
// wrong kind (text where a number belongs) is mended, logged once, and written back, so play
// never runs on a value the game could not have stored.
namespace game {

struct SaveCheck {
    // Returns how many keys were mended.
    static int Run();
};

}  // namespace game
