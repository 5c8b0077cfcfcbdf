#pragma once
// The persistent key-value store: 32-bit ints, 32-bit floats and strings under string keys.
//
// Backed by SQLite in WAL mode with synchronous=NORMAL: every Set/Delete is its own committed
// transaction before the call returns, so a killed process loses nothing it wrote (a power cut
// may lose the last moments, never the file). Reads never touch the database: they come from an
// in-memory mirror loaded at open.
//
// A damaged database is moved aside and play goes on from defaults; a folder that cannot be
// written is reported once and values are kept in memory for the run. Nothing here throws.
//
// The game reaches one process-wide store through Shared(). Until the app opens the player's
// file with OpenShared(), the shared store lives in memory only, so tests and tools never touch
// the player's progress by accident.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
public:
    // A store kept in memory only (nothing is written anywhere).
    PrefsStore();
    // Opens (or creates) the database at `path`, creating its folder when missing.
    explicit PrefsStore(const std::string& path);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // True whatever the type stored under the key.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    size_t keyCount() const { return _values.size(); }
    // The database file, or empty for a store that lives in memory.
    const std::string& path() const { return _path; }
    // False once writes can no longer reach the disk (memory-only, or the folder turned read-only).
    bool IsPersistent() const { return _db != nullptr; }

    // `$XDG_DATA_HOME/skarvelo/prefs.db`, or `~/.local/share/skarvelo/prefs.db` when unset.
    static std::string DefaultPath();

    // The process-wide store the game uses.
    static PrefsStore& Shared();
    static void OpenShared(const std::string& path);
    // Back to a fresh in-memory store (the process-state reset calls this).
    static void ResetShared();

private:
    using Value = std::variant<int32_t, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    enum class OpenResult { Ok, Damaged, Unwritable };

    const Value* Find(std::string_view key) const;
    void Store(std::string_view key, Value value);

    void Open();
    OpenResult TryOpen(std::string& why);
    bool PrepareStatements();
    bool LoadMirror();
    void CloseDatabase();
    void SetAsideDamagedFile(const std::string& why);
    void RecoverFromDamageAtRuntime();
    bool WriteRow(std::string_view key, const Value& value);
    bool DeleteRow(std::string_view key);
    bool Execute(const char* sql);
    void HandleWriteError(int code);
    void ReportWriteFailure(int code);

    std::string _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    Map _values;
    bool _writeFailureReported = false;
    bool _recovering = false;
};

}  // namespace engine
