#include "game/cheats/CheatsFactory.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/cheats/CheatLanguageButton.h"
#include "game/cheats/CheatsMover.h"
#include "game/cheats/CheatsStaticData.h"

namespace game::cheats {

CheatsFactory::CheatsFactory(const CheatsStaticData* staticData) : _staticData(staticData) {
    if (!_staticData) engine::Log::Error("CheatsFactory: no cheat templates were loaded; the cheat panel stays empty");
}

engine::SceneObject* CheatsFactory::Copy(const engine::Template& what, engine::Transform* parent) const {
    if (!what.IsSet()) {
        engine::Log::Error("CheatsFactory: a cheat template is missing; nothing created");
        return nullptr;
    }
    return &what.Instantiate(parent);
}

engine::SceneObject* CheatsFactory::CopyUnderRoot(const engine::Template& what) const {
    engine::SceneObject* root = _root.Get();
    if (!root) {
        engine::Log::Error("CheatsFactory: " + what.name() + " asked for before the panel's root; nothing created");
        return nullptr;
    }
    return Copy(what, &root->transform());
}

void CheatsFactory::CreateRoot() {
    if (!_staticData) return;
    _root.Reset(Copy(_staticData->RootTemplate(), nullptr));
}

void CheatsFactory::CreateOpenCheatsButton() {
    if (_staticData) CopyUnderRoot(_staticData->OpenCheatsButton());
}

void CheatsFactory::CreateCheatWindow() {
    if (_staticData) CopyUnderRoot(_staticData->WindowTemplate());
}

void CheatsFactory::CreateSwitchPlayerMoveButton() {
    if (_staticData) CopyUnderRoot(_staticData->SwitchMoveButtonTemplate());
}

CheatsMover* CheatsFactory::CreateCheatsMover() {
    if (!_staticData) return nullptr;
    engine::SceneObject* mover = CopyUnderRoot(_staticData->MoverTemplate());
    return mover ? mover->GetComponent<CheatsMover>() : nullptr;
}

void CheatsFactory::CreateOpenLanguage() {
    if (_staticData) CopyUnderRoot(_staticData->CheatsOpenLanguageButtonTemplate());
}

void CheatsFactory::CreateChangeLanguageWindow() {
    if (_staticData) CopyUnderRoot(_staticData->CheatChangeLanguageWindowTemplate());
}

CheatLanguageButton* CheatsFactory::CreateLanguageButton(const std::string& header, engine::Transform& parent,
                                                         std::function<void()> onClick) {
    if (!_staticData) return nullptr;
    engine::SceneObject* object = Copy(_staticData->CheatLanguageButtonTemplate(), &parent);
    CheatLanguageButton* button = object ? object->GetComponent<CheatLanguageButton>() : nullptr;
    if (button) button->Construct(header, std::move(onClick));
    return button;
}

void CheatsFactory::CreateIncrementCrashCount() {
    if (_staticData) CopyUnderRoot(_staticData->IncrementCrushCount());
}

void CheatsFactory::CreateTempCheatsData() {
    if (_staticData) Copy(_staticData->TempData(), nullptr);
}

}  // namespace game::cheats
