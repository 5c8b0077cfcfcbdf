#pragma once
// The stage behind the menus: sky, hills and a turntable on which the garage shows its bikes, one
// model per bike, in each bike's own paint. The stage shows while the garage panel does.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// How a bike looks in the garage: its name and paint, from its data file.
struct ShowcaseBikeLook {
    std::string name;
    glm::vec3 paint{0.5f};
};

class GarageShowcase {
public:
    static constexpr int BikeCount = 10;
    // The ten bikes' looks, read from their data files (a refused file gives a grey, unnamed bike).
    static std::vector<ShowcaseBikeLook> LoadLooks();
    // The camera, the sky and the hills of the menu scene.
    static void BuildBackdrop();
    // The turntable with one holder per bike under `root`, by bike number; each holder makes its
    // bike's model the first time it is shown, so the menu opens without building ten bikes.
    static std::vector<engine::SceneObject*> BuildBikes(engine::Transform& root, const std::vector<ShowcaseBikeLook>& looks);
};

// Makes a bike's model under its holder when the holder is first shown.
class ShowcaseBikeModel : public engine::Component {
public:
    glm::vec3 paint{0.5f};
    void OnEnable() override;

private:
    bool _built = false;
};

// Turns the bike stand slowly, in real time, so the bikes turn also while the game is paused.
class ShowcaseTurntable : public engine::Component {
public:
    float degreesPerSecond = 18.0f;
    void OnFrame() override;
};

// Shows `stage` exactly while the panel it sits on is shown.
class ShowWithPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> stage;
    void OnEnable() override {
        if (stage) stage->SetActive(true);
    }
    void OnDisable() override {
        if (stage) stage->SetActive(false);
    }
};

}  // namespace game
