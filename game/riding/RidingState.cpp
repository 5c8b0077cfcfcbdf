// The class-wide state the riding components share: the bike's crash and control flags, the
// finish flag of the body trigger and the last checkpoint taken. All of it is process state and
// goes back to its first-use values with ResetRidingState().
#include "game/riding/RidingState.h"

#include "game/riding/BodyTrigger.h"
#include "game/riding/Checkpoint.h"
#include "game/riding/LevelStepClock.h"
#include "game/riding/Motorcycle_Controller.h"

namespace game {

bool Motorcycle_Controller::crash = false;
bool Motorcycle_Controller::crashed = false;
bool Motorcycle_Controller::isControllable = true;
MotorcycleInputSource* Motorcycle_Controller::inputSource = nullptr;

void Motorcycle_Controller::ResetStatics() {
    crash = false;
    crashed = false;
    isControllable = true;
}

engine::Ref<LevelStepClock> LevelStepClock::Agent;

bool LevelStepClock::Riding() {
    LevelStepClock* clock = Agent.Get();
    return !clock || clock->steps() >= kRideStartStep;
}

bool BodyTrigger::finish = false;

engine::Ref<Checkpoint> Checkpoint::lastPoint;
engine::Template Checkpoint::moto;
int Checkpoint::scoreAtLastPoint = 0;

void Checkpoint::ResetStatics() {
    lastPoint.Reset();
    moto = engine::Template();
    scoreAtLastPoint = 0;
}

void ResetRidingState() {
    Motorcycle_Controller::ResetStatics();
    Motorcycle_Controller::inputSource = nullptr;
    LevelStepClock::Agent.Reset();
    BodyTrigger::ResetStatics();
    Checkpoint::ResetStatics();
}

}  // namespace game
