#pragma once
// Base of everything that lives in a scene and can be destroyed. The liveness token is shared
// with every Ref to the object, so a Ref reads as dead from the moment Destroy marks it.
#include <memory>

namespace engine {

class Object {
public:
    Object() : _alive(std::make_shared<bool>(true)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *_alive = false; }

    bool IsLive() const { return *_alive; }
    const std::shared_ptr<bool>& LivenessToken() const { return _alive; }

protected:
    void MarkDead() { *_alive = false; }
    friend class Runtime;

private:
    std::shared_ptr<bool> _alive;
};

}  // namespace engine
