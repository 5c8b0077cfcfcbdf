#include "game/level/LevelSnapshot.h"

#include <map>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Selectable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/GUIManager.h"
#include "game/persistence/ControlBindings.h"
#include "game/persistence/TiltCalibration.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/TempLevelDataManager.h"
#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/TimerController.h"
#include "game/persistence/GameConstants.h"
#include "game/persistence/GameData.h"
#include "game/persistence/ProgressFacts.h"
#include "game/riding/BodyTrigger.h"
#include "game/riding/Checkpoint.h"
#include "game/riding/CheckpointHolder.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/SmoothFollow.h"

namespace game {

namespace {

using nlohmann::json;

// Uses the hierarchy flag, so a panel that is active itself but sits under an inactive parent
// counts as not shown.
bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeInHierarchy(); }

json Vec(glm::vec3 v) { return json::array({v.x, v.y, v.z}); }

// A bike being replaced can still be found while it waits for destruction, so marked ones are
// skipped and the first remaining one is taken.
Motorcycle_Controller* LiveBike() {
    for (auto* bike : engine::Runtime::Get().FindAll<Motorcycle_Controller>())
        if (!bike->gameObject().IsMarkedForDestruction()) return bike;
    return nullptr;
}

json BikeFacts() {
    // These flags are static and are reported even without a bike. The position, speed and input
    // keys appear only once present is true, so readers should check that first.
    json bike = {{"present", false},
                 {"crash", Motorcycle_Controller::crash},
                 {"crashed", Motorcycle_Controller::crashed},
                 {"isControllable", Motorcycle_Controller::isControllable},
                 {"finish", BodyTrigger::finish}};
    Motorcycle_Controller* live = LiveBike();
    // A controller without a body counts as no bike, because the readings below go through the
    // body.
    if (!live || !live->body) return bike;
    bike["present"] = true;
    bike["position"] = Vec(live->body->position());
    bike["angle"] = live->body->transform().eulerAngles().z;
    // The length of the velocity vector, so it has no direction: (3, 4, 0) gives 5, and so does
    // (-3, 4, 0).
    bike["speed"] = glm::length(live->body->velocity());
    bike["onGround"] = live->onGround();
    bike["inAir"] = live->inAir();
    bike["input"] = {{"accelerate", live->Accelerate()}, {"brake", live->Brake()}, {"left", live->Left()},
                     {"right", live->Right()}};
    // Reports whether the hips reference still resolves; no other joint is examined.
    bike["jointsIntact"] = static_cast<bool>(live->hips);
    return bike;
}

json CheckpointFacts() {
    json list = json::array();
    LevelManager* levels = LevelManager::Agent.Get();
    engine::SceneObject* root = levels ? levels->CurrentLevelRoot() : nullptr;
    auto* holder = root ? root->GetComponent<CheckpointHolder>() : nullptr;
    // A missing manager, root or holder ends here alike, giving an empty array and not a null
    // value.
    if (!holder) return list;
    for (auto& checkpoint : holder->mCheckpoints) {
        // Empty slots are left out, so positions in the result can differ from those in the
        // holder: for A, empty, B, checkpoint B is at index 1.
        if (!checkpoint) continue;
        list.push_back({{"taken", checkpoint->IsTaken()},
                        {"last", Checkpoint::lastPoint.Get() == checkpoint.Get()},
                        {"coloured", checkpoint->IsColoured()}});
    }
    return list;
}

// Describes one object and then its children, depth first. The active flag is the object's own, so
// a node marked active may still be hidden by a parent above it.
json TreeOf(engine::SceneObject& object) {
    json node = {{"name", object.name()}, {"active", object.activeSelf()}};
    if (auto* label = object.GetComponent<engine::Text>()) node["text"] = label->text();
    // Leaf objects get no children key at all, so a reader must not expect an empty array there.
    if (object.transform().childCount() > 0) {
        json children = json::array();
        for (engine::Transform* child : object.transform().children()) children.push_back(TreeOf(child->gameObject()));
        node["children"] = std::move(children);
    }
    return node;
}

}  // namespace

namespace {
std::map<std::string, std::function<json()>>& FactsSources() {
    static std::map<std::string, std::function<json()>> sources;
    return sources;
}
}  // namespace

void LevelSnapshot::AddFactsSource(const std::string& name, std::function<json()> source) {
    FactsSources()[name] = std::move(source);
}

void LevelSnapshot::RemoveFactsSource(const std::string& name) { FactsSources().erase(name); }

