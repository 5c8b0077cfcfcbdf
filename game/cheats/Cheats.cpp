#include "game/cheats/Cheats.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/store/DataAssets.h"
#include "game/cheats/CheatLocalization.h"
#include "game/cheats/CheatsCameraSource.h"
#include "game/cheats/CheatsFactory.h"
#include "game/cheats/CheatsStaticData.h"
#include "game/cheats/CheatsTempData.h"
#include "game/persistence/GameConstants.h"

namespace game::cheats {

Cheats::Cheats() = default;
Cheats::~Cheats() = default;

void Cheats::OnCreate() {
    if (_instance) {
        engine::Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    CheatsCameraSource::Attach();
    _cheatLocalization = std::make_unique<cheats::CheatLocalization>();
    _cheatsFactory =
        std::make_unique<cheats::CheatsFactory>(engine::DataAssets::Load<CheatsStaticData>(CheatsDataPath));
    CreateCheats(engine::SceneManager::GetActiveScene().name());
}

void Cheats::OnDestroy() {
    // A duplicate leaves the live panel's source in place.
    if (!_instance || _instance.Get() == this) {
        _instance.Reset();
        CheatsCameraSource::DetachIfNoPanel();
    }
}

void Cheats::CreateCheats(const std::string& levelKey) {
    _cheatMode = true;
    if (levelKey == GameConstants::MainMenuSceneKey) {
        _cheatsFactory->CreateRoot();
        _cheatsFactory->CreateOpenCheatsButton();
    } else if (levelKey == GameConstants::GameSceneKey) {
        _cheatsFactory->CreateRoot();
        _cheatsFactory->CreateSwitchPlayerMoveButton();
        _cheatsFactory->CreateOpenLanguage();
        if (!CheatsTempData::Instance()) _cheatsFactory->CreateTempCheatsData();
    }
}

float Cheats::DistanceCamera() const {
    CheatsTempData* data = CheatsTempData::Instance();
    return data ? data->CameraRange : 0.0f;
}

void Cheats::ChangeCameraDistance(float value) {
    CheatsTempData* data = CheatsTempData::Instance();
    if (!data) return;
    data->CameraRange = value;
    OnCameraDistanceChanged.Raise();
}

}  // namespace game::cheats
