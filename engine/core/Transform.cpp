#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

float Normalise360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, hence the shift: -90 becomes 270. A tiny negative can
    // round up to exactly 360 in that addition, which the next test brings back to 0.
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    // Values a hair below 360 read back as 0, as players would expect.
    if (360.0f - d < 1e-4f) d = 0.0f;
    return d;
}

}  // namespace

glm::quat Transform::EulerToQuat(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::QuatToEuler(glm::quat q) {
    // R = Ry * Rx * Rz; m[col][row] in glm.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto R = [&](int row, int col) { return m[col][row]; };
    // R(1, 2) is -sin(x); the clamp stops rounding from pushing asin outside its domain, which
    // would give NaN.
    float sx = std::clamp(-R(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {
        // Near x = 90 or -90, y and z turn about the same axis, so only their difference or sum
        // can be recovered. It all goes to y: (90, 30, 10) reads back as about (90, 20, 0).
        y = std::atan2(-R(2, 0), R(0, 0));
        z = 0.0f;
    }
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {Normalise360(d.x), Normalise360(d.y), Normalise360(d.z)};
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    _localRotation = EulerToQuat(degrees);
    Touch();
}

glm::mat4 Transform::localToWorld() const {
    if (_worldStamp != 0 && UnchangedSince(_worldStamp)) return _world;
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    _world = _parent ? _parent->localToWorld() * local : local;
    _worldStamp = s_changes;
    return _world;
}

glm::mat4 Transform::worldToLocal() const {
    if (_inverseWorldStamp != 0 && UnchangedSince(_inverseWorldStamp)) return _inverseWorld;
    _inverseWorld = glm::inverse(localToWorld());
    _inverseWorldStamp = s_changes;
    return _inverseWorld;
}

glm::vec3 Transform::position() const {
    // The local position lives in the parent's space, so this node's own rotation and scale play
    // no part.
    return _parent ? glm::vec3(_parent->localToWorld() * glm::vec4(_localPosition, 1.0f)) : _localPosition;
}

glm::quat Transform::rotation() const {
    if (!_parent) return _localRotation;
    if (_worldRotationStamp != 0 && UnchangedSince(_worldRotationStamp)) return _worldRotation;
    _worldRotation = glm::normalize(_parent->rotation() * _localRotation);
    _worldRotationStamp = s_changes;
    return _worldRotation;
}

// A per-axis product that ignores rotation between levels, so it can only approximate skewed
// ancestors.
glm::vec3 Transform::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

void Transform::SetPosition(glm::vec3 p) {
    _localPosition = _parent ? glm::vec3(_parent->worldToLocal() * glm::vec4(p, 1.0f)) : p;
    Touch();
}

void Transform::SetRotation(glm::quat q) {
    _localRotation = _parent ? glm::normalize(glm::inverse(_parent->rotation()) * q) : glm::normalize(q);
    Touch();
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }

void Transform::Rotate(glm::vec3 eulerDegrees) {
    _localRotation = glm::normalize(_localRotation * EulerToQuat(eulerDegrees));
    Touch();
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    glm::vec3 z = glm::normalize(dir);
    glm::vec3 x = glm::cross(worldUp, z);
    // Looking along worldUp leaves no sideways direction, so world z stands in as the up hint.
    if (glm::length(x) < 1e-6f) x = glm::cross(glm::vec3(0, 0, 1), z);
    x = glm::normalize(x);
    glm::vec3 y = glm::cross(z, x);
    SetRotation(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::TransformDirection(glm::vec3 local) const { return rotation() * local; }

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
    Touch();
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    assert(!parent || !parent->IsChildOf(*this));  // no cycles
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    _parent = parent;
    Touch();
    if (parent) parent->_children.push_back(this);
    if (keepWorldPose) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 ps = parent ? parent->lossyScale() : glm::vec3(1.0f);
        _localScale = worldScale / ps;
        Touch();
    }
    _owner.RefreshActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : true);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

Transform* Transform::Find(const std::string& childName) const {
    for (auto* c : _children)
        if (c->gameObject().name() == childName) return c;
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The node is already out of the list, so size() is the last slot: moving A in A, B, C to 9
    // clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

}  // namespace engine
