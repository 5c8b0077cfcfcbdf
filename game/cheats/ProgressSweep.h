#pragma once
// A cheat that rewrites hundreds of progress keys at once: all of it reaches the save, or none.
#include <functional>

namespace engine {
class PrefsStore;
}

namespace game::cheats {

class ProgressSweep {
public:
    static void Run(const std::function<void(engine::PrefsStore&)>& writes);
};

}  // namespace game::cheats
