#include "game/menu/SaveProblemNotice.h"

#include "engine/core/Time.h"
#include "engine/store/PrefsStore.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void SaveProblemNotice::OnStart() {
    Show(Notice, false);
    Refresh();
}

// The problem can begin while the menu shows (the first write of the entry meets a full disk),
// and end while it idles: every few seconds the kept progress is offered to the disk again.
void SaveProblemNotice::OnFrame() {
    auto& store = engine::PrefsStore::Shared();
    const float now = engine::Time::realtimeSinceStartup();
    if (store.Problem() != engine::PrefsProblem::None && now - _lastRetry >= kRetrySeconds) {
        _lastRetry = now;
        store.RetryPendingWrites();
    }
    Refresh();
}

void SaveProblemNotice::Refresh() {
    auto& store = engine::PrefsStore::Shared();
    const engine::PrefsProblem problem = store.Problem();
    if (problem == engine::PrefsProblem::None) {
        Show(Notice, false);
        return;
    }
    if (!store.HasUntoldProblem()) return;
    store.ProblemTold();
    Show(DiskFullMessage, problem == engine::PrefsProblem::DiskFull);
    Show(ReadOnlyMessage, problem == engine::PrefsProblem::ReadOnly);
    Show(OtherMessage, problem != engine::PrefsProblem::DiskFull && problem != engine::PrefsProblem::ReadOnly);
    Show(Notice, true);
}

void SaveProblemNotice::Close() {
    Show(Notice, false);
}

}  // namespace game
