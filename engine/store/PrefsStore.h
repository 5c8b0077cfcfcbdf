#pragma once
// The persistent key-value store: 32-bit ints, 32-bit floats and strings under string keys.
//
// Backed by SQLite in WAL mode with synchronous=NORMAL: every Set/Delete is committed before the
// call returns, so a killed process loses nothing it wrote (a power cut may lose the last
// moments, never the file). Writes made inside a Transaction are committed together when the
// outermost one ends: after a kill either all of them are in the file or none.
//
// Reads never touch the database: they come from an in-memory mirror loaded at open. A write the
// disk refuses (a busy, full or read-only disk) stays pending and is tried again on the next
// write and whenever the app calls RetryPendingWrites(); nothing of the run is dropped. A file
// that cannot be written is still read, so the player sees their progress.
//
// A damaged database is moved aside and play goes on from defaults. Nothing here throws.
//
// The game reaches one process-wide store through Shared(). Until the app opens the player's
// file with OpenShared(), the shared store lives in memory only, so tests and tools never touch
// the player's progress by accident.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/store/PrefsDatabase.h"

namespace engine {

class PrefsStore {
public:
    // Groups writes into one commit. Nest freely: only the outermost one commits. Reads inside
    // see the writes at once, as everywhere.
    class Transaction {
    public:
        Transaction();  // on the shared store
        explicit Transaction(PrefsStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        PrefsStore& _store;
    };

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
    // The value as stored, of whatever type, or null: for checking a save, not for play.
    const PrefsValue* Raw(std::string_view key) const { return Find(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    size_t keyCount() const { return _values.size(); }
    // The database file, or empty for a store that lives in memory.
    const std::string& path() const { return _path; }
    // True while writes reach the disk: a file is open for writing.
    bool IsPersistent() const { return _db.IsWritable(); }

    // ---- When the disk says no ----
    // Tries the pending writes again (the app calls this on pause and on scene loads); reopens a
    // file that could only be read once its folder takes writes again.
    void RetryPendingWrites();
    // Keys whose value in memory has not reached the disk yet.
    size_t PendingWrites() const { return _pending.size() + (_clearPending ? 1 : 0); }
    // Why writes are not reaching the disk right now; None when they are (or in memory only).
    PrefsProblem Problem() const { return _problem; }
    // How many times writes started failing in this run; each is logged once.
    int ProblemEpisodes() const { return _problemEpisodes; }
    // A problem the player has not been told about yet; telling them acknowledges it, until the
    // next episode.
    bool HasUntoldProblem() const { return _problem != PrefsProblem::None && _toldEpisodes < _problemEpisodes; }
    void ProblemTold() { _toldEpisodes = _problemEpisodes; }
    // Opened only to read: the folder is read-only or the disk full.
    bool IsReadOnly() const { return !_path.empty() && !_db.IsWritable() && _problem != PrefsProblem::None; }
    int Commits() const { return _commits; }
    int OpenTransactions() const { return _transactionDepth; }
    // Runs right after each commit reached the file: the kill tests end the process there.
    void SetAfterCommit(std::function<void()> hook) { _afterCommit = std::move(hook); }

    // "prefs.db" in the data folder: `$XDG_DATA_HOME/skarvelo/prefs.db` unless DataFolder says otherwise.
    static std::string DefaultPath();

    // The process-wide store the game uses.
    static PrefsStore& Shared();
    static void OpenShared(const std::string& path);
    // Back to a fresh in-memory store (the process-state reset calls this).
    static void ResetShared();

private:
    const PrefsValue* Find(std::string_view key) const;
    void Store(std::string_view key, PrefsValue value);
    void MarkPending(std::string_view key);
    void Flush();

    void Open();
    bool OpenAndLoad(PrefsDatabase::Outcome& outcome);
    void OpenForReadingOnly(const PrefsDatabase::Outcome& whyNotWritable);
    bool ReopenWritable();
    void SetAsideDamagedFile(const std::string& why);
    void RecoverFromDamage();
    void BeginProblem(const PrefsDatabase::Outcome& outcome, const char* consequence);
    void EndProblem();

    std::string _path;
    PrefsDatabase _db;
    PrefsMap _values;
    std::unordered_set<std::string, PrefsKeyHash, std::equal_to<>> _pending;
    bool _clearPending = false;
    bool _fileRead = false;  // the mirror holds what the file held at open
    int _transactionDepth = 0;
    PrefsProblem _problem = PrefsProblem::None;
    int _problemEpisodes = 0;
    int _toldEpisodes = 0;
    int _commits = 0;
    bool _recovering = false;
    std::function<void()> _afterCommit;
};

}  // namespace engine
