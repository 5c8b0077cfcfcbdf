/*
 * Puts together a ride and writes its result. The constructor builds the track first, since the
 * monitor and the input both need its collider, then the bike, whose set-up callback attaches the
 * driver that the monitor reads. The summary joins what the monitor measured with the ride's own
 * options.
 */
#include "sim/RideSession.h"

#include <cstdio>

#include "engine/physics/TerrainStripCollider.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "game/riding/vehicles/TestTracks.h"
#include "game/riding/vehicles/VehicleTemplateFactory.h"

namespace sim {

RideSession::RideSession(const RideOptions& o) : _options(o) {
    auto* ground = game::TestTracks::Build(o.track);
    auto* terrain = ground->GetComponent<engine::TerrainStripCollider>();
    // This callback is what fills `_driver`, so the bike must be instantiated before the monitor
    // below asks the driver for its parts.
    auto bike = game::VehicleTemplateFactory::Create(o.vehicle, [this](game::VehicleParts& parts) {
        _driver = &parts.root->AddComponent<game::RideDriver>();
        _driver->Bind(parts);
        if (parts.dirt) parts.dirt->AddComponent<engine::ParticleSystem>(engine::ParticlePresets::Dirt());
    });
    bike.Instantiate(game::TestTracks::StartPosition(o.track), glm::quat(1, 0, 0, 0));
    _monitor = std::make_unique<game::RideMonitor>(_driver->parts(), terrain);
    // A fixed seed per bike, so a random ride replays exactly.
    _input = std::make_unique<game::RideInput>(o.input, 1234u + static_cast<unsigned>(o.vehicle), terrain);
}

std::string RideSession::SummaryLine(double wall) const {
    std::string json = _monitor->summary().ToJson();
    // Drops the closing brace so the tail can add fields to the same object and close it again:
    // {"a":1} becomes {"a":1,"vehicle":0,...}.
    json.pop_back();
    char tail[200];
    std::snprintf(tail, sizeof tail, ",\"vehicle\":%d,\"track\":\"%s\",\"input\":\"%s\",\"seconds\":%.2f,\"speedup\":%.1f}",
                  _options.vehicle, _options.track.c_str(), _options.input.c_str(), _options.seconds,
                  wall > 0 ? _options.seconds / wall : 0.0);
    return json + tail;
}

}  // namespace sim
