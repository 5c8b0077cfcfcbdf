#pragma once
// The primitive shapes, centred on the origin. Cylinders and capsules stand along +y; rotate the
// renderer's object (or Append with a matrix) for wheels and axles. `flat` gives each triangle
// its own normal, the faceted look of low-poly props.
#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class MeshShapes {
public:
    static Mesh Box(glm::vec3 size = glm::vec3(1.0f));
    static Mesh Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    static Mesh Sphere(float radius = 0.5f, int segments = 24, int rings = 12, bool flat = false);
    static Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 20);
    // A cone along +y with its base on y = 0 (tree crowns).
    static Mesh Cone(float radius, float height, int segments = 8);
    // Gives every triangle its own vertices and face normal.
    static void Facet(Mesh& mesh);
};

}  // namespace engine
