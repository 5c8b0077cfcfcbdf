/*
 * Keeps typed settings in an in-memory map that answers the reads, with a SQLite file behind it. A
 * set or delete changes the map first and then the file, so the map stays right even when a write
 * fails. Open fills the map from the file; a damaged file is moved aside and replaced by a new
 * one, at start or in mid-run. When no file can be used, _db is null and the store carries on in
 * memory. Shared, OpenShared and ResetShared manage one store for the process.
 */
#include "engine/store/PrefsStore.h"

#include <sqlite3.h>

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/store/PrefsStoreFiles.h"

namespace engine {

namespace {

// How the value column is to be read back; kept beside the value so a key written as one type
// never reads as another.
enum TypeCode : int { kInt = 0, kFloat = 1, kString = 2 };

// SQLite keeps the primary code in the low byte and details above it. 779 & 0xff is 11,
// SQLITE_CORRUPT, so the extended variants count as damage too.
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Short, because it also names the file set aside.
std::string DescribeDamage(int code) {
    return (code & 0xff) == SQLITE_NOTADB ? "not a database" : "corrupt";
}

std::string Describe(sqlite3* db, int code) {
    std::string text = sqlite3_errstr(code);
    if (db && sqlite3_errcode(db) == code) text = sqlite3_errmsg(db);
    return text;
}

std::unique_ptr<PrefsStore>& SharedSlot() {
    static std::unique_ptr<PrefsStore> slot;
    return slot;
}

}  // namespace

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(const std::string& path) : _path(path) {
    Open();
}

PrefsStore::~PrefsStore() {
    CloseDatabase();
}

// ---- Reads: the mirror only ------------------------------------------------------------------

const PrefsStore::Value* PrefsStore::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

// A key held as another type reads as missing: after SetFloat("a", 1.5), GetInt gives the default
// although HasKey is true. The other getters work the same way.
int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const Value* v = Find(key);
    const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
    return i ? *i : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

// ---- Writes: mirror, then one committed statement --------------------------------------------

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    Store(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Store(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

// The comparison covers the type as well as the value, so going from int 1 to float 1.0 is a
// change and gets written.
void PrefsStore::Store(std::string_view key, Value value) {
    auto it = _values.find(key);
    if (it != _values.end()) {
        // The same value is already committed; sliders and counters rewrite often.
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        it = _values.emplace(std::string(key), std::move(value)).first;
    }
    if (_db) WriteRow(key, it->second);
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    if (_db) DeleteRow(key);
}

void PrefsStore::DeleteAll() {
    _values.clear();
    // Execute returns just success or failure, so the code is fetched from the connection. If it
    // means damage, recovery starts a new file from the map, which is empty by now.
    if (_db && !Execute("DELETE FROM prefs")) HandleWriteError(sqlite3_extended_errcode(_db));
}

// SQLITE_STATIC makes SQLite read the caller's bytes in place, so they must stay put until the
// step is over; clearing the bindings then drops the pointers.
bool PrefsStore::WriteRow(std::string_view key, const Value& value) {
    sqlite3_reset(_upsert);
    sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(_upsert, 2, kInt);
        sqlite3_bind_int(_upsert, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(_upsert, 2, kFloat);
        sqlite3_bind_double(_upsert, 3, *f);
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_int(_upsert, 2, kString);
        sqlite3_bind_text(_upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    int rc = sqlite3_step(_upsert);
    // Reset comes before the error handling because recovery finalizes this statement and prepares
    // a new one.
    sqlite3_reset(_upsert);
    sqlite3_clear_bindings(_upsert);
    if (rc == SQLITE_DONE) return true;
    HandleWriteError(rc);
    return false;
}

bool PrefsStore::DeleteRow(std::string_view key) {
    sqlite3_reset(_delete);
    sqlite3_bind_text(_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(_delete);
    sqlite3_reset(_delete);
    sqlite3_clear_bindings(_delete);
    if (rc == SQLITE_DONE) return true;
    HandleWriteError(rc);
    return false;
}

bool PrefsStore::Execute(const char* sql) {
    return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Recovery itself calls WriteRow, so _recovering stops a second damage error from starting
// recovery inside recovery; it is reported instead.
void PrefsStore::HandleWriteError(int code) {
    if (IsDamage(code) && !_recovering) {
        RecoverFromDamageAtRuntime();
    } else {
        ReportWriteFailure(code);
    }
}

// Logs once until TryOpen next succeeds and clears the flag, so a full disk doesn't log on every
// change.
void PrefsStore::ReportWriteFailure(int code) {
    if (_writeFailureReported) return;
    _writeFailureReported = true;
    Log::Error("Progress store: cannot write to " + _path + " (" + Describe(_db, code) +
               "); changes are kept for this run only");
}

// ---- Opening ---------------------------------------------------------------------------------

void PrefsStore::Open() {
    std::string why;
    OpenResult result = TryOpen(why);
    if (result == OpenResult::Ok && !LoadMirror()) {
        result = OpenResult::Damaged;
        why = "its table could not be read";
    }
    // Damage gets one retry. The database is closed before its file is moved, and the map is
    // emptied because a failed read may have left some rows in it. An unwritable file stays where
    // it is, since its contents may be fine.
    if (result == OpenResult::Damaged) {
        CloseDatabase();
        _values.clear();
        SetAsideDamagedFile(why);
        result = TryOpen(why);
    }
    if (result != OpenResult::Ok) {
        CloseDatabase();
        _writeFailureReported = true;
        Log::Error("Progress store: cannot open " + _path + " (" + why + "); progress is kept for this run only");
        return;
    }
    Log::Info("Progress store: " + _path + " (" + std::to_string(_values.size()) + " keys)");
}

PrefsStore::OpenResult PrefsStore::TryOpen(std::string& why) {
    std::error_code ec;
    auto folder = std::filesystem::path(_path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        why = "cannot create folder " + folder.string() + ": " + ec.message();
        return OpenResult::Unwritable;
    }
    int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = IsDamage(rc) ? DescribeDamage(rc) : Describe(_db, rc);
        CloseDatabase();
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unwritable;
    }
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, 2000);

    // WAL with synchronous=NORMAL: a commit is in the log file before the call returns, so a
    // killed process loses nothing; only a power cut can drop the last commits.
    const char* setup[] = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=NORMAL",
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
        " WITHOUT ROWID",
    };
    for (const char* sql : setup) {
        rc = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            rc = sqlite3_extended_errcode(_db);
            why = IsDamage(rc) ? DescribeDamage(rc) : Describe(_db, rc);
            // The connection stays open on this and later failures; Open and
            // RecoverFromDamageAtRuntime close it.
            return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unwritable;
        }
    }
    if (!PassesQuickCheck(_db, why)) return OpenResult::Damaged;
    // CREATE TABLE IF NOT EXISTS leaves an existing prefs table alone, so one lacking a column
    // such as type shows up here, when the statements fail to compile.
    if (!PrepareStatements()) {
        why = "its table has an unexpected layout";
        return OpenResult::Damaged;
    }
    _writeFailureReported = false;
    return OpenResult::Ok;
}

bool PrefsStore::PrepareStatements() {
    const char* upsert =
        "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
        " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
    const char* remove = "DELETE FROM prefs WHERE key = ?1";
    return sqlite3_prepare_v3(_db, upsert, -1, SQLITE_PREPARE_PERSISTENT, &_upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(_db, remove, -1, SQLITE_PREPARE_PERSISTENT, &_delete, nullptr) == SQLITE_OK;
}

bool PrefsStore::LoadMirror() {
    _values.clear();
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(_db, "SELECT key, type, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) return false;
    int rc;
    int skipped = 0;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        // Text is fetched before its byte count, so that the count is for the UTF-8 form. Passing
        // the length keeps zero bytes inside a key.
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_int(select, 1)) {
            case kInt:
                _values[key] = static_cast<int32_t>(sqlite3_column_int(select, 2));
                break;
            case kFloat:
                _values[key] = static_cast<float>(sqlite3_column_double(select, 2));
                break;
            case kString: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                _values[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
                break;
            }
            default:
                // The row stays in the file but not in the map, so its key reads as missing until
                // a setter overwrites it.
                ++skipped;
                break;
        }
    }
    sqlite3_finalize(select);
    if (skipped > 0)
        Log::Error("Progress store: skipped " + std::to_string(skipped) + " rows of unknown type in " + _path);
    // The loop also ends on an error; anything but SQLITE_DONE means rows may be missing, and Open
    // then treats the file as damaged.
    return rc == SQLITE_DONE;
}

// Statements go before their connection. Finalizing null does nothing and the pointers are
// cleared, so a repeated call has no effect.
void PrefsStore::CloseDatabase() {
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    _upsert = _delete = nullptr;
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

void PrefsStore::SetAsideDamagedFile(const std::string& why) {
    std::string target = MoveDatabaseAside(_path, why);
    if (target.empty()) {
        Log::Error("Progress store: " + _path + " is damaged (" + why + ") and could not be moved aside");
        return;
    }
    Log::Error("Progress store: " + _path + " is damaged (" + why + "); moved it to " + target +
               " and started from defaults");
}

// The file went bad under a running game: set it aside and write everything we hold to a
// fresh one, so nothing of this run is lost.
void PrefsStore::RecoverFromDamageAtRuntime() {
    CloseDatabase();
    SetAsideDamagedFile("damaged while running");
    std::string why;
    if (TryOpen(why) != OpenResult::Ok) {
        CloseDatabase();
        _writeFailureReported = true;
        Log::Error("Progress store: cannot reopen " + _path + " (" + why + "); progress is kept for this run only");
        return;
    }
    // The map already holds the change that failed, since setters and deletes update it before the
    // file, so writing it all out includes that change. One transaction saves a commit per row.
    _recovering = true;
    Execute("BEGIN");
    for (const auto& [key, value] : _values) WriteRow(key, value);
    Execute("COMMIT");
    _recovering = false;
}

// ---- The shared store ------------------------------------------------------------------------

std::string PrefsStore::DefaultPath() {
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. HOME comes next, so /home/player gives
    // /home/player/.local/share/skarvelo/prefs.db; without it the user database is asked, and /tmp
    // is the last resort.
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !home[0]) {
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : "/tmp";
        }
        base = std::filesystem::path(home) / ".local" / "share";
    }
    return (base / "skarvelo" / "prefs.db").string();
}

// Until OpenShared is called this is a store without a file, made on demand. OpenShared and
// ResetShared destroy the current store, so a reference must not be kept across them.
PrefsStore& PrefsStore::Shared() {
    auto& slot = SharedSlot();
    if (!slot) slot = std::make_unique<PrefsStore>();
    return *slot;
}

void PrefsStore::OpenShared(const std::string& path) {
    auto& slot = SharedSlot();
    slot.reset();  // closes the old file before the new one opens (it may be the same file)
    slot = std::make_unique<PrefsStore>(path);
}

// Leaves a new, empty store with no file; the old one closes its database in its destructor.
void PrefsStore::ResetShared() {
    SharedSlot() = std::make_unique<PrefsStore>();
}

}  // namespace engine
