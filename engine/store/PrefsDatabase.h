#pragma once
// The SQLite side of the progress store: opening the file for writing or, when it cannot be
// written, for reading only; loading its rows; committing a batch of changes as one transaction.
// It keeps no values of its own; PrefsStore holds the mirror and decides what to write.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefsValue = std::variant<int32_t, float, std::string>;

struct PrefsKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using PrefsMap = std::unordered_map<std::string, PrefsValue, PrefsKeyHash, std::equal_to<>>;

// Why writes do not reach the disk, in the words the player is told.
enum class PrefsProblem { None, ReadOnly, DiskFull, Busy, Other };

class PrefsDatabase {
public:
    struct Outcome {
        bool ok = true;
        bool damaged = false;  // the file is not a sound database: set it aside
        PrefsProblem problem = PrefsProblem::None;
        std::string why;
    };
    // One change of a commit: a row to write, or (value == nullptr) a row to delete.
    struct Change {
        std::string_view key;
        const PrefsValue* value;
    };

    PrefsDatabase() = default;
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens (or creates) the file for reading and writing, creating its folder when missing.
    Outcome OpenWritable(const std::string& path);
    // Opens an existing file only to read it: for a folder that is read-only or a full disk.
    Outcome OpenReadOnly(const std::string& path);
    void Close();
    bool IsOpen() const { return _db != nullptr; }
    bool IsWritable() const { return _db != nullptr && _upsert != nullptr; }

    // Reads every row; false when the table cannot be read. Rows of an unknown type are counted
    // in `skipped` and left out.
    bool LoadRows(PrefsMap& into, int& skipped);
    // All or nothing: `clearFirst` empties the table before the changes are applied.
    Outcome Commit(bool clearFirst, const std::vector<Change>& changes);

private:
    Outcome OpenAt(const std::string& name, int flags, bool writable);
    Outcome Failure(int code, const std::string& context = {});
    bool PrepareStatements();
    bool Apply(const Change& change);

    std::string _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
};

}  // namespace engine
