/*
 * Stores typed settings in a SQLite table, one row per key with the kind beside the value. Open
 * replaces the process-wide connection after checking the file, and sets a bad file aside. The
 * getters and setters reach the connection through Db, which makes an in-memory database when none
 * is open. Getters share ReadKind and setters share Write, each passing a callback that handles
 * just the value column; values are not cached, so each read runs a query.
 */
#include "host/prefs/Prefs.h"

#include <sqlite3.h>

#include <system_error>

#include "host/log/Log.h"
#include "host/log/UserLines.h"

namespace host {

namespace {

// These numbers are saved in the kind column, so changing them would make rows in existing files
// read as another kind.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

struct PrefsStore {
    sqlite3* db = nullptr;
    ~PrefsStore() { Close(); }
    // Statements must be finalized before this, or sqlite3_close refuses and the connection stays
    // open. Clearing the pointer makes a second Close harmless and lets Db start an in-memory
    // store.
    void Close() {
        if (db) sqlite3_close(db);
        db = nullptr;
    }
};

PrefsStore& ThePrefsStore() {
    static PrefsStore* store =
        new PrefsStore;  // never destroyed: callers may write from their own destructors
    return *store;
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Why the open file is not a sound store; empty when it is. Reads only, so that a file found
// unsound is kept as it was found.
std::string Unsound(sqlite3* db) {
    // SQLite reads a file lazily, so one that is no database at all is usually found by this check
    // and not by sqlite3_open_v2.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &check, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(db);
    std::string why;
    if (sqlite3_step(check) != SQLITE_ROW) {
        why = sqlite3_errmsg(db);
    } else {
        const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        // A sound file gives a single row "ok"; otherwise the rows name problems, of which the
        // first is kept. The text belongs to the statement, so it is copied before the finalize.
        if (!result || std::string(result) != "ok") why = std::string("damaged: ") + (result ? result : "");
    }
    sqlite3_finalize(check);
    return why;
}

// Opens and checks one file; nullptr (and the reason) when it is not a usable store. A file that
// opens may still be damaged further in: the check reads every page before anything is written.
sqlite3* OpenChecked(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "cannot open";
        // SQLite usually hands back a connection even when opening fails, and it must still be
        // closed; closing a null one does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    error = Unsound(db);
    const bool ok = error.empty() && Exec(db, "PRAGMA journal_mode=WAL;") &&
                    Exec(db, "PRAGMA synchronous=FULL;") &&
                    Exec(db,
                         "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                         "value) WITHOUT ROWID;");
    if (!ok) {
        // Copied into the string before the close, which frees SQLite's message.
        if (error.empty()) error = sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

sqlite3* Db() {
    PrefsStore& store = ThePrefsStore();
    if (!store.db) {
        std::string error;
        store.db = OpenChecked(":memory:", error);
    }
    return store.db;
}

// A prepared statement that finalizes itself.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    // When the SQL cannot be prepared, stmt stays null: Step then returns SQLITE_ERROR and
    // finalizing null does nothing.
    explicit Statement(const char* sql) { sqlite3_prepare_v2(Db(), sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement& Bind(int at, const std::string& text) {
        // SQLITE_TRANSIENT has SQLite copy the text, so the caller's string need not live until
        // Step. Passing the length keeps zero bytes inside the text.
        sqlite3_bind_text(stmt, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    int Step() { return stmt ? sqlite3_step(stmt) : SQLITE_ERROR; }
};

// Reads the value of a key when it has that kind.
template <class Read>
bool ReadKind(const std::string& key, int kind, Read read) {
    Statement select("SELECT kind, value FROM prefs WHERE key = ?1;");
    select.Bind(1, key);
    // A missing key or another kind returns before the callback runs, which leaves the getter's
    // default untouched.
    if (select.Step() != SQLITE_ROW || sqlite3_column_int(select.stmt, 0) != kind) return false;
    // Column pointers die with the statement at the end of this function, so the callback must
    // copy what it needs.
    read(select.stmt);
    return true;
}

template <class BindValue>
void Write(const std::string& key, int kind, BindValue bind) {
    // A single statement inserts or replaces, so kind and value change together: SetString on a
    // key that held an int turns it into a string key.
    Statement upsert(
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value;");
    upsert.Bind(1, key);
    sqlite3_bind_int(upsert.stmt, 2, kind);
    bind(upsert.stmt);
    // No transaction is open, so SQLITE_DONE means the row is committed. A failure is logged and
    // not returned to the caller.
    if (upsert.Step() != SQLITE_DONE) Log::Error("prefs: cannot store " + key + ": " + sqlite3_errmsg(Db()));
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& file, std::string& error) {
    PrefsStore& store = ThePrefsStore();
    store.Close();
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string why;
    // A folder that could not be made is not checked above; it shows up here as a file that cannot
    // be opened.
    store.db = OpenChecked(file.string(), why);
    if (store.db) return true;
    std::filesystem::path aside = file;
    aside += ".unreadable";
    // True only when there was a file and the rename worked, so the messages below do not claim a
    // copy that was not kept.
    const bool kept = std::filesystem::exists(file, ec) && (std::filesystem::rename(file, aside, ec), !ec);
    // Only the file itself is kept: journal files left beside it, or beside the fresh store, would be
    // read as theirs by whoever opens one of them next.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::remove(file.string() + suffix, ec);
        std::filesystem::remove(aside.string() + suffix, ec);
    }
    if (kept) {
        Log::Warning("prefs: " + file.string() + " is not readable (" + why + "); set aside as " +
                     aside.string());
        UserLines::Say("the settings store " + file.string() + " could not be read; it was kept as " +
                       aside.string() + " and the defaults are used");
    }
    // After the move the path is free and this makes an empty store. If the move failed, the old
    // file is checked again and its failure is reported.
    store.db = OpenChecked(file.string(), why);
    if (!store.db) {
        error = "cannot make the settings store " + file.string() + ": " + why;
        return false;
    }
    return true;
}

void Prefs::Close() { ThePrefsStore().Close(); }

bool Prefs::HasKey(const std::string& key) {
    Statement select("SELECT 1 FROM prefs WHERE key = ?1;");
    select.Bind(1, key);
    return select.Step() == SQLITE_ROW;
}

void Prefs::DeleteKey(const std::string& key) {
    Statement erase("DELETE FROM prefs WHERE key = ?1;");
    erase.Bind(1, key);
    // Deleting a key that is not there is no error, and the result is not looked at.
    erase.Step();
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    int value = defaultValue;
    ReadKind(key, kInt, [&](sqlite3_stmt* s) { value = sqlite3_column_int(s, 1); });
    return value;
}

double Prefs::GetFloat(const std::string& key, double defaultValue) {
    double value = defaultValue;
    ReadKind(key, kFloat, [&](sqlite3_stmt* s) { value = sqlite3_column_double(s, 1); });
    return value;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::string value = defaultValue;
    ReadKind(key, kString, [&](sqlite3_stmt* s) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        // The byte count is asked for after sqlite3_column_text, so it is the length of that UTF-8
        // text, and zero bytes inside it survive.
        value.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
    });
    return value;
}

void Prefs::SetInt(const std::string& key, int value) {
    Write(key, kInt, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void Prefs::SetFloat(const std::string& key, double value) {
    Write(key, kFloat, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Write(key, kString, [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

// Copies committed pages from the write-ahead log into the main file; an in-memory store has no
// such log.
void Prefs::Save() { Exec(Db(), "PRAGMA wal_checkpoint(FULL);"); }

void Prefs::ResetForTests() { ThePrefsStore().Close(); }

}  // namespace host
