/*
 * Creates an object with a probe between frames, steps one frame and expects the journal to hold
 * the probe's start entry.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "tests/unit/core/ProbeComponent.h"

TEST(CoreSmoke, ObjectCreatedOutsideAFrameStartsOnTheFirstFrame) {
    engine::Runtime::Reset();
    testing_support::Journal j;
    auto& o = engine::SceneObject::Create("a");
    o.AddComponent<testing_support::Probe>(j, "a");
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    EXPECT_TRUE(j.Has("a.start"));
}
