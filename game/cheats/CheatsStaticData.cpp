#include "game/cheats/CheatsStaticData.h"

#include "engine/store/DataAssets.h"
#include "game/cheats/Cheats.h"
#include "game/cheats/CheatsTemplates.h"

namespace game::cheats {

CheatsStaticData::CheatsStaticData(Templates t)
    : _rootTemplate(std::move(t.root)),
      _windowTemplate(std::move(t.window)),
      _openCheatsButton(std::move(t.openCheatsButton)),
      _cheatsCleanTryCountTemplate(std::move(t.cleanTryCount)),
      _teleportPlayerTemplate(std::move(t.teleportPlayer)),
      _moverTemplate(std::move(t.mover)),
      _switchMoveButtonTemplate(std::move(t.switchMoveButton)),
      _tempData(std::move(t.tempData)),
      _cheatLanguageButtonTemplate(std::move(t.languageButton)),
      _cheatChangeLanguageWindowTemplate(std::move(t.changeLanguageWindow)),
      _cheatsOpenLanguageButtonTemplate(std::move(t.openLanguageButton)),
      _incrementCrushCount(std::move(t.incrementCrushCount)) {}

std::unique_ptr<CheatsStaticData> CheatsStaticData::Build() {
    namespace t = templates;
    return std::make_unique<CheatsStaticData>(Templates{
        .root = t::Root(),
        .window = t::Window(),
        .openCheatsButton = t::OpenCheatsButton(),
        .cleanTryCount = t::CleanTryCount(),
        .teleportPlayer = t::TeleportPlayer(),
        .mover = t::Mover(),
        .switchMoveButton = t::SwitchMoveButton(),
        .tempData = t::TempData(),
        .languageButton = t::LanguageButton(),
        .changeLanguageWindow = t::ChangeLanguageWindow(),
        .openLanguageButton = t::OpenLanguageButton(),
        .incrementCrushCount = t::IncrementCrushCount(),
    });
}

void CheatsStaticData::Register() {
    if (engine::DataAssets::IsRegistered(Cheats::CheatsDataPath)) return;
    engine::DataAssets::Register<CheatsStaticData>(Cheats::CheatsDataPath, &CheatsStaticData::Build);
}

}  // namespace game::cheats
