#pragma once
// Shared set-up of the menu tests: a fresh process state, input installed without devices, and
// small helpers to build windows and press keys.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/locale/Culture.h"
#include "engine/locale/WallClock.h"
#include "game/composition/ProcessState.h"

namespace menu_testing {

class MenuFixture : public ::testing::Test {
protected:
    static inline double realNow = 1000.0;

    void SetUp() override {
        game::ResetProcessState();
        // Real time moves only with the frames the test runs.
        realNow = 1000.0;
        engine::Time::SetRealClock([] { return realNow; });
        engine::Input::Install(false);
        engine::Input::Reset();
        engine::Log::ClearCaptured();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::WallClock::SetSource(nullptr);
        engine::Time::SetRealClock(nullptr);
        engine::Culture::Reset();
        game::ResetProcessState();
    }

    static void Frame(float dt = 1.0f / 60.0f) {
        realNow += dt;
        engine::Runtime::Get().StepFrame(dt);
    }
    static void Seconds(float seconds) {
        for (float passed = 0.0f; passed < seconds - 1e-4f; passed += 1.0f / 60.0f) Frame();
    }
    static void PressBack() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        Frame();
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        Frame();
    }
    static engine::SceneObject& Window(const std::string& name, bool shown) {
        auto& object = engine::SceneObject::Create(name);
        object.SetActive(shown);
        return object;
    }
};

}  // namespace menu_testing
