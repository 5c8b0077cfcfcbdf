#include "engine/store/PrefsDatabase.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <filesystem>

#include "engine/store/PrefsStoreFiles.h"

namespace engine {

namespace {

// How the value column is to be read back; kept beside the value so a key written as one type
// never reads as another.
enum TypeCode : int { kInt = 0, kFloat = 1, kString = 2 };

// Another process holding the file waits us this long at most: a frame must never stall on it.
// A write that meets a busy file stays pending and is tried again later.
constexpr int kBusyTimeoutMs = 3;

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Short, because it also names the file set aside.
std::string DescribeDamage(int code) {
    return (code & 0xff) == SQLITE_NOTADB ? "not a database" : "corrupt";
}

bool FolderIsFull(const std::string& path) {
    struct statvfs fs {};
    auto folder = std::filesystem::path(path).parent_path();
    if (statvfs(folder.empty() ? "." : folder.c_str(), &fs) != 0) return false;
    return fs.f_bavail == 0;
}

PrefsProblem Classify(int code, int systemErrno, const std::string& path) {
    int primary = code & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return PrefsProblem::Busy;
    if (primary == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT) return PrefsProblem::DiskFull;
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || systemErrno == EACCES || systemErrno == EROFS ||
        systemErrno == EPERM)
        return PrefsProblem::ReadOnly;
    // A full disk often shows only as "disk I/O error" (the shared-memory file cannot grow).
    if (primary == SQLITE_IOERR && FolderIsFull(path)) return PrefsProblem::DiskFull;
    return PrefsProblem::Other;
}

// A path as a file: URI, so characters that mean something in a URI stay part of the name.
std::string FileUri(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

// A row as the game wrote it, or as another program left it: a value whose kind disagrees with
// its type (text under an int) is kept as what it is, for the game's check of the save to mend;
// an integer too wide for 32 bits saturates rather than wrapping to some other number.
std::optional<PrefsValue> ReadValue(sqlite3_stmt* row, int type) {
    const int kind = sqlite3_column_type(row, 2);
    if (kind == SQLITE_NULL || type < kInt || type > kString) return std::nullopt;
    if (kind == SQLITE_TEXT || kind == SQLITE_BLOB || type == kString) {
        if (type != kString && kind == SQLITE_BLOB) return std::nullopt;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        return PrefsValue(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 2))));
    }
    // A fraction under an int stays a fraction, for the check to see.
    if (type == kFloat || kind == SQLITE_FLOAT) return PrefsValue(static_cast<float>(sqlite3_column_double(row, 2)));
    sqlite3_int64 wide = sqlite3_column_int64(row, 2);
    return PrefsValue(static_cast<int32_t>(std::clamp<sqlite3_int64>(wide, INT32_MIN, INT32_MAX)));
}

}  // namespace

PrefsDatabase::~PrefsDatabase() {
    Close();
}

PrefsDatabase::Outcome PrefsDatabase::Failure(int code, const std::string& context) {
    Outcome out;
    out.ok = false;
    out.damaged = IsDamage(code);
    int systemErrno = _db ? sqlite3_system_errno(_db) : 0;
    out.problem = out.damaged ? PrefsProblem::Other : Classify(code, systemErrno, _path);
    if (out.damaged) {
        out.why = DescribeDamage(code);
    } else {
        out.why = sqlite3_errstr(code);
        if (_db && sqlite3_extended_errcode(_db) == code) out.why = sqlite3_errmsg(_db);
        if (!context.empty()) out.why = context + ": " + out.why;
    }
    return out;
}

PrefsDatabase::Outcome PrefsDatabase::OpenWritable(const std::string& path) {
    Close();
    _path = path;
    std::error_code ec;
    auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        Outcome out;
        out.ok = false;
        out.why = "cannot create folder " + folder.string() + ": " + ec.message();
        out.problem = Classify(SQLITE_CANTOPEN, ec.value(), path);
        return out;
    }
    return OpenAt(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, true);
}

