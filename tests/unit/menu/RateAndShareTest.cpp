/*
 * Tests the rating dialog and the share button without leaving the process. A recorder stands in
 * for the device's URL opener, so a test can see whether and when a page was asked for, and shared
 * text is read back from the clipboard. The dialog is assembled by hand from windows, a button and
 * a short sound. Its delays are followed by stepping frames, which also move the fixture's real
 * clock.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "game/menu/NativeTextShare.h"
#include "game/menu/RateManager.h"
#include "tests/unit/menu/MenuFixture.h"

namespace {

using game::NativeTextShare;
using game::RateManager;

// The page a high rating must open, and also the link that ends the shared message.
const std::string StorePage = "https://play.google.com/store/apps/details?id=com.quendrix.android.marovane";

class RateAndShareTest : public menu_testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The opener captures this test object, so TearDown resets the device while the object
        // still exists.
        engine::Device::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        engine::Device::Reset();
        MenuFixture::TearDown();
    }

    RateManager& OpenRating() {
        // Built as a scene builds it: the references are set before the dialog wakes.
        engine::Runtime::Get().BeginBuild();
        dialog = &Window("RateGUI", true);
        ratePopup = &Window("RatePopup", true);
        thanks = &Window("Thanks", false);
        ratePopup->transform().SetParent(&dialog->transform());
        thanks->transform().SetParent(&dialog->transform());
        // The button is a child of the popup and disappears with it when the popup is hidden.
        auto& submit = engine::SceneObject::Create("Submit", &ratePopup->transform()).AddComponent<engine::Button>();
        click = &dialog->AddComponent<engine::AudioSource>();
        auto& rate = dialog->AddComponent<RateManager>();
        rate.RatePopup = ratePopup;
        rate.FakeSubmissionPopup = thanks;
        rate.RateButton = &submit;
        rate.clickSound = click;
        // The stars start hidden and have no parent here, so their own flags tell how many a tap
        // has lit.
        for (int i = 0; i < 5; ++i) rate.mRateStars.push_back(&Window("Star" + std::to_string(i), false));
        // 4410 mono samples at 44100 Hz make a sound of 0.1 s.
        click->SetClip(engine::AudioClip::FromSamples("click", std::vector<int16_t>(4410, 1000), 1, 44100));
        engine::Runtime::Get().EndBuild();
        Frame();
        return rate;
    }
    int StarsShown(const RateManager& rate) const {
        int shown = 0;
        for (auto& star : rate.mRateStars) shown += star->activeSelf();
        return shown;
    }

    std::vector<std::string> opened;
    // These point to objects that live in the runtime. OpenRating fills them in, so they stay null
    // in a test that does not call it.
    engine::SceneObject* dialog = nullptr;
    engine::SceneObject* ratePopup = nullptr;
    engine::SceneObject* thanks = nullptr;
    engine::AudioSource* click = nullptr;
};

// The last tap decides, not the sum of the taps: 4 and then 2 leaves two stars lit and a count of
// 2.
TEST_F(RateAndShareTest, SubmitWaitsForAStar) {
    auto& rate = OpenRating();
    EXPECT_FALSE(rate.RateButton->interactable());
    rate.OnRateStarTap(4);
    EXPECT_TRUE(rate.RateButton->interactable());
    EXPECT_EQ(StarsShown(rate), 4);
    rate.OnRateStarTap(2);
    EXPECT_EQ(StarsShown(rate), 2);
    EXPECT_EQ(rate.RateCount, 2);
}

TEST_F(RateAndShareTest, ThreeStarsThankThePlayerAndCloseTheDialog) {
    auto& rate = OpenRating();
    rate.OnRateStarTap(3);
    engine::Time::SetTimeScale(0.0f);  // real time: a paused game does not hold the dialog
    rate.OnRateSubmit();
    EXPECT_TRUE(click->isPlaying());
    // The two waits put the change to the thank-you panel between 0.9 s and 1.1 s after the
    // submit. The wait after them brings the total to 2.6 s, by which time the whole dialog must
    // be gone.
    Seconds(0.9f);
    EXPECT_TRUE(ratePopup->activeSelf());
    EXPECT_FALSE(thanks->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(ratePopup->activeSelf());
    EXPECT_TRUE(thanks->activeSelf());
    Seconds(1.5f);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_TRUE(ratePopup->activeSelf()) << "the next opening starts with the stars";
    EXPECT_FALSE(thanks->activeSelf());
    EXPECT_TRUE(opened.empty()) << "a low rating goes nowhere";
    engine::Time::SetTimeScale(1.0f);
}

// Uses the same delay of about a second as a low rating. The page opens and the dialog closes
// within the same 0.2 s window, and the page must be requested exactly once.
TEST_F(RateAndShareTest, FiveStarsOpenTheStorePageAndCloseTheDialog) {
    auto& rate = OpenRating();
    rate.OnRateStarTap(5);
    rate.OnRateSubmit();
    Seconds(0.9f);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(dialog->activeSelf());
    Seconds(0.2f);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], StorePage);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_FALSE(thanks->activeSelf()) << "no thank-you panel for a high rating";
}

// The busy flag is set by the first press and clears after the focus has come back. Until then a
// press must leave the clipboard alone.
TEST_F(RateAndShareTest, ShareCopiesTheLinkAndIgnoresPressesUntilTheFocusIsBack) {
    auto& object = engine::SceneObject::Create("Share");
    auto& share = object.AddComponent<NativeTextShare>();
    share.CopiedNotice = &Window("Notice", false);
    Frame();

    share.ShareText();
    EXPECT_TRUE(share.isProcessing);
    EXPECT_EQ(engine::Device::GetClipboardText(), "Heyy!! \nCome join me in Skarvelo! \n\n" + StorePage);
    EXPECT_TRUE(share.CopiedNotice->activeSelf());

    // A share sheet that took the focus: a second press while it is open does nothing.
    engine::Runtime::Get().SendAppFocus(false);
    // Replaces the copied message, so that a second copy by the ignored press would show.
    engine::Device::SetClipboardText("something else");
    share.ShareText();
    Seconds(1.0f);
    EXPECT_EQ(engine::Device::GetClipboardText(), "something else");
    EXPECT_TRUE(share.isProcessing);

    engine::Runtime::Get().SendAppFocus(true);
    // The flag is checked two frames after the focus returns, not in the same moment.
    Frame();
    Frame();
    EXPECT_FALSE(share.isProcessing);
    // By now about three seconds have passed since the first press.
    Seconds(2.0f);
    EXPECT_FALSE(share.CopiedNotice->activeSelf()) << "the notice goes after a moment";
    share.ShareText();
    EXPECT_NE(engine::Device::GetClipboardText(), "something else");
}

}  // namespace
