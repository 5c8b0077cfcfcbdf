#pragma once
// Lent by the container to services that need an object to survive the next scene change.
namespace engine {
class Object;
}

namespace game {

class IPersistOnLoad {
public:
    virtual ~IPersistOnLoad() = default;
    // A scene object, or a component (then its scene object is kept).
    virtual void AddPersistOnLoad(engine::Object& target) = 0;
};

}  // namespace game
