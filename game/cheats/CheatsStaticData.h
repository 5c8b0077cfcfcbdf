#pragma once
// The data asset "CheatsStaticData": the templates every object of the developer cheat panel is
// copied from. Authored in code (Build), loaded once through engine::DataAssets.
#include <memory>

#include "engine/core/Template.h"

namespace game::cheats {

class CheatsStaticData {
public:
    struct Templates {
        engine::Template root, window, openCheatsButton, cleanTryCount, teleportPlayer, mover, switchMoveButton,
            tempData, languageButton, changeLanguageWindow, openLanguageButton, incrementCrushCount;
    };
    explicit CheatsStaticData(Templates templates);

    const engine::Template& RootTemplate() const { return _rootTemplate; }
    const engine::Template& WindowTemplate() const { return _windowTemplate; }
    const engine::Template& OpenCheatsButton() const { return _openCheatsButton; }
    const engine::Template& CheatsCleanTryCountTemplate() const { return _cheatsCleanTryCountTemplate; }
    const engine::Template& TeleportPlayerTemplate() const { return _teleportPlayerTemplate; }
    const engine::Template& MoverTemplate() const { return _moverTemplate; }
    const engine::Template& SwitchMoveButtonTemplate() const { return _switchMoveButtonTemplate; }
    const engine::Template& TempData() const { return _tempData; }
    const engine::Template& CheatLanguageButtonTemplate() const { return _cheatLanguageButtonTemplate; }
    const engine::Template& CheatChangeLanguageWindowTemplate() const { return _cheatChangeLanguageWindowTemplate; }
    const engine::Template& CheatsOpenLanguageButtonTemplate() const { return _cheatsOpenLanguageButtonTemplate; }
    const engine::Template& IncrementCrushCount() const { return _incrementCrushCount; }

    // The asset as the developer build ships it.
    static std::unique_ptr<CheatsStaticData> Build();
    // Registers Build under "CheatsStaticData" (idempotent).
    static void Register();

private:
    engine::Template _rootTemplate;
    engine::Template _windowTemplate;
    engine::Template _openCheatsButton;
    engine::Template _cheatsCleanTryCountTemplate;
    engine::Template _teleportPlayerTemplate;
    engine::Template _moverTemplate;
    engine::Template _switchMoveButtonTemplate;
    engine::Template _tempData;
    engine::Template _cheatLanguageButtonTemplate;
    engine::Template _cheatChangeLanguageWindowTemplate;
    engine::Template _cheatsOpenLanguageButtonTemplate;
    engine::Template _incrementCrushCount;
};

}  // namespace game::cheats
