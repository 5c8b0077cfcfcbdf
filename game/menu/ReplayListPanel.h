#pragma once
// The Replays screen's list: the saved replays, newest first (level, time, date), each with
// "Play" (the level scene opens and shows it) and "Delete"; a damaged or foreign file is listed
// as unreadable, with "Delete" only. "Delete" asks first, naming the replay. Redrawn each time the
// screen opens and after a delete.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/records/ReplayLibrary.h"

namespace engine {
class Button;
class SceneObject;
class RTLText;
}

namespace game {

class ReplayListPanel : public engine::Component {
public:
    struct Row {
        engine::Ref<engine::SceneObject> root;
        engine::Ref<engine::RTLText> caption;
        engine::Ref<engine::Button> play;
        engine::Ref<engine::Button> remove;
    };
    std::vector<Row> rows;
    engine::Ref<engine::SceneObject> empty;
    // Older and newer pages, when there are more replays than rows.
    engine::Ref<engine::Button> older;
    engine::Ref<engine::Button> newer;
    // The "Delete this replay?" dialog and its line naming the replay.
    engine::Ref<engine::SceneObject> confirm;
    engine::Ref<engine::RTLText> confirmCaption;

    void Refresh();
    void Play(size_t row);
    // Asks whether to delete the replay of `row`; ConfirmDelete deletes it, KeepReplay does not.
    void AskDelete(size_t row);
    void ConfirmDelete();
    void KeepReplay();
    void Page(int by);
    void OnEnable() override { Refresh(); }

private:
    std::vector<ReplayEntry> _entries;
    size_t _first = 0;  // the entry in the first row
    std::optional<ReplayEntry> _asked;  // the replay the dialog asks about
};

}  // namespace game
