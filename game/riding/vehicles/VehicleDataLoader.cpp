#include "game/riding/vehicles/VehicleDataLoader.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/ResourceStore.h"
#include "game/infrastructure/JsonSchemaReader.h"

namespace game {
namespace {

using nlohmann::json;

// The accepted frameShape spellings, compared exactly, case included. A new shape has to be added
// here and in the message in ReadLook, which lists them by hand.
const char* const kShapes[] = {"trail", "enduro", "motocross", "chopper", "sport"};

void ReadLook(JsonSchemaReader& r, const json& root, VehicleLook& look) {
    const json& o = r.Object(root, "", "look");
    r.OnlyKeys(o, "look", {"frameColour", "accentColour", "riderColour", "helmetColour", "frameShape", "trim"});
    look.frameColour = r.Colour(o, "look", "frameColour");
    look.accentColour = r.Colour(o, "look", "accentColour");
    look.riderColour = r.Colour(o, "look", "riderColour");
    look.helmetColour = r.Colour(o, "look", "helmetColour");
    look.frameShape = r.String(o, "look", "frameShape");
    float trim = r.Number(o, "look", "trim", 0.0f, 9.0f);
    // The reader yields a float, so wholeness is checked here: 3.5 differs from its floor 3 and is
    // refused, while 3.0 passes and becomes 3. The cast below also runs after a failure, but Parse
    // then drops the data.
    if (r.ok() && trim != std::floor(trim)) r.Fail("look.trim", "a whole number from 0 to 9");
    look.trim = static_cast<int>(trim);
    bool known = false;
    for (const char* shape : kShapes) known = known || look.frameShape == shape;
    if (r.ok() && !known) r.Fail("look.frameShape", "one of trail, enduro, motocross, chopper, sport");
}

void ReadTuning(JsonSchemaReader& r, const json& root, VehicleTuning& t) {
    const json& o = r.Object(root, "", "tuning");
    r.OnlyKeys(o, "tuning", {"speed", "groundedWeightFactor", "inAirRotationSpeed", "wheelieStrength", "leanSpeed"});
    t.speed = r.Number(o, "tuning", "speed", 10.0f, 200.0f);
    t.groundedWeightFactor = r.Number(o, "tuning", "groundedWeightFactor", 0.0f, 200.0f);
    t.inAirRotationSpeed = r.Number(o, "tuning", "inAirRotationSpeed", 0.0f, 200.0f);
    t.wheelieStrength = r.Number(o, "tuning", "wheelieStrength", 0.0f, 200.0f);
    t.leanSpeed = r.Number(o, "tuning", "leanSpeed", 0.1f, 50.0f);
}

void ReadMasses(JsonSchemaReader& r, const json& root, VehicleMasses& m) {
    const json& o = r.Object(root, "", "masses");
    r.OnlyKeys(o, "masses", {"frame", "fork", "wheel", "rider"});
    m.frame = r.Number(o, "masses", "frame", 5.0f, 500.0f);
    m.fork = r.Number(o, "masses", "fork", 0.5f, 100.0f);
    m.wheel = r.Number(o, "masses", "wheel", 0.5f, 100.0f);
    m.rider = r.Number(o, "masses", "rider", 5.0f, 200.0f);
}

void ReadGeometry(JsonSchemaReader& r, const json& root, VehicleGeometry& g) {
    const json& o = r.Object(root, "", "geometry");
    r.OnlyKeys(o, "geometry", {"wheelbase", "wheelRadius", "frameSize", "frameHeight"});
    g.wheelbase = r.Number(o, "geometry", "wheelbase", 0.8f, 2.5f);
    // The ground probe reaches 0.4 below the rear axle: a bigger wheel would never find the ground.
    g.wheelRadius = r.Number(o, "geometry", "wheelRadius", 0.2f, 0.36f);
    g.frameSize = r.Vec3(o, "geometry", "frameSize");
    if (r.ok() && (glm::any(glm::lessThanEqual(g.frameSize, glm::vec3(0.0f))) ||
                   glm::any(glm::greaterThan(g.frameSize, glm::vec3(5.0f)))))
        r.Fail(JsonSchemaReader::Join("geometry", "frameSize"), "three sizes above 0 and up to 5 m");
    g.frameHeight = r.Number(o, "geometry", "frameHeight", 0.5f, 1.5f);
    if (r.ok() && (g.frameSize.x < 0.3f || g.frameSize.y < 0.05f || g.frameSize.z < 0.05f || g.frameSize.x > 2.0f))
        r.Fail("geometry.frameSize", "a size from (0.3, 0.05, 0.05) to 2 long");
    if (r.ok() && g.frameHeight - 0.5f * g.frameSize.y < g.wheelRadius + 0.05f)
        r.Fail("geometry.frameHeight", "a frame clear of the wheels (centre higher than wheel radius + half the frame)");
}

void ReadSuspension(JsonSchemaReader& r, const json& root, VehicleSuspension& s) {
    const json& o = r.Object(root, "", "suspension");
    r.OnlyKeys(o, "suspension",
               {"frontTravel", "frontSpring", "frontDamper", "rearSpring", "rearDamper", "rearTravelDegrees"});
    s.frontTravel = r.Number(o, "suspension", "frontTravel", 0.0f, 0.3f);
    s.frontSpring = r.Number(o, "suspension", "frontSpring", 100.0f, 100000.0f);
    s.frontDamper = r.Number(o, "suspension", "frontDamper", 0.0f, 10000.0f);
    s.rearSpring = r.Number(o, "suspension", "rearSpring", 100.0f, 100000.0f);
    s.rearDamper = r.Number(o, "suspension", "rearDamper", 0.0f, 10000.0f);
    s.rearTravelDegrees = r.Number(o, "suspension", "rearTravelDegrees", 0.0f, 30.0f);
}

void ReadLean(JsonSchemaReader& r, const json& root, VehicleLean& l) {
    const json& o = r.Object(root, "", "lean");
    r.OnlyKeys(o, "lean", {"back", "forward", "hipSpring", "hipDamper"});
    l.back = r.Vec3(o, "lean", "back");
    l.forward = r.Vec3(o, "lean", "forward");
    // The hips' lean targets are offsets on the bike: within reach of the rider.
    for (auto [name, offset] : {std::pair{"back", l.back}, std::pair{"forward", l.forward}})
        if (r.ok() && glm::any(glm::greaterThan(glm::abs(offset), glm::vec3(2.0f))))
            r.Fail(JsonSchemaReader::Join("lean", name), "an offset within 2 m on each axis");
    l.hipSpring = r.Number(o, "lean", "hipSpring", 10.0f, 100000.0f);
    l.hipDamper = r.Number(o, "lean", "hipDamper", 0.0f, 10000.0f);
    for (auto [v, name] : {std::pair{l.back, "lean.back"}, std::pair{l.forward, "lean.forward"}})
        if (r.ok() && glm::length(v) > 0.3f) r.Fail(name, "a hip shift of at most 0.3 (the hip joint's reach)");
}

}  // namespace

std::optional<VehicleData> VehicleDataLoader::Parse(const std::string& text, const std::string& file, std::string& error) {
    JsonSchemaReader r(file);
    // The last two arguments turn exceptions off and allow comments in the file. Broken text
    // therefore gives a discarded value instead of a throw and is refused like any other bad file.
    json root = json::parse(text, nullptr, false, true);
    if (root.is_discarded()) r.Fail("", "valid JSON (the file does not parse)");
    VehicleData data;
    data.file = file;
    if (r.IsObject(root, "")) {
        r.OnlyKeys(root, "", {"name", "look", "tuning", "masses", "geometry", "suspension", "lean", "wheelFriction"});
        data.name = r.String(root, "", "name");
        ReadLook(r, root, data.look);
        ReadTuning(r, root, data.tuning);
        ReadMasses(r, root, data.masses);
        ReadGeometry(r, root, data.geometry);
        ReadSuspension(r, root, data.suspension);
        ReadLean(r, root, data.lean);
        data.wheelFriction = r.Number(root, "", "wheelFriction", 0.1f, 5.0f);
    }
    // The error string is written only on refusal; on success it keeps what the caller had in it.
    if (!r.ok()) {
        error = r.error();
        return std::nullopt;
    }
    return data;
}

std::string VehicleDataLoader::ResourceName(int index) { return "vehicles/bike_" + std::to_string(index); }

std::optional<VehicleData> VehicleDataLoader::Load(int index) {
    std::string name = ResourceName(index);
    auto text = engine::ResourceStore::LoadText(name);
    if (!text) {
        engine::Log::Error("Vehicle " + std::to_string(index) + " refused: " + name + ".json is missing");
        return std::nullopt;
    }
    std::string error;
    // The store is asked for the name without an extension; .json is added for the messages only.
    auto data = Parse(*text, name + ".json", error);
    if (!data) engine::Log::Error("Vehicle " + std::to_string(index) + " refused: " + error);
    return data;
}

}  // namespace game
