/*
 * The factories make a new shared material at each call and set the fields that differ from the
 * class defaults. Callers wanting to share one must keep the pointer.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name, glm::vec4 color) : _name(std::move(name)), _color(color) {}

// Shading is not set here because the class default is already Lit.
std::shared_ptr<Material> Material::Lit(std::string name, glm::vec4 color, TextureId texture) {
    auto m = std::make_shared<Material>(std::move(name), color);
    m->texture = texture;
    return m;
}

std::shared_ptr<Material> Material::Unlit(std::string name, glm::vec4 color) {
    auto m = std::make_shared<Material>(std::move(name), color);
    m->shading = Shading::Unlit;
    return m;
}

std::shared_ptr<Material> Material::Sky(std::string name, glm::vec3 top, glm::vec3 horizon, glm::vec3 bottom) {
    // The gradient colours live in their own fields, so the base colour stays white.
    auto m = std::make_shared<Material>(std::move(name), glm::vec4(1.0f));
    m->shading = Shading::Sky;
    m->skyTop = top;
    m->skyHorizon = horizon;
    m->skyBottom = bottom;
    return m;
}

}  // namespace engine
