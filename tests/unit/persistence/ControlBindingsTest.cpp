#include "game/persistence/ControlBindings.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Input.h"
#include "engine/store/PrefsStore.h"
#include "game/composition/ProcessState.h"
#include "game/persistence/PrefsKeys.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::ActionMap;
using engine::InputBinding;
using engine::KeyCode;
using game::ControlBindings;
namespace Actions = game::GameActions;

std::vector<InputBinding> Slots(const char* action) { return ActionMap::Get().Bindings(action); }

class ControlBindingsTest : public testing::Test {
protected:
    void SetUp() override {
        game::ResetProcessState();
        path = folder.File("prefs.db");
        engine::PrefsStore::OpenShared(path);
    }
    void TearDown() override { game::ResetProcessState(); }
    // A new launch on the same save.
    void Relaunch() {
        game::ResetProcessState();
        engine::PrefsStore::OpenShared(path);
        ControlBindings::LoadStored();
    }
    static bool HeldAfter(KeyCode key, const char* action) {
        engine::Input::InjectKey(key, true);
        engine::Runtime::Get().StepFrame(1.0f / 60.0f);
        const bool held = engine::Input::GetAction(action);
        engine::Input::InjectKey(key, false);
        engine::Runtime::Get().StepFrame(1.0f / 60.0f);
        return held;
    }
    testing_support::TempFolder folder;
    std::string path;
};

TEST_F(ControlBindingsTest, EveryActionOfTheTableHasTwoKeysAndAPadButtonByDefault) {
    for (const auto& row : ControlBindings::Table()) {
        SCOPED_TRACE(row.action);
        const auto slots = Slots(row.action);
        ASSERT_EQ(slots.size(), ControlBindings::Slots);
        EXPECT_EQ(slots[0].device, InputBinding::Device::Key);
        EXPECT_EQ(slots[ControlBindings::PadSlot].device, InputBinding::Device::Pad);
        // No key or button works two actions.
        for (const auto& b : slots) {
            if (!b.empty()) {
                EXPECT_EQ(ActionMap::Get().Owner(b)->action, row.action);
            }
        }
    }
    EXPECT_TRUE(HeldAfter(KeyCode::R, Actions::Retry));
    EXPECT_EQ(engine::Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(ControlBindingsTest, BindingAKeyInUseSwapsItAndBothAreStoredAndReread) {
    // Retry takes Space; then Brake takes Space too, and Retry's slot gets Brake's old key.
    ControlBindings::Bind(Actions::Retry, 0, InputBinding::Key(KeyCode::Space));
    EXPECT_TRUE(HeldAfter(KeyCode::Space, Actions::Retry));
    EXPECT_FALSE(HeldAfter(KeyCode::R, Actions::Retry));

    ControlBindings::Bind(Actions::Brake, 0, InputBinding::Key(KeyCode::Space));
    EXPECT_EQ(Slots(Actions::Brake)[0], InputBinding::Key(KeyCode::Space));
    EXPECT_EQ(Slots(Actions::Retry)[0], InputBinding::Key(KeyCode::DownArrow)) << "the conflict swapped";
    ControlBindings::Bind(Actions::Unstick, ControlBindings::PadSlot, InputBinding::Pad(3));
    EXPECT_EQ(Slots(Actions::Retry)[ControlBindings::PadSlot], InputBinding::Pad(2));

    Relaunch();
    EXPECT_EQ(Slots(Actions::Brake)[0], InputBinding::Key(KeyCode::Space));
    EXPECT_EQ(Slots(Actions::Retry)[0], InputBinding::Key(KeyCode::DownArrow));
    EXPECT_EQ(Slots(Actions::Unstick)[ControlBindings::PadSlot], InputBinding::Pad(3));
    EXPECT_EQ(Slots(Actions::Throttle), ActionMap::Get().Defaults(Actions::Throttle)) << "untouched actions keep defaults";
    // The bike reads the rebound key through its axis.
    engine::Input::InjectKey(KeyCode::Space, true);
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    EXPECT_EQ(engine::Input::GetAxisRaw("Vertical"), -1.0f);
    engine::Input::InjectKey(KeyCode::Space, false);
}

TEST_F(ControlBindingsTest, ResetBringsBackTheDefaultsAndForgetsTheStoredOnes) {
    ControlBindings::Bind(Actions::LeanBack, 1, InputBinding::Key(KeyCode::J));
    ControlBindings::ResetToDefaults();
    EXPECT_EQ(Slots(Actions::LeanBack), ActionMap::Get().Defaults(Actions::LeanBack));
    Relaunch();
    EXPECT_EQ(Slots(Actions::LeanBack)[1], InputBinding::Key(KeyCode::A));
    EXPECT_FALSE(engine::PrefsStore::Shared().HasKey(game::PrefsKeys::Indexed(game::PrefsKeys::ControlBinding, 2)));
}

TEST_F(ControlBindingsTest, AnUnreadableStoredBindingFallsBackToTheDefaultWithOneLogLine) {
    auto& store = engine::PrefsStore::Shared();
    const struct {
        size_t row;
        const char* text;
    } bad[] = {
        {0, "key:UpArrow key:W"},              // a slot short
        {1, "key:Nonsense key:S pad:1"},       // no such key
        {2, "pad:0 key:A pad:13"},             // a pad button in a key slot
        {3, "key:RightArrow key:D pad:99"},    // no such button
    };
    for (const auto& b : bad) store.SetString(game::PrefsKeys::Indexed(game::PrefsKeys::ControlBinding, int(b.row)), b.text);
    store.SetString(game::PrefsKeys::Indexed(game::PrefsKeys::ControlBinding, 7), "key:T none pad:3");
    engine::Log::ClearCaptured();
    Relaunch();
    for (const auto& b : bad) {
        const char* action = ControlBindings::Table()[b.row].action;
        SCOPED_TRACE(action);
        EXPECT_EQ(Slots(action), ActionMap::Get().Defaults(action));
        int lines = 0;
        for (const auto& line : engine::Log::Captured())
            lines += line.text.find(std::string("keys of ") + action + " ") != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
    EXPECT_EQ(Slots(Actions::Retry)[0], InputBinding::Key(KeyCode::T)) << "a good one beside them still applies";
}

}  // namespace
