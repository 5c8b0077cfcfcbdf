#include "engine/store/PrefsStore.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PrefsStoreFiles.h"

namespace engine {

namespace {

std::unique_ptr<PrefsStore>& SharedSlot() {
    static std::unique_ptr<PrefsStore> slot;
    return slot;
}

constexpr const char* kKeptUntilWritable =
    "saved progress is shown and this run's changes are kept until they can be written";
constexpr const char* kKeptAndRetried = "the changes are kept and tried again";

}  // namespace

PrefsStore::Transaction::Transaction() : Transaction(PrefsStore::Shared()) {}

PrefsStore::Transaction::Transaction(PrefsStore& store) : _store(store) {
    ++_store._transactionDepth;
}

PrefsStore::Transaction::~Transaction() {
    if (--_store._transactionDepth == 0) _store.Flush();
}

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(const std::string& path) : _path(path) {
    Open();
}

PrefsStore::~PrefsStore() {
    // One last try for anything the disk refused during the run.
    if (_transactionDepth == 0) Flush();
}

// ---- Reads: the mirror only ------------------------------------------------------------------

const PrefsValue* PrefsStore::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const PrefsValue* v = Find(key);
    const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
    return i ? *i : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const PrefsValue* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PrefsValue* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

// ---- Writes: mirror, then one commit of everything pending -----------------------------------

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    Store(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Store(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

void PrefsStore::Store(std::string_view key, PrefsValue value) {
    auto it = _values.find(key);
    if (it != _values.end()) {
        // Sliders and counters rewrite often: skip a value the file already holds. A key still
        // pending is written again, whatever the mirror says.
        if (it->second == value && !_pending.contains(key)) return;
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
    MarkPending(key);
    if (_transactionDepth == 0) Flush();
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    MarkPending(key);
    if (_transactionDepth == 0) Flush();
}

void PrefsStore::DeleteAll() {
    _values.clear();
    _pending.clear();
    if (_path.empty()) return;
    _clearPending = true;
    if (_transactionDepth == 0) Flush();
}

void PrefsStore::MarkPending(std::string_view key) {
    if (_path.empty()) return;
    if (!_pending.contains(key)) _pending.emplace(key);
}

void PrefsStore::Flush() {
    if (_path.empty() || (_pending.empty() && !_clearPending)) return;
    if (!_db.IsWritable() && !ReopenWritable()) return;
    std::vector<PrefsDatabase::Change> changes;
    changes.reserve(_pending.size());
    for (const auto& key : _pending) changes.push_back({key, Find(key)});
    PrefsDatabase::Outcome out = _db.Commit(_clearPending, changes);
    if (out.ok) {
        _pending.clear();
        _clearPending = false;
        ++_commits;
        EndProblem();
        if (_afterCommit) _afterCommit();
        return;
    }
    if (out.damaged && !_recovering) {
        RecoverFromDamage();
        return;
    }
    BeginProblem(out, kKeptAndRetried);
}

void PrefsStore::RetryPendingWrites() {
    if (_transactionDepth > 0) return;
    if (PendingWrites() > 0) {
        Flush();
    } else if (_problem != PrefsProblem::None && !_db.IsWritable() && ReopenWritable()) {
        EndProblem();
    }
}

// ---- Problems: each episode logged once ------------------------------------------------------

void PrefsStore::BeginProblem(const PrefsDatabase::Outcome& outcome, const char* consequence) {
    if (_problem == PrefsProblem::None) {
        ++_problemEpisodes;
        Log::Error("Progress store: cannot write to " + _path + " (" + outcome.why + "); " + consequence);
    }
    _problem = outcome.problem == PrefsProblem::None ? PrefsProblem::Other : outcome.problem;
}

void PrefsStore::EndProblem() {
    if (_problem == PrefsProblem::None) return;
    _problem = PrefsProblem::None;
    Log::Info("Progress store: " + _path + " takes writes again; every kept change is saved");
}

// ---- Opening ---------------------------------------------------------------------------------

void PrefsStore::Open() {
    PrefsDatabase::Outcome out;
    if (!OpenAndLoad(out) && out.damaged) {
        _db.Close();
        _values.clear();
        SetAsideDamagedFile(out.why);
        OpenAndLoad(out);
    }
    if (!out.ok) {
        _db.Close();
        OpenForReadingOnly(out);
        return;
    }
    Log::Info("Progress store: " + _path + " (" + std::to_string(_values.size()) + " keys)");
}

bool PrefsStore::OpenAndLoad(PrefsDatabase::Outcome& out) {
    out = _db.OpenWritable(_path);
    if (!out.ok) return false;
    int skipped = 0;
    if (!_db.LoadRows(_values, skipped)) {
        out = {false, true, PrefsProblem::Other, "its table could not be read"};
        return false;
    }
    if (skipped > 0)
        Log::Error("Progress store: skipped " + std::to_string(skipped) + " rows of unknown type in " + _path);
    _fileRead = true;
    return true;
}

// The folder is read-only or the disk full: show what is saved, keep the run's changes.
void PrefsStore::OpenForReadingOnly(const PrefsDatabase::Outcome& whyNotWritable) {
    std::error_code ec;
    bool saved = std::filesystem::exists(_path, ec);
    int skipped = 0;
    if (saved && _db.OpenReadOnly(_path).ok && _db.LoadRows(_values, skipped)) {
        _fileRead = true;
    } else {
        _values.clear();
        _fileRead = !saved;  // nothing saved: nothing to merge later
    }
    _db.Close();
    BeginProblem(whyNotWritable, kKeptUntilWritable);
    if (saved && !_fileRead) Log::Error("Progress store: " + _path + " could not be read either");
}

bool PrefsStore::ReopenWritable() {
    PrefsDatabase::Outcome out = _db.OpenWritable(_path);
    if (!out.ok && out.damaged) {
        _db.Close();
        SetAsideDamagedFile(out.why);
        for (const auto& [key, value] : _values) _pending.insert(key);
        _fileRead = true;
        out = _db.OpenWritable(_path);
    }
    if (!out.ok) {
        _db.Close();
        return false;
    }
    if (!_fileRead) {
        // The file could not be read at open: take what it holds for every key this run has not
        // written, so a late write never replaces saved progress with defaults.
        PrefsMap disk;
        int skipped = 0;
        if (_db.LoadRows(disk, skipped))
            for (auto& [key, value] : disk)
                if (!_values.contains(key) && !_pending.contains(key)) _values.emplace(key, std::move(value));
        _fileRead = true;
    }
    return true;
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
void PrefsStore::RecoverFromDamage() {
    _recovering = true;
    _db.Close();
    SetAsideDamagedFile("damaged while running");
    for (const auto& [key, value] : _values) _pending.insert(key);
    _clearPending = false;
    _fileRead = true;
    Flush();
    _recovering = false;
}

// ---- The shared store ------------------------------------------------------------------------

std::string PrefsStore::DefaultPath() {
    return (std::filesystem::path(DataFolder::Path()) / "prefs.db").string();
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
