#pragma once
// Small helpers for building a vehicle's parts in the vehicle root's local space. Parts and joints
// are made from definitions: fill one from its defaults, change what differs, build.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

namespace game::parts {

// A part between two points: placed at the middle, its local x running from a to b.
struct Segment {
    glm::vec3 middle;
    glm::quat rotation;
    float length;
};
Segment Between(glm::vec3 a, glm::vec3 b);

// A child of the parent at a local pose, with a body of the given mass, on a layer, with a tag.
struct BodyDef {
    std::string name;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float mass = 1.0f;
    int layer = 0;
    std::string tag = "Untagged";
    bool inPlane = true;       // held in the side-view plane (see KeepInPlane)
    float angularDrag = 0.05f;
    bool continuous = true;    // swept against tunnelling; plain discrete steps when false

    BodyDef& At(const Segment& s) {
        position = s.middle;
        rotation = s.rotation;
        return *this;
    }
    BodyDef& Discrete() {
        continuous = false;
        return *this;
    }
};
engine::SceneObject& Body(engine::Transform& parent, const BodyDef& def);

// A hinge about z on `child`, bound to `connected` at `point` (root space). Free unless limited;
// sprung toward its rest angle when `spring` > 0.
struct HingeDef {
    engine::Rigidbody* connected = nullptr;
    glm::vec3 point{0.0f};
    bool limited = false;
    float lowerDegrees = 0.0f, upperDegrees = 0.0f;
    float spring = 0.0f, damper = 0.0f;
};
engine::HingeJoint& Hinge(engine::SceneObject& child, const HingeDef& def);

// A point given in the parent's space, expressed in the part's own local space (for joint anchors).
glm::vec3 LocalPoint(const engine::SceneObject& part, glm::vec3 parentPoint);

// Locks a bike body to the side-view plane.
void KeepInPlane(engine::Rigidbody& body);

}  // namespace game::parts
