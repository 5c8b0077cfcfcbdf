// The game library's anchor: every subsystem folder adds its own sources next to this file.
namespace game {
const char* ModuleName() { return "skarvelo"; }
}  // namespace game
