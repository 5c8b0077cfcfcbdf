#pragma once
namespace game {

// Returns every process-wide state of the engine and the game to a fresh launch: scenes,
// objects, routines and time; the shared progress store (a fresh one in memory); loaded data
// assets; the registered container; the game's class-wide values. Every test fixture calls it.
// A class with class-wide state adds its reset here.
void ResetProcessState();

// What the game's executable does once at start: a fresh process state, then the player's own
// progress file (engine::PrefsStore::DefaultPath()).
void StartGameProcess();

}  // namespace game
