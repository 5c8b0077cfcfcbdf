#include "game/menu/ReplayListPanel.h"

#include <algorithm>
#include <ctime>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RTLText.h"
#include "game/infrastructure/ManagersContainer.h"
#include "game/infrastructure/SceneLoader.h"
#include "game/localisation/LocalNumbers.h"
#include "game/localisation/Localisation.h"
#include "game/persistence/GameConstants.h"
#include "game/persistence/GameData.h"
#include "game/records/ReplayTheatre.h"
#include "game/records/RunRecords.h"

namespace game {

namespace {

using Localisationw::Scripts::Localisation;

std::string DateOf(int64_t seconds) {
    std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

std::string Caption(const ReplayEntry& entry) {
    if (!entry.header) return Localisation::GetString("UNREADABLE REPLAY");
    const Replay& r = *entry.header;
    std::string level = Localisation::GetStringWithValues(
        "LEVEL {0}", {Localisationw::Scripts::LocalNumbers::Integer(r.level + 1)});
    uint32_t shown = r.timeSteps ? r.timeSteps : r.startSteps + static_cast<uint32_t>(r.stepCount());
    std::string time = r.timeSteps ? RunRecords::ShownTime(shown) : "—";
    std::string caption = level + "   " + time + "   " + Localisationw::Scripts::LocalNumbers::Digits(DateOf(r.date));
    if (r.cheated) caption += "   " + Localisation::GetString("CHEATS USED");
    return caption;
}

}  // namespace

void ReplayListPanel::Refresh() {
    _entries = ReplayLibrary::List();
    while (_first > 0 && _first >= _entries.size()) _first -= std::min(_first, rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        size_t at = _first + i;
        bool used = at < _entries.size();
        if (row.root) row.root->SetActive(used);
        if (!used) continue;
        if (row.caption) row.caption->SetText(Caption(_entries[at]));
        if (row.play) row.play->gameObject().SetActive(_entries[at].header.has_value());
    }
    if (empty) empty->SetActive(_entries.empty());
    if (newer) newer->gameObject().SetActive(_first > 0);
    if (older) older->gameObject().SetActive(_first + rows.size() < _entries.size());
}

void ReplayListPanel::Page(int by) {
    if (by > 0 && _first + rows.size() < _entries.size()) _first += rows.size();
    if (by < 0) _first -= std::min(_first, rows.size());
    Refresh();
}

void ReplayListPanel::Play(size_t row) {
    row += _first;
    if (row >= _entries.size() || !_entries[row].header) return;
    std::string error;
    std::optional<Replay> replay = ReplayLibrary::Open(_entries[row], error);
    if (!replay) {
        Refresh();  // it went bad since the list was drawn: shown as unreadable now
        return;
    }
    GameData::CurrentLevel = replay->level;
    GameData::CurrentVehicle = replay->vehicle;
    ReplayTheatre::Pending() = std::move(replay);
    if (ManagersContainer* container = ManagersContainer::Instance())
        container->SceneLoader().Load(GameConstants::GameSceneKey);
}

void ReplayListPanel::AskDelete(size_t row) {
    row += _first;
    if (row >= _entries.size() || !confirm) return;
    _asked = _entries[row];
    if (confirmCaption) confirmCaption->SetText(Caption(*_asked));
    confirm->SetActive(true);
}

void ReplayListPanel::ConfirmDelete() {
    if (confirm) confirm->SetActive(false);
    if (!_asked) return;
    ReplayLibrary::Delete(*_asked);
    _asked.reset();
    Refresh();
}

void ReplayListPanel::KeepReplay() {
    if (confirm) confirm->SetActive(false);
    _asked.reset();
}

}  // namespace game
