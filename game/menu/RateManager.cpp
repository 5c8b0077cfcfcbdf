#include "game/menu/RateManager.h"

#include "engine/device/Device.h"
#include "game/infrastructure/StoreLink.h"

namespace game {

void RateManager::OnCreate() {
    // Nothing can be submitted before a star is chosen.
    if (RateButton) RateButton->SetInteractable(false);
}

void RateManager::OnRateStarTap(int mCount) {
    RateCount = mCount;
    // All stars go dark before the chosen ones are lit, so changing from 5 to 2 leaves just the
    // first two lit.
    for (auto& star : mRateStars)
        if (star) star->SetActive(false);
    for (int i = 0; i < RateCount && i < static_cast<int>(mRateStars.size()); ++i)
        if (mRateStars[i]) mRateStars[i]->SetActive(true);
    if (RateButton) RateButton->SetInteractable(true);
}

void RateManager::OnRateSubmit() { StartRoutine(Submit()); }

void RateManager::OnFakeReviewSubmission() { StartRoutine(WaitAndExecute(ThankYouSeconds)); }

engine::Routine RateManager::Submit() {
    if (clickSound) clickSound->Play();
    co_await engine::WaitRealSeconds{SubmitDelaySeconds};
    // The count is read after the delay, so a tap during that second still decides the branch: 3
    // shows the thank-you panel, 4 opens the store.
    if (RateCount <= 3) {
        if (RatePopup) RatePopup->SetActive(false);
        if (FakeSubmissionPopup) FakeSubmissionPopup->SetActive(true);
        StartRoutine(WaitAndExecute(ThankYouSeconds));
    } else {
        // A high rating goes where it counts: the game's page in the store.
        engine::Device::OpenURL(StoreLink(ConfiguredStoreWebHost()));
        Close();
    }
}

engine::Routine RateManager::WaitAndExecute(float waitTime) {
    co_await engine::WaitRealSeconds{waitTime};
    Close();
}

void RateManager::Close() {
    if (FakeSubmissionPopup) FakeSubmissionPopup->SetActive(false);
    if (RatePopup) RatePopup->SetActive(true);
    gameObject().SetActive(false);
}

}  // namespace game
