#include "engine/storage/SqliteKeyValueStore.h"

#include "engine/log/Log.h"

#include <sqlite3.h>

namespace Engine {

namespace {
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK) _statement = nullptr;
    }
    ~Statement() { sqlite3_finalize(_statement); }
    sqlite3_stmt* Get() const { return _statement; }

private:
    sqlite3_stmt* _statement = nullptr;
};
} // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const std::string& path) : _path(path) {
    int rc = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string reason = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        sqlite3_close(_db);
        _db = nullptr;
        throw StoreOpenError("cannot open the save file " + path + ": " + reason);
    }
    sqlite3_busy_timeout(_db, 2000);
    try {
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
        Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        LoadAll();
    } catch (const std::exception& error) {
        sqlite3_close(_db);
        _db = nullptr;
        throw StoreOpenError("cannot open the save file " + path + ": " + error.what());
    }
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    try {
        Commit();
    } catch (...) {
    }
    FinalizeStatements();
    sqlite3_close(_db);
}

void SqliteKeyValueStore::FinalizeStatements() {
    for (sqlite3_stmt** statement : {&_begin, &_commit, &_upsert, &_remove}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
}

sqlite3_stmt* SqliteKeyValueStore::Prepared(sqlite3_stmt*& statement, const char* sql) {
    if (!statement && sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
        throw std::runtime_error(sqlite3_errmsg(_db));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return statement;
}

void SqliteKeyValueStore::Run(sqlite3_stmt*& statement, const char* sql) {
    sqlite3_stmt* prepared = Prepared(statement, sql);
    int rc = sqlite3_step(prepared);
    sqlite3_reset(prepared);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(_db));
}

void SqliteKeyValueStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

void SqliteKeyValueStore::LoadAll() {
    Statement select(_db, "SELECT key, value FROM prefs");
    if (!select.Get()) throw std::runtime_error(sqlite3_errmsg(_db));
    int rc;
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
        auto text = [&](int column) {
            const unsigned char* value = sqlite3_column_text(select.Get(), column);
            return value ? std::string(reinterpret_cast<const char*>(value), sqlite3_column_bytes(select.Get(), column))
                         : std::string();
        };
        _values[text(0)] = text(1);
    }
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(_db));
}

std::string SqliteKeyValueStore::GetString(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? std::string() : it->second;
}

void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
    _dirty.insert(key);
    if (!_batching) Commit();
}

bool SqliteKeyValueStore::HasKey(const std::string& key) const { return _values.count(key) != 0; }

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    _values.erase(key);
    _dirty.insert(key);
    if (!_batching) Commit();
}

void SqliteKeyValueStore::SetBatching(bool batching) {
    _batching = batching;
    if (!batching) Commit();
}

void SqliteKeyValueStore::Commit() {
    if (_dirty.empty() || !_db) return;
    try {
        Run(_begin, "BEGIN IMMEDIATE");
        for (const std::string& key : _dirty) {
            auto it = _values.find(key);
            sqlite3_stmt* statement =
                it == _values.end()
                    ? Prepared(_remove, "DELETE FROM prefs WHERE key = ?1")
                    : Prepared(_upsert, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
            // The values stay put until the statement is reset: no copies.
            sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (it != _values.end())
                sqlite3_bind_text(statement, 2, it->second.c_str(), static_cast<int>(it->second.size()), SQLITE_STATIC);
            int rc = sqlite3_step(statement);
            sqlite3_reset(statement);
            if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(_db));
        }
        Run(_commit, "COMMIT");
        _dirty.clear();
        ++_commitCount;
    } catch (const std::exception& error) {
        // Keep the writes pending; the next commit tries again.
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error("saving to " + _path + " failed: " + error.what());
    }
}

} // namespace Engine
