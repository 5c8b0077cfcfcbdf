#include "game/infrastructure/TrayChecker.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "game/composition/ProcessState.h"

namespace {

TEST(TrayCheckerTest, GoingToTheBackgroundPausesTheLevelAndComingBackDoesNot) {
    game::ResetProcessState();
    int pauses = 0;
    // The hook is static but captures a local, so it must be cleared before the test returns.
    game::TrayChecker::PauseRunningLevel = [&] { ++pauses; };
    engine::SceneObject::Create("TrayChecker").AddComponent<game::TrayChecker>();
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);

    engine::Runtime::Get().SendAppPause(true);
    EXPECT_EQ(pauses, 1);
    engine::Runtime::Get().SendAppPause(false);
    EXPECT_EQ(pauses, 1);

    game::TrayChecker::PauseRunningLevel = nullptr;  // outside a level
    engine::Runtime::Get().SendAppPause(true);
    EXPECT_EQ(pauses, 1);
    game::ResetProcessState();
}

}  // namespace
