#pragma once
// The five-star rating dialog. A low rating (3 stars or fewer) shows a thank-you panel and closes
// the dialog; a high one opens the game's store page in the browser and closes the dialog.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"

namespace game {

class RateManager : public engine::Component {
public:
    static constexpr float SubmitDelaySeconds = 1.0f;
    static constexpr float ThankYouSeconds = 1.5f;

    // Set in the scene.
    engine::Ref<engine::SceneObject> RatePopup;
    engine::Ref<engine::SceneObject> FakeSubmissionPopup;
    engine::Ref<engine::Button> RateButton;
    std::vector<engine::Ref<engine::SceneObject>> mRateStars;
    int RateCount = 5;
    engine::Ref<engine::AudioSource> clickSound;

    void OnCreate() override;

    void OnRateStarTap(int mCount);
    void OnRateSubmit();
    void OnFakeReviewSubmission();

private:
    engine::Routine Submit();
    engine::Routine WaitAndExecute(float waitTime);
    // Back to the first state for the next opening, then the dialog goes.
    void Close();
};

}  // namespace game
