#include "engine/render/Camera.h"
#include "game/localisation/Localisation.h"
#include "game/menu/showcase/GarageShowcase.h"
#include "tests/unit/menu/MenuFixture.h"

namespace {

using Localisationw::Scripts::GameLanguage;
using Localisationw::Scripts::Localisation;

class GarageShowcaseTest : public menu_testing::MenuFixture {};

// The garage's bars card sits right of the middle and moves to the left when the menus mirror
// for a right-to-left language; the bike on its turntable must stand on the other side, or the
// card hides it. Checked by where the turntable lands on a 16:9 screen.
TEST_F(GarageShowcaseTest, TheBikeStandsOnTheSideTheBarsCardLeavesFree) {
    game::GarageShowcase::BuildBackdrop();
    const glm::vec2 screen{1280.0f, 720.0f};
    const glm::vec3 bike{0.0f, 0.6f, 0.0f};
    struct Case {
        GameLanguage language;
        bool bikeLeftOfTheMiddle;
    };
    // Arabic and back: the camera follows the language both ways.
    for (const Case c : {Case{GameLanguage::English, true}, Case{GameLanguage::Arabic, false},
                         Case{GameLanguage::German, true}}) {
        Localisation::CurrentLanguage = c.language;
        Localisation::LoadLanguage();
        Frame();
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const float x = camera->WorldToScreenPoint(bike, screen).x;
        SCOPED_TRACE(Localisationw::Scripts::GameLanguageName(c.language));
        EXPECT_EQ(x < screen.x * 0.5f, c.bikeLeftOfTheMiddle) << "turntable at x = " << x;
        // Clear of the middle by a margin, the way the card leaves it.
        EXPECT_GT(std::abs(x - screen.x * 0.5f), 100.0f);
    }
}

}  // namespace
