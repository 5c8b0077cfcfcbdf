#pragma once
// How a surface is drawn: its shading, colour and textures. Materials are shared between
// renderers; MeshRenderer::material() gives a renderer its own copy the first time it is asked,
// so changing one checkpoint marker's colour leaves the others alone.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/UIDrawList.h"

namespace engine {

enum class Shading {
    Lit,     // directional light, ambient and fog
    Unlit,   // colour and texture only (markers, glowing parts)
    Sky,     // a gradient behind everything (RenderSettings' sky)
};

class Material {
public:
    explicit Material(std::string name = "Material", glm::vec4 color = glm::vec4(1.0f));

    static std::shared_ptr<Material> Lit(std::string name, glm::vec4 color, TextureId texture = 0);
    static std::shared_ptr<Material> Unlit(std::string name, glm::vec4 color);
    // A sky: zenith, horizon and ground colours.
    static std::shared_ptr<Material> Sky(std::string name, glm::vec3 top, glm::vec3 horizon, glm::vec3 bottom);

    const std::string& name() const { return _name; }
    glm::vec4 color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }

    Shading shading = Shading::Lit;
    TextureId texture = 0;       // body texture (0: white)
    TextureId topTexture = 0;    // weighted in by the vertex colour's alpha
    float specular = 0.0f;       // 0..1, a soft highlight for painted parts
    // Sky colours (Shading::Sky).
    glm::vec3 skyTop{0.25f, 0.5f, 0.9f};
    glm::vec3 skyHorizon{0.75f, 0.87f, 0.97f};
    glm::vec3 skyBottom{0.55f, 0.65f, 0.75f};

private:
    std::string _name;
    glm::vec4 _color;
};

}  // namespace engine
