#pragma once
// Whether anyone looks at this run's frames. A headless ride of the sim (a track played back, a
// replay checked) is read for its outcome and its records only; it says so, and the work that
// only shapes the picture is left out there: the follow camera's move, particles, the press and
// disabled looks of controls. The game, its windows and the tests keep it on; a process reset
// turns it back on.
namespace engine {

class Presentation {
public:
    static bool watched();
    static void SetWatched(bool watched);
};

}  // namespace engine
