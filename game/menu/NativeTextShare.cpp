#include "game/menu/NativeTextShare.h"

#include "engine/device/Device.h"
#include "game/infrastructure/StoreLink.h"

namespace game {

void NativeTextShare::ShareText() {
    if (isProcessing) return;
    StartRoutine(Share());
}

engine::Routine NativeTextShare::Share() {
    isProcessing = true;
    const bool handedOn = engine::Device::ShareText(std::string(ShareSubject), ShareMessage(ConfiguredStoreWebHost()),
                                                    std::string(ShareChooserTitle));
    // A desktop has no share sheet: the message went to the clipboard, and a notice says so.
    if (handedOn) {
        StopRoutine(_notice);
        _notice = StartRoutine(ShowNotice());
    }
    co_await engine::WaitUntil{[this] { return isFocus; }};
    isProcessing = false;
}

engine::Routine NativeTextShare::ShowNotice() {
    if (CopiedNotice) CopiedNotice->SetActive(true);
    co_await engine::WaitRealSeconds{NoticeSeconds};
    if (CopiedNotice) CopiedNotice->SetActive(false);
}

}  // namespace game