json LevelSnapshot::Facts() {
    json facts;
    facts["scene"] = engine::SceneManager::GetActiveScene().name();
    facts["frame"] = engine::Time::frameCount();
    facts["gameTime"] = engine::Time::time();
    facts["level"] = GameData::CurrentLevel;
    facts["vehicle"] = GameData::CurrentVehicle;
    facts["coins"] = GameData::GetTotalCoins();
    // Keyboard and gamepad: the control with the focus ("" when none), the HUD's touch buttons
    // (shown to touch players only), the unstick key hint, the pad and its rumbles.
    {
        engine::Selectable* focus = engine::FocusNavigator::Get().focused();
        facts["focus"] = focus ? focus->gameObject().name() : std::string();
        facts["padConnected"] = engine::Input::gamepadConnected();
        json bindings = json::object();
        for (const auto& row : ControlBindings::Table()) bindings[row.action] = ControlBindings::Format(row.action);
        facts["bindings"] = bindings;
        facts["tilt"] = {{"neutral", TiltCalibration::NeutralDegrees()},
                         {"sensitivity", TiltCalibration::Sensitivity()},
                         {"deadZone", TiltCalibration::DeadZone()}};
        facts["controlMode"] = GameData::GetDefaultControlMode();
        facts["rumbles"] = engine::Input::lastRumble().count;
        if (GUIManager* hud = GUIManager::Agent.Get(); hud && hud->InputButtons) {
            auto* group = hud->InputButtons->GetComponent<engine::CanvasGroup>();
            facts["touchButtons"] = hud->InputButtons->activeInHierarchy() && (!group || group->alpha > 0.0f);
            engine::Transform* hint = nullptr;
            if (auto* stuck = engine::Runtime::Get().FindObject("StuckButton")) hint = stuck->transform().Find("KeyHint");
            facts["unstickKey"] = hint && hint->gameObject().activeInHierarchy()
                                      ? hint->gameObject().GetComponentInChildren<engine::Text>()->text()
                                      : std::string();
        }
    }
    json unlocked = json::array();
    for (int i = 0; i < GameConstants::MaxLevelCount; ++i)
        if (GameData::GetLevelUnlockStatus(i) != 0) unlocked.push_back(i);
    facts["unlockedLevels"] = unlocked;
    facts["wins"] = GameData::GetTotalWins();
    facts["losses"] = GameData::GetTotalLoses();
    facts["deaths"] = GameData::GetTotalDeaths();

    if (TimerController* timer = TimerController::Agent.Get())
        facts["timer"] = {{"remaining", timer->MTimer()}, {"text", timer->TimerText()}, {"running", timer->canRunTimer}};
    if (ManagersContainer* container = ManagersContainer::Instance()) {
        TempLevelDataManager& record = container->TempLevelDataManager();
        facts["score"] = record.Score();
        facts["crashes"] = record.TotalCrashes();
        facts["checkpointSet"] = record.HasCheckpointBeenSet();
    }
    if (GUIManager* hud = GUIManager::Agent.Get()) facts["hudScore"] = hud->ScoreTextValue();
    if (GameManager* m = GameManager::Agent.Get()) {
        facts["victory"] = m->IsVicotory();
        facts["fail"] = m->IsFail();
        facts["popups"] = {{"victory", Shown(m->VictoryHUD)},
                           {"failed", Shown(m->FailedHUD)},
                           {"failedForm", m->NextButtonCheckpoint && m->NextButtonCheckpoint->gameObject().activeSelf()
                                              ? "checkpoint"
                                              : "plain"},
                           {"respawnOffer", Shown(m->RespawnOffer)},
                           {"pause", Shown(m->PauseHUD)},
                           {"settings", engine::Runtime::Get().FindObject("SettingsPanel") != nullptr},
                           {"gameComplete", Shown(m->WinPanel)},
                           {"loading", Shown(m->LoadingBG)},
                           {"hud", Shown(m->GameplayGUI)}};
        facts["totalScore"] = m->TotalScore();
    }
    if (SmoothFollow* camera = SmoothFollow::Agent.Get())
        facts["camera"] = {{"distance", camera->distance}, {"height", camera->height}};
    facts["timeScale"] = engine::Time::timeScale();
    facts["bike"] = BikeFacts();
    facts["checkpoints"] = CheckpointFacts();
    // Saved progress: the stored volumes and how the progress store is doing.
    facts["volumes"] = ProgressFacts::Volumes();
    facts["store"] = ProgressFacts::Store();
    for (const auto& [name, source] : FactsSources()) facts[name] = source();
    return facts;
}

json LevelSnapshot::Tree() {
    json roots = json::array();
    for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects()) roots.push_back(TreeOf(*root));
    return roots;
}

json LevelSnapshot::Full() {
    json all = Facts();
    all["tree"] = Tree();
    return all;
}

// Walks one path part at a time. For "bike.position.0" it enters the bike object, then the
// position array, then element 0. The result points into the given facts, so they must outlive it
// and stay unmodified while it is used. A stored JSON null is returned as a valid pointer, unlike
// a missing key.
const json* LevelSnapshot::Find(const json& facts, const std::string& path) {
    const json* at = &facts;
    size_t start = 0;
    // The comparison includes the end, so an empty path or a trailing dot still yields one last
    // empty part, which is looked up as an empty key and does not match an array element.
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (at->is_object()) {
            auto it = at->find(part);
            if (it == at->end()) return nullptr;
            at = &*it;
        } else if (at->is_array() && !part.empty() && std::all_of(part.begin(), part.end(), ::isdigit)) {
            size_t index = std::stoul(part);
            // Const indexing past the end of a JSON array is undefined, so the bound is tested
            // first: in an array of 3, part "3" gives null.
            if (index >= at->size()) return nullptr;
            at = &(*at)[index];
        } else {
            return nullptr;
        }
        // The last part has been resolved; without this break the next start would be computed
        // from npos.
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return at;
}

}  // namespace game
