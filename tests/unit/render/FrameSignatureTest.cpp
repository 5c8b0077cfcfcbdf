// The fingerprint a still screen is recognised by: every change a player could see moves it, and
// a frame with nothing new keeps it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureRegistry.h"
#include "game/composition/ProcessState.h"

namespace engine {
namespace {

struct StillScene {
    SceneObject* camera = nullptr;
    SceneObject* box = nullptr;
    std::shared_ptr<Material> material;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>(MeshShapes::Box({1, 1, 1}));
    std::vector<UIDrawList> ui = std::vector<UIDrawList>(1);
    TextureId texture = 0;

    StillScene() {
        camera = &SceneObject::Create("Camera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();
        box = &SceneObject::Create("Box");
        material = std::make_shared<Material>("Box", glm::vec4(1, 0, 0, 1));
        box->AddComponent<MeshRenderer>(mesh, material);
        ImageData image{2, 2, 4, std::vector<uint8_t>(16, 200)};
        texture = TextureRegistry::Create(image);
        UIQuad quad;
        quad.corners[0] = {10, 10};
        quad.corners[1] = {50, 10};
        quad.corners[2] = {50, 30};
        quad.corners[3] = {10, 30};
        quad.texture = texture;
        ui[0].quads.push_back(quad);
    }
    uint64_t Signature() const { return FrameSignature::Of(1280, 720, ui); }
};

class FrameSignatureTest : public ::testing::Test {
protected:
    void SetUp() override { game::ResetProcessState(); }
    void TearDown() override { game::ResetProcessState(); }
};

TEST_F(FrameSignatureTest, NothingNewKeepsTheSignature) {
    StillScene scene;
    const uint64_t first = scene.Signature();
    EXPECT_EQ(scene.Signature(), first);
    scene.box->transform().SetPosition({0, 0, 0});  // where it already was
    EXPECT_EQ(scene.Signature(), first);
}

TEST_F(FrameSignatureTest, EveryVisibleChangeMovesTheSignature) {
    const std::pair<const char*, std::function<void(StillScene&)>> changes[] = {
        {"a mesh moves", [](StillScene& s) { s.box->transform().SetPosition({0.01f, 0, 0}); }},
        {"a mesh is hidden", [](StillScene& s) { s.box->SetActive(false); }},
        {"a material's colour", [](StillScene& s) { s.material->SetColor({1, 0, 0, 0.5f}); }},
        {"a mesh's vertices", [](StillScene& s) { s.mesh->MarkChanged(); }},
        {"the camera turns", [](StillScene& s) { s.camera->transform().SetEulerAngles({0, 1, 0}); }},
        {"the sky", [](StillScene&) { RenderSettings::SetSkybox(Material::Sky("Dusk", {0, 0, 0}, {1, 0, 0}, {0, 0, 1})); }},
        {"the light", [](StillScene&) { RenderSettings::light().intensity = 0.5f; }},
        {"a texture's pixels", [](StillScene& s) {
             TextureRegistry::Update(s.texture, ImageData{2, 2, 4, std::vector<uint8_t>(16, 10)});
         }},
        {"a UI quad's colour (a focus ring)", [](StillScene& s) { s.ui[0].quads[0].color.a = 0.5f; }},
        {"a UI quad moves", [](StillScene& s) { s.ui[0].quads[0].corners[2].x += 1; }},
        {"one more UI quad", [](StillScene& s) { s.ui[0].quads.push_back(s.ui[0].quads[0]); }},
        {"a scissor", [](StillScene& s) { s.ui[0].clips.push_back({0, 1, {{0, 0}, {20, 20}}}); }},
    };
    for (const auto& [what, change] : changes) {
        game::ResetProcessState();
        StillScene scene;
        const uint64_t before = scene.Signature();
        change(scene);
        EXPECT_NE(scene.Signature(), before) << what;
    }
}

TEST_F(FrameSignatureTest, LiveParticlesNeverLookStill) {
    StillScene scene;
    ParticleSettings settings;
    auto& dust = SceneObject::Create("Dust").AddComponent<ParticleSystem>(settings);
    dust.Emit(3);
    const uint64_t first = scene.Signature();
    EXPECT_NE(scene.Signature(), first);
    dust.Stop(true);
    const uint64_t settled = scene.Signature();
    EXPECT_EQ(scene.Signature(), settled);
}

}  // namespace
}  // namespace engine