PrefsDatabase::Outcome PrefsDatabase::OpenReadOnly(const std::string& path) {
    Close();
    _path = path;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return Outcome{false, false, PrefsProblem::Other, "no saved file"};
    // A read-only open still needs the WAL's shared-memory file; where it cannot be made, read
    // the file as it stands (the log of a cleanly closed store is already folded into it).
    Outcome out = OpenAt(path, SQLITE_OPEN_READONLY, false);
    if (out.ok) return out;
    Close();
    return OpenAt(FileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, false);
}

PrefsDatabase::Outcome PrefsDatabase::OpenAt(const std::string& name, int flags, bool writable) {
    int rc = sqlite3_open_v2(name.c_str(), &_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        Outcome out = Failure(rc);
        Close();
        return out;
    }
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);

    // WAL with synchronous=NORMAL: a commit is in the log file before the call returns, so a
    // killed process loses nothing; only a power cut can drop the last commits.
    const char* setupWritable[] = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=NORMAL",
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
        " WITHOUT ROWID",
    };
    if (writable) {
        for (const char* sql : setupWritable) {
            if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
                return Failure(sqlite3_extended_errcode(_db));
        }
        // A file some other program opened read-only on our behalf cannot take our writes.
        if (sqlite3_db_readonly(_db, "main") == 1) return Failure(SQLITE_READONLY);
    }
    std::string why;
    if (!PassesQuickCheck(_db, why)) {
        int code = sqlite3_extended_errcode(_db);
        Outcome out = IsDamage(code) || code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE
                          ? Outcome{false, true, PrefsProblem::Other, why}
                          : Failure(code);
        return out;
    }
    if (writable && !PrepareStatements()) return Outcome{false, true, PrefsProblem::Other, "its table has an unexpected layout"};
    return {};
}

bool PrefsDatabase::PrepareStatements() {
    const char* upsert =
        "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
        " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
    const char* remove = "DELETE FROM prefs WHERE key = ?1";
    return sqlite3_prepare_v3(_db, upsert, -1, SQLITE_PREPARE_PERSISTENT, &_upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(_db, remove, -1, SQLITE_PREPARE_PERSISTENT, &_delete, nullptr) == SQLITE_OK;
}

void PrefsDatabase::Close() {
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    _upsert = _delete = nullptr;
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

bool PrefsDatabase::LoadRows(PrefsMap& into, int& skipped) {
    into.clear();
    skipped = 0;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(_db, "SELECT key, type, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        std::optional<PrefsValue> value = ReadValue(select, sqlite3_column_int(select, 1));
        if (value) {
            into[key] = std::move(*value);
        } else {
            ++skipped;
        }
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE;
}

bool PrefsDatabase::Apply(const Change& change) {
    sqlite3_stmt* statement = change.value ? _upsert : _delete;
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
    if (change.value) {
        const PrefsValue& value = *change.value;
        if (auto* i = std::get_if<int32_t>(&value)) {
            sqlite3_bind_int(statement, 2, kInt);
            sqlite3_bind_int(statement, 3, *i);
        } else if (auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(statement, 2, kFloat);
            sqlite3_bind_double(statement, 3, *f);
        } else {
            const auto& s = std::get<std::string>(value);
            sqlite3_bind_int(statement, 2, kString);
            sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
    }
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

PrefsDatabase::Outcome PrefsDatabase::Commit(bool clearFirst, const std::vector<Change>& changes) {
    if (!IsWritable()) return Outcome{false, false, PrefsProblem::Other, "not open for writing"};
    // IMMEDIATE takes the write lock up front, so a busy file fails here and not half-way.
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Failure(sqlite3_extended_errcode(_db));
    bool applied = !clearFirst || sqlite3_exec(_db, "DELETE FROM prefs", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (size_t i = 0; applied && i < changes.size(); ++i) applied = Apply(changes[i]);
    if (applied && sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return {};
    Outcome out = Failure(sqlite3_extended_errcode(_db));
    if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return out;
}

}  // namespace engine
