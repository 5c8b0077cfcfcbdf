#include "game/composition/TrackRide.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <map>

#include "engine/core/Presentation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIScreen.h"
#include "game/composition/ProcessState.h"
#include "game/level/GameManager.h"
#include "game/level/LevelFile.h"
#include "game/level/TimerController.h"
#include "game/persistence/GameData.h"
#include "game/riding/Motorcycle_Controller.h"
#include "game/riding/RidingBot.h"
#include "game/riding/PlayerStuckButton.h"
#include "game/level/RidingBotHazards.h"

namespace game {

namespace {

// The bike being ridden; searched for again only when it has gone (a respawn replaces it).
Motorcycle_Controller* LiveBike() {
    static engine::Ref<Motorcycle_Controller> bike;
    if (bike && !bike->gameObject().IsMarkedForDestruction()) return bike.Get();
    bike.Reset();
    for (auto* found : engine::Runtime::Get().FindAll<Motorcycle_Controller>())
        if (!found->gameObject().IsMarkedForDestruction()) bike.Reset(found);
    return bike.Get();
}

float SpeedThrottle(float speed, float wanted) {
    if (speed < wanted - 0.3f) return 1.0f;
    if (speed > wanted + 0.7f) return -1.0f;
    return 0.0f;
}

// Runs after the bot and before the bike in every frame (input is read as it stands when the bike
// reads it): puts the track's input back over the bot's for the track's frames, presses the
// unstick button on the recorded frames (or, past the track, whenever it is usable) and shapes
// the bot's input by the riding style being tried.
class TrackDriver : public engine::Component {
public:
    const Track* track = nullptr;
    long prefix = 0;
    bool record = false;
    const std::vector<RidePlanStep>* plan = nullptr;
    RidingBot* bot = nullptr;
    std::vector<long> clicks;

    void OnFrame() override {
        long frame = _frame++;
        if (frame < prefix) {
            // The bot has just had its say for this frame; the track's input stands instead.
            if (record) {
                engine::Input::InjectAxis("Vertical", track->frames[frame].vertical);
                engine::Input::InjectAxis("Horizontal", track->frames[frame].horizontal);
            }
            if (std::binary_search(track->unstick.begin(), track->unstick.end(), frame)) PressUnstick();
            return;
        }
        if (!record) return;
        Motorcycle_Controller* bike = LiveBike();
        if (!bike || !bike->body || !Motorcycle_Controller::isControllable) return;
        Shape(StyleAt(frame), *bike);
        if (_hazards.PressUnstickIfWedged()) clicks.push_back(frame);
    }

private:
    static void PressUnstick() {
        auto* holder = engine::FindFirstObjectOfType<PlayerStuckButton>();
        if (engine::Button* button = holder ? holder->StuckButton() : nullptr; button && button->IsInteractable())
            button->Click();
    }
    RideStyle StyleAt(long frame) const {
        long at = prefix;
        for (const RidePlanStep& step : *plan) {
            if (frame < at + step.frames) return step.style;
            at += step.frames;
        }
        return RideStyle::Bot;
    }
    void Shape(RideStyle style, Motorcycle_Controller& bike) {
        float speed = bike.body->velocity().x;
        auto vertical = [](float v) { engine::Input::InjectAxis("Vertical", v); };
        auto horizontal = [](float h) { engine::Input::InjectAxis("Horizontal", h); };
        switch (style) {
            case RideStyle::Bot:
                if (auto throttle = _hazards.Throttle(bike, *bot)) vertical(*throttle);
                break;
            case RideStyle::Cruise4: vertical(SpeedThrottle(speed, 4.0f)); break;
            case RideStyle::Cruise7: vertical(SpeedThrottle(speed, 7.0f)); break;
            case RideStyle::Cruise10: vertical(SpeedThrottle(speed, 10.0f)); break;
            case RideStyle::Cruise14: vertical(SpeedThrottle(speed, 14.0f)); break;
            case RideStyle::Full: vertical(1.0f); break;
            case RideStyle::Coast: vertical(0.0f); break;
            case RideStyle::Brake: vertical(-1.0f); break;
            case RideStyle::LeanBack: horizontal(-1.0f); break;
            case RideStyle::LeanForward: horizontal(1.0f); break;
            case RideStyle::NoLean: horizontal(0.0f); break;
        }
    }

