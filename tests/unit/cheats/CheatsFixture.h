#pragma once
// Shared set-up of the cheat panel's tests: a fresh process with the panel installed in the
// build's scenes, and helpers to load scenes and work the panel's widgets.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "game/cheats/CheatsInstall.h"
#include "game/composition/ProcessState.h"
#include "game/persistence/GameData.h"

namespace cheats_testing {

class CheatsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game::ResetProcessState();
        engine::Input::Install(false);
        engine::Input::Reset();
        game::cheats::InstallCheats();
    }
    void TearDown() override {
        game::cheats::UninstallCheats();
        engine::Input::Reset();
        game::ResetProcessState();
    }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    }
    static void Load(const std::string& scene, int level = 0) {
        game::GameData::CurrentLevel = level;
        engine::SceneManager::LoadScene(scene);
        Frames(2);
    }
    static engine::SceneObject* Find(const std::string& name) { return engine::Runtime::Get().FindObject(name); }
    static int CountNamed(const std::string& name) {
        int count = 0;
        for (auto* button : engine::Runtime::Get().FindAll<engine::Button>())
            if (button->gameObject().name() == name) ++count;
        return count;
    }
    // Clicks a shown button and runs the frame that settles it (deferred destructions).
    static void Click(const std::string& name) {
        engine::SceneObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name << " is not shown";
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name << " is not a button";
        button->Click();
        Frames();
    }
    template <class Handler>
    static void PointerDown(Handler& handler) {
        engine::PointerEventData event;
        handler.OnPointerDown(event);
    }
};

}  // namespace cheats_testing
