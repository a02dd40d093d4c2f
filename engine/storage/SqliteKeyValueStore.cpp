#include "engine/storage/SqliteKeyValueStore.h"

#include "engine/log/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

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

// An SQLite failure with its result code, so that opening can tell a damaged file from
// one it may not touch.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}
    int Code() const { return _code & 0xff; }

private:
    int _code;
};

// Equal texts; a record's counters come last, so a changed one most often shows in its tail
// before the whole text is compared.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    std::size_t tail = std::min<std::size_t>(a.size(), 64);
    return std::memcmp(a.data() + a.size() - tail, b.data() + b.size() - tail, tail) == 0 &&
           std::memcmp(a.data(), b.data(), a.size() - tail) == 0;
}

std::string Text(sqlite3_stmt* statement, int column) {
    const unsigned char* value = sqlite3_column_text(statement, column);
    return value ? std::string(reinterpret_cast<const char*>(value), sqlite3_column_bytes(statement, column)) : std::string();
}

// "20240115-103000", local time: sorts by age and reads as a date.
std::string DateStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool IsDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

} // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const std::string& path) : _path(path) {
    std::error_code error;
    if (std::filesystem::is_directory(_path, error))
        throw StoreOpenError("cannot open the save file " + _path + ": it is a folder");
    // SQLite takes an empty file for a new database; for us it is a save that was lost.
    if (std::filesystem::exists(_path, error) && std::filesystem::file_size(_path, error) == 0 && !error) {
        std::string aside = KeepAside("it was empty");
        _repairNote = "the save file was empty; it was kept as " + aside + " and a new game started";
        Log::Warning(_repairNote);
    }
    OpenChecked();
    if (_readOnly)
        Log::Error("the save file " + _path + " cannot be written (" + _writeError + "); progress is kept in memory only");
    _committed = _values;
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    // Whoever held values wrote them when it went (SetBatching(false), its own end).
    try {
        CommitWritesDurably();
    } catch (...) {
    }
    Close();
}

void SqliteKeyValueStore::Close() {
    // Statements belong to the connection: a reopened file (repaired, or writable again)
    // prepares its own.
    FinalizeStatements();
    sqlite3_close(_db);
    _db = nullptr;
}