    long _frame = 0;
    RidingBotHazards _hazards;
};

std::vector<std::vector<glm::vec2>> CourseOf(int level) {
    static std::map<int, std::vector<std::vector<glm::vec2>>> courses;
    if (!courses.count(level)) {
        std::vector<std::vector<glm::vec2>> strips;
        if (auto definition = LevelFile::LoadLevel(level))
            for (auto& strip : definition->ground) strips.push_back(strip.points);
        courses[level] = strips;
    }
    return courses[level];
}

}  // namespace

RideOutcome TrackRide::Run(const Track& track, long prefix, const std::vector<RidePlanStep>& plan, bool record,
                           long maxFrames, bool trace, const std::function<void()>& atEnd) {
    auto started = std::chrono::steady_clock::now();
    ResetProcessState();
    // Real time runs with the frames too, so nothing in a ride depends on the machine's speed.
    static long framesRun = 0;
    framesRun = 0;
    engine::Time::SetRealClock([] { return framesRun * static_cast<double>(Track::kFrame); });
    engine::Input::Install(false);
    engine::Presentation::SetWatched(false);  // only the outcome and the records are read
    engine::UIScreen::SetDrawableSize({1280.0f, 720.0f});
    GameData::CurrentLevel = track.level;
    GameData::CurrentVehicle = track.vehicle;
    engine::SceneManager::LoadScene("Game");
    engine::Runtime::Get().FlushDeferred();  // the driver below belongs to the new scene

    prefix = std::min<long>(prefix, static_cast<long>(track.frames.size()));
    auto& holder = engine::SceneObject::Create("TrackDriver");
    RidingBot* bot = nullptr;
    if (record) {
        bot = &holder.AddComponent<RidingBot>();
        bot->SetCourse(CourseOf(track.level));
    }
    auto& driver = holder.AddComponent<TrackDriver>();
    driver.track = &track;
    driver.prefix = prefix;
    driver.record = record;
    driver.plan = &plan;
    driver.bot = bot;

    RideOutcome out;
    out.track.level = track.level;
    out.track.vehicle = track.vehicle;
    for (long frame = 0; frame < maxFrames; ++frame) {
        if (frame < prefix) {
            engine::Input::InjectAxis("Vertical", track.frames[frame].vertical);
            engine::Input::InjectAxis("Horizontal", track.frames[frame].horizontal);
        } else if (!record) {
            break;  // the track is over
        }
        // The bike samples its input in each physics step, so a frame's input is what stands as
        // its steps begin: what the last frame's driving left, or the track's own. A track played
        // back is itself what was ridden.
        if (record || trace)
            out.track.frames.push_back({engine::Input::GetAxisRaw("Vertical"), engine::Input::GetAxisRaw("Horizontal")});
        engine::Runtime::Get().StepFrame(Track::kFrame);
        ++framesRun;
        if (frame == 0) out.loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        out.frames = frame + 1;
        if (Motorcycle_Controller* bike = LiveBike(); bike && bike->body) {
            out.x = std::max(out.x, bike->body->position().x);
            if (trace && frame % 6 == 0) {
                glm::vec3 p = bike->body->position(), v = bike->body->velocity();
                std::fprintf(stderr, "t=%.2f x=%.2f y=%.2f vx=%.1f vy=%.1f angle=%.0f ground=%d in=%+.0f/%+.0f\n",
                             engine::Time::time(), p.x, p.y, v.x, v.y, bike->body->transform().eulerAngles().z,
                             bike->onGround(), out.track.frames.back().vertical, out.track.frames.back().horizontal);
            }
        }
        GameManager* manager = GameManager::Agent.Get();
        if (manager && manager->IsVicotory()) {
            out.victory = true;
            break;
        }
        if (Motorcycle_Controller::crash || (manager && manager->IsFail())) {
            out.ended = true;
            break;
        }
    }
    out.gameTime = engine::Time::time();
    if (auto* timer = TimerController::Agent.Get()) out.remaining = timer->MTimer();
    out.track.unstick.assign(track.unstick.begin(), std::lower_bound(track.unstick.begin(), track.unstick.end(), prefix));
    out.track.unstick.insert(out.track.unstick.end(), driver.clicks.begin(), driver.clicks.end());
    out.track.finishTime = out.victory ? out.gameTime : 0.0f;
    out.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (atEnd) atEnd();
    engine::Runtime::Reset();
    engine::Time::SetRealClock({});
    engine::Presentation::SetWatched(true);
    return out;
}

}  // namespace game
