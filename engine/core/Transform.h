#pragma once
// Position, rotation and scale of a scene object, relative to its parent; world values are
// computed through the parent chain, and kept until this node or one of its ancestors changes. Euler angles are degrees applied z, then x, then y, and
// read back normalised to [0, 360).
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) { Touch(); }

    SceneObject& gameObject() const { return _owner; }

    // Local pose.
    glm::vec3 localPosition() const { return _localPosition; }
    glm::quat localRotation() const { return _localRotation; }
    glm::vec3 localScale() const { return _localScale; }
    void SetLocalPosition(glm::vec3 p) {
        _localPosition = p;
        Touch();
    }
    void SetLocalRotation(glm::quat q) {
        _localRotation = glm::normalize(q);
        Touch();
    }
    void SetLocalScale(glm::vec3 s) {
        _localScale = s;
        Touch();
    }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    // World pose.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(glm::vec3 p);
    void SetRotation(glm::quat q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;

    // +z, +y and +x of this node in world space.
    glm::vec3 forward() const;
    glm::vec3 up() const;
    glm::vec3 right() const;

    void Translate(glm::vec3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(glm::vec3 eulerDegrees);  // about the local axes
    // Turns +z toward the target, keeping `worldUp` as up where possible.
    void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;

    // Hierarchy. Children keep their order; SetParent keeps the world pose when asked to.
    Transform* parent() const { return _parent; }
    void SetParent(Transform* parent, bool keepWorldPose = true);
    const std::vector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& childName) const;  // direct children, by name
    Transform* root();
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    // For code that keeps a world pose and wants to know whether it is still current without
    // working it out again: true when neither this node nor any of its ancestors had its pose,
    // scale or parent changed since `stamp`, a value of ChangeStamp() taken then.
    static std::uint64_t ChangeStamp() { return s_changes; }
    bool UnchangedSince(std::uint64_t stamp) const {
        for (const Transform* t = this; t; t = t->_parent)
            if (t->_changed > stamp) return false;
        return true;
    }

    static glm::quat EulerToQuat(glm::vec3 degrees);
    static glm::vec3 QuatToEuler(glm::quat q);

private:
    friend class SceneObject;
    friend class Runtime;
    void DetachFromParent();
    void Touch() { _changed = ++s_changes; }
    inline static std::uint64_t s_changes = 0;

    SceneObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    std::uint64_t _changed = 0;  // ChangeStamp() at this node's last change
    // The world matrix and rotation as last worked out, with ChangeStamp() then (0: not yet).
    mutable glm::mat4 _world{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable std::uint64_t _worldStamp = 0;
    mutable std::uint64_t _worldRotationStamp = 0;
    // Its inverse, kept the same way: every body a step moves is set through its parent's.
    mutable glm::mat4 _inverseWorld{1.0f};
    mutable std::uint64_t _inverseWorldStamp = 0;
};

}  // namespace engine