void SqliteKeyValueStore::FinalizeStatements() {
    for (sqlite3_stmt** statement : {&_begin, &_commit, &_upsert, &_remove}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
}

sqlite3_stmt* SqliteKeyValueStore::Prepared(sqlite3_stmt*& statement, const char* sql) {
    if (!statement && sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        SqliteError error(sqlite3_extended_errcode(_db), sqlite3_errmsg(_db));
        sqlite3_finalize(statement);
        statement = nullptr;
        throw error;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return statement;
}

void SqliteKeyValueStore::Step(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) {
        sqlite3_reset(statement);
        return;
    }
    SqliteError error(sqlite3_extended_errcode(_db), sqlite3_errmsg(_db));
    sqlite3_reset(statement);
    throw error;
}

void SqliteKeyValueStore::OpenConnection() {
    int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string reason = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        Close();
        throw StoreOpenError("cannot open the save file " + _path + ": " + reason);
    }
    sqlite3_busy_timeout(_db, 2000);
    // A file the game may read but not write (its permissions, a read-only disk): the
    // player's progress is still there to load, and every write waits with the reason.
    _readOnly = sqlite3_db_readonly(_db, "main") == 1;
    if (_readOnly) {
        _writeError = "attempt to write a readonly database";
        return;
    }
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

// A store whose index is broken could write a second row under a key; a damaged file
// could lose more with every write. Both are mended before the first read.
void SqliteKeyValueStore::OpenChecked() {
    try {
        OpenConnection();
        std::string check = QuickCheck();
        if (check != "ok") {
            Log::Warning("the save file " + _path + " failed its check (" + check + "); rebuilding its index");
            try {
                Execute("REINDEX prefs");
                check = QuickCheck();
            } catch (const SqliteError& error) {
                check = error.what();
            }
            if (check != "ok") throw SqliteError(SQLITE_CORRUPT, check);
            _repairNote = "the save file's index was damaged and has been rebuilt";
        }
        LoadAll();
    } catch (const SqliteError& error) {
        if (!IsDamage(error.Code()) && error.Code() != SQLITE_CONSTRAINT) {
            Close();
            throw StoreOpenError("cannot open the save file " + _path + ": " + error.what());
        }
        RecoverInto(error.what());
    }
}

std::string SqliteKeyValueStore::QuickCheck() {
    Statement check(_db, "PRAGMA quick_check");
    if (!check.Get()) throw SqliteError(sqlite3_extended_errcode(_db), sqlite3_errmsg(_db));
    std::string result;
    int rc;
    while ((rc = sqlite3_step(check.Get())) == SQLITE_ROW) {
        if (!result.empty()) result += "; ";
        result += Text(check.Get(), 0);
        if (result.size() > 300) break;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw SqliteError(sqlite3_extended_errcode(_db), sqlite3_errmsg(_db));
    return result;
}

// Whatever rows can still be read, in file order (a later duplicate wins), then a new
// file with them; the damaged one stays beside it under a dated name.
void SqliteKeyValueStore::RecoverInto(const std::string& reason) {
    Close();
    std::vector<std::pair<std::string, std::string>> rows = RowsOfDamagedFile();
    std::string aside = KeepAside(reason);
    try {
        OpenConnection();
        Execute("BEGIN IMMEDIATE");
        Statement upsert(_db,
                         "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        for (const auto& [key, value] : rows) {
            sqlite3_reset(upsert.Get());
            sqlite3_bind_text(upsert.Get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(upsert.Get(), 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(upsert.Get()) != SQLITE_DONE) throw SqliteError(sqlite3_extended_errcode(_db), sqlite3_errmsg(_db));
        }
        Execute("COMMIT");
        _values.clear();
        LoadAll();
    } catch (const SqliteError& error) {
        Close();
        throw StoreOpenError("cannot open the save file " + _path + ": it was damaged (" + reason +
                             ") and a new one cannot be written: " + error.what());
    }
    _repairNote = "the save file was damaged (" + reason + "); it was kept as " + aside +
                  (_values.empty() ? std::string(" and a new game started")
                                   : ", " + std::to_string(_values.size()) +
                                         (_values.size() == 1 ? " entry was" : " entries were") + " recovered");
    Log::Warning(_repairNote);
}

// SQLite reads nothing from a file shorter than its header says; a copy padded to that
// length loses only the rows on the missing pages.
std::vector<std::pair<std::string, std::string>> SqliteKeyValueStore::RowsOfDamagedFile() {
    std::vector<std::pair<std::string, std::string>> rows;
    std::string copy = _path + ".recovering";
    std::error_code error;
    std::filesystem::copy_file(_path, copy, std::filesystem::copy_options::overwrite_existing, error);
    if (error) return rows;
    std::filesystem::copy_file(_path + "-wal", copy + "-wal", std::filesystem::copy_options::overwrite_existing, error);
    {
        std::ifstream file(copy, std::ios::binary);
        unsigned char header[100] = {};
        if (file.read(reinterpret_cast<char*>(header), sizeof header)) {
            std::uintmax_t pageSize = (header[16] << 8) | header[17];
            if (pageSize == 1) pageSize = 65536;
            std::uintmax_t pages = (std::uintmax_t(header[28]) << 24) | (header[29] << 16) | (header[30] << 8) | header[31];
            std::uintmax_t wanted = pageSize * pages;
            file.close();
            if (pageSize >= 512 && wanted > std::filesystem::file_size(copy, error) && wanted < (std::uintmax_t(1) << 31))
                std::filesystem::resize_file(copy, wanted, error);
        }
    }
    if (sqlite3_open_v2(copy.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) rows = ReadableRows();
    Close();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(copy + suffix, error);
    return rows;
}

// Row by row through the table itself, not the (possibly broken) index: a damaged page
// loses the rows on it, not the ones after it.
std::vector<std::pair<std::string, std::string>> SqliteKeyValueStore::ReadableRows() {
    std::vector<std::pair<std::string, std::string>> rows;
    Statement select(_db, "SELECT key, value FROM prefs NOT INDEXED WHERE rowid = ?1");
    if (!select.Get()) return rows;
    constexpr int GiveUpAfterMisses = 1000;
    int misses = 0;
    for (sqlite3_int64 rowid = 1; misses < GiveUpAfterMisses; ++rowid) {
        sqlite3_reset(select.Get());
        sqlite3_bind_int64(select.Get(), 1, rowid);
        if (sqlite3_step(select.Get()) != SQLITE_ROW || sqlite3_column_type(select.Get(), 0) == SQLITE_NULL) {
            ++misses;
            continue;
        }
        misses = 0;
        rows.emplace_back(Text(select.Get(), 0), Text(select.Get(), 1));
    }
    return rows;
}

std::string SqliteKeyValueStore::KeepAside(const std::string& reason) {
    std::string base = _path + ".damaged-" + DateStamp();
    std::string aside = base;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = base + "-" + std::to_string(n);
    std::filesystem::rename(_path, aside, error);
    if (error)
        throw StoreOpenError("cannot open the save file " + _path + ": it is damaged (" + reason +
                             ") and cannot be moved aside: " + error.message());
    // The journal belongs to the old file; it goes with it.
    std::filesystem::rename(_path + "-wal", aside + "-wal", error);
    std::filesystem::remove(_path + "-shm", error);
    _keptAside = aside;
    return aside;
}

void SqliteKeyValueStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        throw SqliteError(sqlite3_extended_errcode(_db), message);
    }
}

void SqliteKeyValueStore::LoadAll() {
    Statement select(_db, "SELECT key, value FROM prefs");
    if (!select.Get() && _readOnly) return; // a read-only file without the table holds nothing
    if (!select.Get()) throw SqliteError(sqlite3_extended_errcode(_db), sqlite3_errmsg(_db));
    int rc;
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW)
        _values[Text(select.Get(), 0)] = std::make_shared<const std::string>(Text(select.Get(), 1));
    if (rc != SQLITE_DONE) throw SqliteError(sqlite3_extended_errcode(_db), sqlite3_errmsg(_db));
}

std::string SqliteKeyValueStore::GetString(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? std::string() : *it->second;
}

void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    Put(key, std::make_shared<const std::string>(value));
}

