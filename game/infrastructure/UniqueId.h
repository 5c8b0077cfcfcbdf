#pragma once
// Gives a scene object (in practice each checkpoint) an id that stays the same across loads of
// its scene, so the level record can remember which checkpoints were taken. The id is authored
// with the level: scene builders pass it in; GenerateId() is the authoring action that makes one.
#include <string>

#include "engine/core/Component.h"

namespace game {

class UniqueId : public engine::Component {
public:
    UniqueId() = default;
    explicit UniqueId(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }

    // "<scene name>_<random GUID>", the GUID as 36 lower-case hexadecimal digits and hyphens.
    void GenerateId();

    // A random (version 4) GUID in its 8-4-4-4-12 lower-case form.
    static std::string NewGuid();

private:
    std::string _id;
};

}  // namespace game
