#include "game/menu/showcase/GarageShowcase.h"

#include "engine/core/Time.h"
#include "engine/render/Backdrop.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSettings.h"
#include "game/localisation/MirrorForLanguage.h"
#include "game/riding/vehicles/ShowcaseBike.h"
#include "game/riding/vehicles/VehicleDataLoader.h"

namespace game {

namespace {

// Where the bikes stand: left of the middle of the screen, clear of the bars on the right. When
// the menus mirror for a right-to-left language the bars move to the left, and the camera moves
// to the other side so that the bike stands right of the middle.
constexpr glm::vec3 StandPosition{0.0f, 0.0f, 0.0f};
// The camera stands 1.05 to the right of the stand and looks straight ahead, which moves the bikes
// to the left of the picture.
constexpr glm::vec3 CameraPosition{1.05f, 1.25f, -5.4f};

// Keeps the menu camera on the side the language's layout leaves free for the bike.
class ShowcaseCameraSide : public engine::Component {
public:
    void OnLateFrame() override {
        const bool mirrored = Localisationw::Scripts::ReadsRightToLeft();
        if (mirrored == _mirrored) return;
        _mirrored = mirrored;
        const glm::vec3 position{mirrored ? -CameraPosition.x : CameraPosition.x, CameraPosition.y, CameraPosition.z};
        transform().SetPosition(position);
        transform().LookAt(position + glm::vec3(0.0f, -0.08f, 1.0f));
    }

private:
    bool _mirrored = false;
};

// Walks the part and everything below it, and colours only renderers whose material is named
// "Plastic". A part without a match keeps its colour, but its children are still visited.
void Repaint(engine::SceneObject& part, glm::vec3 paint) {
    if (auto* renderer = part.GetComponent<engine::MeshRenderer>())
        if (renderer->sharedMaterial() && renderer->sharedMaterial()->name() == "Plastic")
            renderer->material().SetColor(glm::vec4(paint, 1.0f));
    for (engine::Transform* child : part.transform().children()) Repaint(child->gameObject(), paint);
}

}  // namespace

void GarageShowcase::BuildBackdrop() {
    engine::RenderSettings::SetSkybox(
        engine::Material::Sky("Menu Sky", {0.10f, 0.16f, 0.38f}, {0.95f, 0.58f, 0.32f}, {0.25f, 0.2f, 0.28f}));
    engine::RenderSettings::fog().start = 20.0f;
    engine::RenderSettings::fog().end = 180.0f;

    auto& cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition(CameraPosition);
    cameraObject.transform().LookAt(CameraPosition + glm::vec3(0.0f, -0.08f, 1.0f));
    cameraObject.AddComponent<engine::Camera>().fieldOfView = 50.0f;
    cameraObject.AddComponent<ShowcaseCameraSide>();

    engine::BackdropSettings settings;
    settings.xMin = -40.0f;
    settings.xMax = 40.0f;
    settings.baseY = -1.5f;
    // Two layers well behind the stand: llvmpipe pays for every covered pixel, and a near layer of
    // trees covers most of the screen several times over.
    settings.layerDepths = {30.0f, 95.0f};
    settings.palette.treeDensity = 0.5f;
    settings.palette.rockDensity = 0.3f;
    settings.palette.hillNear = {0.22f, 0.3f, 0.22f};
    settings.palette.hillFar = {0.34f, 0.3f, 0.42f};
    settings.seed = 11;
    auto material = engine::Material::Lit("Menu Hills", glm::vec4(1.0f));
    for (engine::BackdropLayer& layer : engine::Backdrop::Build(settings)) {
        auto& object = engine::SceneObject::Create("Hills " + std::to_string(int(layer.depth)));
        object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(layer.mesh)), material)
            .SetHiddenBehind(std::move(layer.hiddenBehind));
    }
}

std::vector<ShowcaseBikeLook> GarageShowcase::LoadLooks() {
    // Has its full size from the start and is filled in place, so a bike whose file fails does not
    // shift the numbers of those after it.
    std::vector<ShowcaseBikeLook> looks(BikeCount);
    for (int bike = 0; bike < BikeCount; ++bike)
        if (auto data = VehicleDataLoader::Load(bike)) looks[bike] = {data->name, data->look.frameColour};
    return looks;
}

std::vector<engine::SceneObject*> GarageShowcase::BuildBikes(engine::Transform& root,
                                                             const std::vector<ShowcaseBikeLook>& looks) {
    auto& stand = engine::SceneObject::Create("Turntable", &root);
    stand.transform().SetPosition(StandPosition);
    stand.AddComponent<ShowcaseTurntable>();
    auto& plate = engine::SceneObject::Create("Plate", &stand.transform());
    // Lowered by half its thickness of 0.08, so a plate centred on its own origin has its top
    // level with the stand.
    plate.transform().SetLocalPosition({0.0f, -0.04f, 0.0f});
    plate.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::MeshShapes::Cylinder(1.35f, 0.08f, 48)),
                                             engine::Material::Lit("Turntable", {0.16f, 0.17f, 0.2f, 1.0f}));
    std::vector<engine::SceneObject*> bikes;
    for (int bike = 0; bike < BikeCount; ++bike) {
        auto& holder = engine::SceneObject::Create("Bike" + std::to_string(bike), &stand.transform());
        // The list of looks may be shorter than the number of bikes; those past its end get a mid
        // grey.
        holder.AddComponent<ShowcaseBikeModel>().paint = bike < static_cast<int>(looks.size()) ? looks[bike].paint : glm::vec3(0.5f);
        holder.SetActive(false);
        bikes.push_back(&holder);
    }
    return bikes;
}

void ShowcaseBikeModel::OnEnable() {
    if (_built) return;
    _built = true;
    auto parts = showcase::BuildShowcaseBike(&transform());
    Repaint(*parts.root, paint);
}

void ShowcaseTurntable::OnFrame() {
    // At the default 18 degrees per second a full turn takes 20 seconds, which is 0.3 degrees a
    // frame at 60 frames per second.
    transform().Rotate({0.0f, degreesPerSecond * engine::Time::unscaledDeltaTime(), 0.0f});
}

}  // namespace game
