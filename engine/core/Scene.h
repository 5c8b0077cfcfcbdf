#pragma once
// A loaded scene: its name, build index and the objects it owns. One extra scene, the
// persistent one, holds objects that survive scene loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    bool IsValid() const { return _buildIndex >= 0; }

    // Root objects in creation order.
    std::vector<SceneObject*> GetRootObjects() const;
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return _objects; }

private:
    friend class Runtime;
    friend class SceneObject;
    std::string _name;
    int _buildIndex;
    std::vector<std::unique_ptr<SceneObject>> _objects;
};

}  // namespace engine
