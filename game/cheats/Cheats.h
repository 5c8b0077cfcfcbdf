#pragma once
// Cheat mode for the scene that carries this component: it makes the panel's factory and language
// list, and builds the cheat buttons that scene offers (the cheat window's button on the main
// menu; free movement and the language switcher in a level). A second one removes itself.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game::cheats {

class CheatsFactory;
class CheatLocalization;

class Cheats : public engine::Component {
public:
    static constexpr const char* CheatsDataPath = "CheatsStaticData";

    // The live cheat component, or null once its object is gone.
    static Cheats* Instance() { return _instance.Get(); }

    // The type names are spelled out in full below: these accessors share their names.
    cheats::CheatsFactory* CheatsFactory() const { return _cheatsFactory.get(); }
    bool CheatMode() const { return _cheatMode; }
    cheats::CheatLocalization* CheatLocalization() const { return _cheatLocalization.get(); }
    engine::Event<> OnCameraDistanceChanged;
    // The camera-distance cheat, or 0 without a live CheatsTempData.
    float DistanceCamera() const;

    void ChangeCameraDistance(float value);

    Cheats();
    ~Cheats() override;
    void OnCreate() override;
    void OnDestroy() override;

    static void ResetStatics() { _instance.Reset(); }

private:
    void CreateCheats(const std::string& levelKey);

    static inline engine::Ref<Cheats> _instance;
    std::unique_ptr<cheats::CheatsFactory> _cheatsFactory;
    std::unique_ptr<cheats::CheatLocalization> _cheatLocalization;
    bool _cheatMode = false;
};

}  // namespace game::cheats
