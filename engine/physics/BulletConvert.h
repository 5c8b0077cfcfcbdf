/*
 * Converts vectors, quaternions and poses between the two libraries by copying components; the
 * casts to float keep it valid when Bullet is built with double precision.
 */
#pragma once
// Conversions between glm and Bullet's math types (used only inside engine/physics).
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::bt {

inline btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
// The glm constructor takes w first while Bullet's takes it last, so the order differs between the
// two directions.
inline glm::quat ToGlm(const btQuaternion& q) {
    return {static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z())};
}
inline btTransform MakeTransform(glm::vec3 p, glm::quat q) { return btTransform(ToBt(q), ToBt(p)); }

}  // namespace engine::bt
