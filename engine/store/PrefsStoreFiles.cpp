#include "engine/store/PrefsStoreFiles.h"

#include <sqlite3.h>

#include <cctype>
#include <ctime>
#include <filesystem>

namespace engine {

namespace {

bool RunCheck(sqlite3* db, const char* sql, std::string& why) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &check, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return false;
    }
    // The check answers "ok", or one row per problem; the first real problem is enough to say.
    std::string problem;
    int rc;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        problem = text ? text : "";
        if (!problem.starts_with("***")) break;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) problem = sqlite3_errmsg(db);
    sqlite3_finalize(check);
    if (problem == "ok") return true;
    if (problem.size() > 100) problem.resize(100);
    why = "integrity check failed: " + problem;
    return false;
}

// "integrity check failed: page 3 ..." -> "integrity-check-failed".
std::string ReasonSlug(const std::string& why) {
    std::string slug;
    for (char c : why.substr(0, why.find(':'))) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            slug += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!slug.empty() && slug.back() != '-') {
            slug += '-';
        }
        if (slug.size() >= 40) break;
    }
    while (!slug.empty() && slug.back() == '-') slug.pop_back();
    return slug.empty() ? "damaged" : slug;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

bool PassesQuickCheck(sqlite3* db, std::string& why) {
    return RunCheck(db, "PRAGMA quick_check", why);
}

bool PassesIntegrityCheck(const std::string& path, std::string& why) {
    sqlite3* db = nullptr;
    // Read-write so a WAL left by a killed writer is read exactly as the game would read it.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close_v2(db);
        return false;
    }
    bool ok = RunCheck(db, "PRAGMA integrity_check", why);
    sqlite3_close_v2(db);
    return ok;
}

std::string MoveDatabaseAside(const std::string& path, const std::string& why) {
    namespace fs = std::filesystem;
    std::string base = path + ".damaged-" + ReasonSlug(why) + "-" + Timestamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);

    fs::rename(path, target, ec);
    if (ec && fs::exists(path)) return {};
    // The log and shared-memory files belong to the damaged file; a fresh database must not
    // pick them up.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, target + suffix, ignored);
        if (fs::exists(path + suffix, ignored)) fs::remove(path + suffix, ignored);
    }
    return target;
}

}  // namespace engine
