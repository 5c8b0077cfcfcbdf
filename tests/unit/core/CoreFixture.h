#pragma once
#include <gtest/gtest.h>

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/unit/core/ProbeComponent.h"

namespace testing_support {

// A fresh runtime with a controllable real-time clock.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Time::SetRealClock([this] { return realNow; });
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::Time::SetRealClock(nullptr);
        engine::SceneManager::SetBuildList({});
    }
    // One frame of `dt` seconds, with the real clock moving by the same amount.
    void Frame(float dt = 1.0f / 60.0f) {
        realNow += dt;
        engine::Runtime::Get().StepFrame(dt);
    }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    double realNow = 1000.0;
    Journal journal;
};

}  // namespace testing_support
