#pragma once
// On the main menu: tells the player, once for each time it starts, that their progress cannot be
// saved right now (a full disk, a read-only folder) and that the game keeps it and keeps trying.
// A tap closes it; it also goes by itself once the disk takes the progress again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class SaveProblemNotice : public engine::Component {
public:
    // Set in the scene: the notice and one message per kind of problem.
    engine::Ref<engine::SceneObject> Notice;
    engine::Ref<engine::SceneObject> DiskFullMessage;
    engine::Ref<engine::SceneObject> ReadOnlyMessage;
    engine::Ref<engine::SceneObject> OtherMessage;

    void OnStart() override;
    void OnFrame() override;
    void Close();

private:
    void Refresh();
    static constexpr float kRetrySeconds = 5.0f;
    float _lastRetry = 0.0f;
};

}  // namespace game
