#include "game/localisation/MirrorForLanguage.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectMirror.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/Localisation.h"

namespace Localisationw::Scripts {

bool ReadsRightToLeft() {
    // Before the first lookup loads a language, the device's is the one that is going to load.
    const GameLanguage language = Localisation::IsLanguageLoaded() ? Localisation::CurrentLanguage : DeviceLanguage();
    return language == GameLanguage::Arabic || language == GameLanguage::Hebrew;
}

void MirrorForLanguage::OnStart() {
    Localisation::LanguageChanged.Subscribe(this, &MirrorForLanguage::Apply);
    Apply();
}

void MirrorForLanguage::OnDestroy() { Localisation::LanguageChanged.Unsubscribe(this, &MirrorForLanguage::Apply); }

void MirrorForLanguage::Apply() {
    const bool want = ReadsRightToLeft();
    // Tab walks the mirrored rows from the right too.
    engine::FocusNavigator::Get().SetRightToLeft(want);
    if (want == _mirrored) return;
    engine::MirrorHorizontally(transform());
    _mirrored = want;
}

}  // namespace Localisationw::Scripts
