#pragma once
// The rider's two rigs. While the rider is bound to the bike only its hips and torso are bodies: a
// chain of two joints on the frame (the sprung seat, the waist) that the solver settles in a few
// passes. The head rides on the torso as its child. The arms and legs have no bodies then; they
// are posed between shoulder and bar, hip and peg, where the bodies are drawn each frame. Once the
// seat joint is gone (a crash lets the rider go) the head and the limbs get their bodies, colliders
// and joints at the pose they are in, moving as their ends moved: the full ragdoll, for the fall. Grips and pegs that are still
// there then hold the hands and feet as they would have on the full rig all along.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/riding/vehicles/RiderDef.h"
#include "game/riding/vehicles/VehicleParts.h"

namespace game {

class RiderRig : public engine::Component {
public:
    // One arm or leg of one side.
    struct Limb {
        engine::Ref<engine::SceneObject> upper, lower;
        engine::Ref<engine::Rigidbody> root;  // the torso for an arm, the hips for a leg
        LimbDef upperDef;
        LimbDef lowerDef;
        glm::vec3 rootPoint{0.0f};  // shoulder or hip, in the root body's local space
        glm::vec3 endPoint{0.0f};   // hand or foot, in the frame's local space
        float upperLength = 0.0f, lowerLength = 0.0f;
        float bend = 1.0f;  // which side of the line from root to end the elbow or knee sits on
    };

    // `neck` is where the head turns on the torso, in the torso's local space.
    void Bind(const RiderDef& def, const VehicleParts& parts, std::vector<Limb> limbs, glm::vec3 neck);
    bool released() const { return _released; }
    const std::vector<Limb>& limbs() const { return _limbs; }
    // The mass the bound rig carries on the torso (the head's too), the hips and the frame for the
    // parts it has no bodies for; given back to them at the release.
    static float ArmsShare(const RiderDef& def) { return 2.0f * (def.upperArm.share + def.lowerArm.share); }
    static float LegsShare(const RiderDef& def) { return 2.0f * (def.upperLeg.share + def.lowerLeg.share); }

    // Puts the bound limbs between their ends where the bodies are now (the drawn pose is taken
    // each frame where something draws).
    void PoseLimbs() { PoseLimbs(false); }
    // For a look that something else poses (a ghost or a replay drawn from recorded poses): the rig
    // no longer poses the limbs each frame; PoseLimbs() still does on request.
    void LeavePosingToOthers() { _posedElsewhere = true; }

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    void PoseLimbs(bool drawn);
    void Release();
    void GiveBody(engine::SceneObject& part, float share, glm::vec3 velocity, glm::vec3 spin);
    void ReleaseHead();
    void IgnoreOwnPairs();

    RiderDef _def;
    VehicleParts _parts;
    std::vector<Limb> _limbs;
    glm::vec3 _neck{0.0f};
    bool _released = false;
    bool _posedElsewhere = false;
};

}  // namespace game
