#pragma once
// Creates every object of the cheat panel from the templates of CheatsStaticData. The panel's
// root is made first in each scene; the rest hangs under it.
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace game::cheats {

class CheatsStaticData;
class CheatsMover;
class CheatLanguageButton;

class CheatsFactory {
public:
    // `staticData` may be null (the asset failed to load): then nothing is created.
    explicit CheatsFactory(const CheatsStaticData* staticData);

    void CreateRoot();
    void CreateOpenCheatsButton();
    void CreateCheatWindow();
    void CreateSwitchPlayerMoveButton();
    CheatsMover* CreateCheatsMover();
    void CreateOpenLanguage();
    void CreateChangeLanguageWindow();
    CheatLanguageButton* CreateLanguageButton(const std::string& header, engine::Transform& parent,
                                              std::function<void()> onClick);
    void CreateIncrementCrashCount();
    void CreateTempCheatsData();

    engine::SceneObject* Root() const { return _root.Get(); }

private:
    // A copy of `what` under `parent` (null: the scene's top level), or null with a log line when
    // the template is missing.
    engine::SceneObject* Copy(const engine::Template& what, engine::Transform* parent) const;
    engine::SceneObject* CopyUnderRoot(const engine::Template& what) const;

    const CheatsStaticData* const _staticData;
    engine::Ref<engine::SceneObject> _root;
};

}  // namespace game::cheats