void SqliteKeyValueStore::TakeString(const std::string& key, std::string&& value) {
    Put(key, std::make_shared<const std::string>(std::move(value)));
}

void SqliteKeyValueStore::ShareString(const std::string& key, std::shared_ptr<const std::string> value) {
    Put(key, std::move(value));
}

void SqliteKeyValueStore::Put(const std::string& key, StoreUndoLog::Text value) {
    auto it = _values.find(key);
    // A key that is not pending holds what the file holds.
    if (it != _values.end() && _dirty.count(key) == 0 && SameText(*it->second, *value)) return;
    if (_batching) _undo.Remember(_values, &_dirty, key);
    if (it != _values.end())
        it->second = std::move(value);
    else
        _values.emplace(key, std::move(value));
    _dirty.insert(key);
    if (!_batching) CommitWrites();
}

bool SqliteKeyValueStore::HasKey(const std::string& key) const { return _values.count(key) != 0; }

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    if (_batching) _undo.Remember(_values, &_dirty, key);
    _values.erase(key);
    _dirty.insert(key);
    if (!_batching) CommitWrites();
}

std::vector<std::string> SqliteKeyValueStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : _values) keys.push_back(entry.first);
    return keys;
}

void SqliteKeyValueStore::ApplyBatching(bool batching) {
    _batching = batching;
    if (!batching) CommitWrites();
}

void SqliteKeyValueStore::CommitWrites() {
    // Whether or not the writes reach the file now, they are no longer taken back.
    _undo.Clear();
    if (_dirty.empty() || !_db) return;
    // After a failure the disk is left alone for a while: retrying every frame would
    // only burn the frame and flood the log.
    if (!_writeError.empty() && std::chrono::steady_clock::now() < _nextTry) return;
    TryCommit();
}

void SqliteKeyValueStore::CommitWritesDurably() {
    _undo.Clear();
    if (!_db) return;
    if (!_dirty.empty() && !TryCommit()) return;
    // With synchronous=NORMAL the last commits may sit unsynced in the journal; a
    // checkpoint syncs the journal, copies it into the file and syncs that.
    if (sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
        Log::Warning("syncing the save file " + _path + " failed: " + sqlite3_errmsg(_db));
    else
        ++_durableCommitCount;
}

bool SqliteKeyValueStore::TryCommit() {
    // The file may have become writable meanwhile.
    if (_readOnly) {
        Close();
        try {
            OpenConnection();
        } catch (const std::exception& error) {
            NoteFailure(error.what());
            return false;
        }
        if (_readOnly) {
            NoteFailure("attempt to write a readonly database");
            return false;
        }
    }
    try {
        Step(Prepared(_begin, "BEGIN IMMEDIATE"));
        for (const std::string& key : _dirty) {
            auto it = _values.find(key);
            sqlite3_stmt* statement =
                it == _values.end()
                    ? Prepared(_remove, "DELETE FROM prefs WHERE key = ?1")
                    : Prepared(
                          _upsert,
                          "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
            // The values stay put until the statement is reset: no copies.
            sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (it != _values.end())
                sqlite3_bind_text(statement, 2, it->second->data(), static_cast<int>(it->second->size()), SQLITE_STATIC);
            Step(statement);
        }
        Step(Prepared(_commit, "COMMIT"));
    } catch (const SqliteError& error) {
        // Keep the writes pending; a later commit tries again.
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        NoteFailure(error.what());
        return false;
    }
    for (const std::string& key : _dirty) {
        auto it = _values.find(key);
        if (it == _values.end())
            _committed.erase(key);
        else
            _committed[key] = it->second;
    }
    _dirty.clear();
    ++_commitCount;
    if (!_writeError.empty()) Log::Info("saving to " + _path + " works again");
    _writeError.clear();
    _retryDelay = std::chrono::milliseconds(0);
    return true;
}

void SqliteKeyValueStore::NoteFailure(const std::string& reason) {
    // One line per new reason, not one per try.
    if (reason != _writeError)
        Log::Error("saving to " + _path + " failed: " + reason + "; the game keeps the changes and tries again");
    _writeError = reason;
    _retryDelay = _retryDelay.count() == 0 ? FirstRetryDelay : std::min(_retryDelay * 2, LongestRetryDelay);
    _nextTry = std::chrono::steady_clock::now() + _retryDelay;
}

std::map<std::string, std::string> SqliteKeyValueStore::CommittedValues() const {
    std::map<std::string, std::string> values;
    for (const auto& [key, text] : _committed) values.emplace(key, *text);
    return values;
}

void SqliteKeyValueStore::LimitGrowth(int pages) {
    Statement count(_db, "PRAGMA page_count");
    int current = count.Get() && sqlite3_step(count.Get()) == SQLITE_ROW ? sqlite3_column_int(count.Get(), 0) : 0;
    std::string sql = "PRAGMA max_page_count=" + std::to_string(current + pages);
    Execute(sql.c_str());
}

} // namespace Engine
