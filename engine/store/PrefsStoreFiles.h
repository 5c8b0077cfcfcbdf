#pragma once
// File-level care of the progress database: checking it and moving a damaged one out of the way.
#include <string>

struct sqlite3;

namespace engine {

// SQLite's quick check; on failure `why` says what it found.
bool PassesQuickCheck(sqlite3* db, std::string& why);
// SQLite's full integrity check of the database at `path`, opened read-only. Used by tools and
// tests that audit a store; the game itself relies on the quick check at open.
bool PassesIntegrityCheck(const std::string& path, std::string& why);

// Renames the database and its WAL and shared-memory files to
// "<path>.damaged-<reason>-<YYYYMMDD-HHMMSS>", so the name says why and when. Returns the new
// name of the database file, or empty when it could not be moved.
std::string MoveDatabaseAside(const std::string& path, const std::string& why);

}  // namespace engine
