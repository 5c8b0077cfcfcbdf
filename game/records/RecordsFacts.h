#pragma once
// The scenario facts of the records: `records` (per level `bestTime` in seconds, 0 for none,
// `bestSteps` and `medal`), `ghost` (`shown`, `position`), `replay` (`watching`, `playing`,
// `time`, `speed`, `exporting`, `exportProgress`, `clipSaved`), `splitBanner` (`shown`, `time`, `difference`) and `replays` (`saved`,
// `unreadable`: the replays listed, `folder`).
namespace game {

void InstallRecordsFacts();

}  // namespace game
