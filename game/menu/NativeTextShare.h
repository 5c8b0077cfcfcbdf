#pragma once
// The share button: hands the game's download link to the device. On desktop the message goes
// to the clipboard and a short notice says so. Presses are ignored until the app has the focus
// again after a share.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class NativeTextShare : public engine::Component {
public:
    static constexpr float NoticeSeconds = 2.5f;

    // The app has the focus when the player can press the button.
    bool isFocus = true;
    bool isProcessing = false;
    // Set in the scene: the notice shown after the link was copied.
    engine::Ref<engine::SceneObject> CopiedNotice;

    void OnAppFocus(bool focused) override { isFocus = focused; }
    void ShareText();

private:
    engine::Routine Share();
    engine::Routine ShowNotice();
    engine::RoutineHandle _notice;
};

}  // namespace game
