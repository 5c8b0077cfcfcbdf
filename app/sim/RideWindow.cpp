#include "sim/RideWindow.h"

#include <cstdio>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "app/AppLoop.h"
#include "engine/render/Backdrop.h"
#include "engine/render/Camera.h"
#include "engine/render/DropShadow.h"
#include "engine/render/LookTheme.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TerrainStrip.h"
#include "game/riding/vehicles/TestTracks.h"

namespace sim {
namespace {

constexpr engine::LookTheme kTheme = engine::LookTheme::Meadow;
const glm::vec3 kCameraOffset(1.5f, 1.0f, -6.5f);  // ahead of the bike, a little above, toward the viewer

// Drives the session from the frame loop: input before each physics step, the monitor after it,
// the camera after every frame, and the summary once the ride's time is up.
class RideDirector : public engine::Component {
public:
    RideSession* session = nullptr;
    engine::Transform* camera = nullptr;
    float seconds = 10.0f;
    double startedAt = 0.0;
    bool quitWhenDone = true;  // a counted run for a screenshot ends by its frame count instead

    // Called once for each physics step, so one hook does both jobs: it samples the outcome of the
    // step before, then sets the input for the coming one. The first call has no earlier step to
    // sample.
    void OnPhysicsStep() override {
        if (_step > 0) session->AfterStep();
        session->BeforeStep(_step++);
    }
    void OnLateFrame() override {
        const auto& parts = session->parts();
        if (camera && parts.body) {
            // Frames and physics steps don't line up, so the camera aims at the body's position
            // blended between steps; the raw position would make the view jerk.
            glm::vec3 target = parts.body->InterpolatedPosition(engine::Time::interpolationAlpha()) + kCameraOffset;
            glm::vec3 now = camera->position();
            // The share of the remaining gap closed in this frame: 6/60 = 0.1 at 60 Hz. A frame
            // longer than 1/6 s is held at 1, so the camera lands on its target and doesn't
            // overshoot.
            float follow = std::min(1.0f, 6.0f * engine::Time::deltaTime());
            // The first frame jumps straight to the bike; gliding there from the camera's starting
            // place would spoil the opening view.
            camera->SetPosition(_placed ? now + (target - now) * follow : target);
            _placed = true;
        }
        // Frames can go on after the ride's time is up, so the flag keeps the summary to one line.
        if (!_reported && engine::Time::time() >= seconds) {
            _reported = true;
            std::printf("%s\n", session->SummaryLine(engine::Time::realtimeSinceStartup() - startedAt).c_str());
            std::fflush(stdout);
            if (quitWhenDone) engine::Device::Quit();
        }
    }

private:
    int _step = 0;
    bool _placed = false;
    bool _reported = false;
};

// Builds only what is seen. The ground the bike rides on is made by the session from the same
// track name, so both follow the same points.
void BuildTrackLook(const std::string& track, const engine::ThemeLook& look) {
    engine::TerrainStripSettings settings;
    settings.points = game::TestTracks::Points(track);
    engine::TerrainMeshes meshes = engine::TerrainStrip::BuildParts(settings);
    const engine::TextureId soil = engine::ProceduralTextures::BodyTexture(look.body);
    const engine::TextureId grass = engine::ProceduralTextures::TopTexture(look.top);
    auto& ground = engine::SceneObject::Create("Track look");
    ground.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(meshes.body)),
                                              engine::Material::Lit("Soil", glm::vec4(1.0f), soil));
    // The edge strip joins the two looks: soil as its main texture and grass as its top one.
    auto edge = engine::Material::Lit("Edge", glm::vec4(1.0f), soil);
    edge->topTexture = grass;
    engine::SceneObject::Create("Edge", &ground.transform())
        .AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(meshes.edge)), edge);
    engine::SceneObject::Create("Surface", &ground.transform())
        .AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(meshes.surface)),
                                            engine::Material::Lit("Grass", glm::vec4(1.0f), grass));
    engine::BackdropSettings backdrop;
    backdrop.palette = look.palette;
    // `front` and `back` need at least one point; the ride command has already refused tracks that
    // have none.
    backdrop.xMin = settings.points.front().x - 40.0f;
    // The backdrop runs 40 past each end of the track but stops at x = 2500: a track ending at 100
    // gets 140, one ending at 3000 gets 2500.
    backdrop.xMax = std::min(settings.points.back().x + 40.0f, 2500.0f);
    backdrop.baseY = -3.0f;
    auto material = engine::Material::Lit("Backdrop", glm::vec4(1.0f));
    for (engine::BackdropLayer& layer : engine::Backdrop::Build(backdrop))
        engine::SceneObject::Create("Backdrop").AddComponent<engine::MeshRenderer>(
            std::make_shared<engine::Mesh>(std::move(layer.mesh)), material);
}

}  // namespace

int RunRideInWindow(const RideOptions& o) {
    engine::AppOptions app;
    app.title = "Skarvelo ride: bike " + std::to_string(o.vehicle) + " on " + o.track;
    if (!o.screenshot.empty()) {
        // A counted run at a fixed frame length draws the same picture every time.
        app.fixedDelta = 1.0f / 60.0f;
        // 10 s gives 601 frames, one more than the 600 that fill the ride, so the run reaches the
        // end of its time.
        app.frames = static_cast<int>(o.seconds * 60.0f) + 1;
        app.screenshotPath = o.screenshot;
        app.sound = false;
    }
    // Declared outside the callback because the director keeps using the session for as long as
    // `Run` goes on.
    std::unique_ptr<RideSession> session;
    app.onStarted = [&] {
        const engine::ThemeLook look = engine::LookThemes::Get(kTheme);
        engine::LookThemes::Apply(kTheme);
        engine::Runtime::Get().BeginBuild();
        auto& cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<engine::Camera>();
        BuildTrackLook(o.track, look);
        // The bike exists only from here on, so the shadow, which hangs on its body, has to be
        // added after this.
        session = std::make_unique<RideSession>(o);
        auto shadow = std::make_shared<engine::TerrainProfile>(game::TestTracks::Points(o.track));
        session->parts().body->gameObject().AddComponent<engine::DropShadow>().ground = shadow;
        auto& director = engine::SceneObject::Create("Ride").AddComponent<RideDirector>();
        director.session = session.get();
        director.camera = &cameraObject.transform();
        director.seconds = o.seconds;
        director.quitWhenDone = o.screenshot.empty();
        // Taken after the track and the bike are built, so the speed-up in the summary leaves out
        // the loading time.
        director.startedAt = engine::Time::realtimeSinceStartup();
        engine::Runtime::Get().EndBuild();
    };
    int code = engine::AppLoop::Run(app);
    // The scene, with the director in it, goes while `session` is still alive; the session itself
    // is freed on return.
    engine::Runtime::Reset();
    return code;
}

}  // namespace sim
