#pragma once
// The 32 named layers of the project. Objects carry a layer index (SceneObject::layer()); the
// physics collision matrix and query masks are expressed in these indices.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;

    // -1 for a name that is not a layer (empty names are never layers).
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Bit mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);

    // What ray casts see by default: every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycast);
    static constexpr int AllLayers = ~0;
};

}  // namespace engine
