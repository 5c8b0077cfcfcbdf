#pragma once
namespace game {

// Returns every process-wide state of the engine and the game to a fresh launch: scenes,
// objects, routines and time; the shared progress store (a fresh one in memory); loaded data
// assets; the registered container; the game's class-wide values. Every test fixture calls it.
// A class with class-wide state adds its reset here.
void ResetProcessState();

enum class GameStart {
    Started,         // the player's progress is open and their data folder held
    AlreadyRunning,  // another running copy holds the data folder; nothing was opened
};

// What the game's executable does once at start: a fresh process state, then the player's own
// progress file (engine::PrefsStore::DefaultPath()) in their data folder, which it holds for the
// rest of the process so a second copy cannot write over it. With `besideAnotherCopy`, a folder
// held by another copy is left alone and this run keeps its progress in memory.
GameStart StartGameProcess(bool besideAnotherCopy = false);

}  // namespace game
